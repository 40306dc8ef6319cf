#pragma once

#include <vector>

#include <QStringView>

// Divides a text by Unicode's rules, into pieces that together are the whole text.

namespace vorda {

/// The characters as a person sees them: an accented letter or a joined emoji is one.
std::vector<QStringView> CharactersOf(QStringView text);

/// The pieces between which a line may be broken. The spaces after a word belong to that word.
std::vector<QStringView> WordsOf(QStringView text);

}  // namespace vorda
