#pragma once

#include <QTextLayout>

namespace vorda {

/// A range for each emoji of `text`, which sets it in the colour font. Left to itself, Qt takes
/// each part of an emoji from the first font that has it.
QList<QTextLayout::FormatRange> EmojiFormats(const QString& text);

}  // namespace vorda
