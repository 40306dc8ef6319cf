#include "qt/items/EmojiHighlighter.h"

#include <algorithm>

#include "qt/typesetting/Emoji.h"

namespace vorda {
namespace {

constexpr int kMostInColour = 500;

}  // namespace

void EmojiHighlighter::setTarget(QQuickTextDocument* target) {
    target_ = target;
    setDocument(target != nullptr ? target->textDocument() : nullptr);
}

void EmojiHighlighter::highlightBlock(const QString& text) {
    QTextCharFormat box;
    box.setFontStyleStrategy(QFont::NoFontMerging);
    // A block's state is the number of emoji in colour up to its end.
    int inColour = std::max(0, previousBlockState());
    for (const auto& [start, length, colour] : EmojiFormats(text)) {
        setFormat(start, length, inColour < kMostInColour ? colour : box);
        inColour = std::min(inColour + 1, kMostInColour);
    }
    setCurrentBlockState(inColour);
}

}  // namespace vorda
