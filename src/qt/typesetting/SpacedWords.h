#pragma once

#include <vector>

#include <QStringView>

namespace vorda {

/// The pieces between which a line may be broken, of a text in which `spacing` spaces follow each
/// character as a person sees it. Those spaces belong to the character before them: the breaks
/// are the ones the text has without them. A text that is not so spaced is divided as it stands.
std::vector<QStringView> WordsOfSpaced(QStringView text, int spacing);

}  // namespace vorda
