#pragma once

#include "platform/objects/Graphic.h"

namespace vorda {

enum class TextAnchor { MiddleLeft, MiddleCenter, MiddleRight };

struct FontStyle {
    bool bold = false;
    bool italic = false;

    friend bool operator==(FontStyle, FontStyle) = default;
};

/// The font number of the interface's own typeface. The catalogue's fonts count from 1.
inline constexpr int kInterfaceFont = 0;

/// A text, in UTF-8, and how it is set.
class Label : public Graphic {
public:
    explicit Label(Place place, std::string text = {})
        : Graphic(std::move(place)), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { Assign(text_, text); }

    int Font() const { return font_; }
    void SetFont(int font) { Assign(font_, font); }

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { Assign(fontSize_, size); }

    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { Assign(style_, style); }

    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { Assign(alignment_, alignment); }

    /// How many spaces follow each character of the text as it was typed. They are part of the
    /// text, and widen it, but a line never breaks at one of them.
    int LetterSpacing() const { return letterSpacing_; }
    void SetLetterSpacing(int spaces) { Assign(letterSpacing_, spaces); }

    /// A factor on the font's own distance between lines.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { Assign(lineSpacing_, factor); }

private:
    std::string text_;
    int font_ = kInterfaceFont;
    int fontSize_ = 26;
    FontStyle style_;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    float lineSpacing_ = 1;
    int letterSpacing_ = 0;
};

}  // namespace vorda
