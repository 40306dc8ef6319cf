#pragma once

#include <span>

#include <QHash>

#include "qt/typesetting/Shaper.h"

namespace vorda {

/// A text whose characters have been measured once, so that it can be wrapped at any width in one
/// quick pass and without shaping it again.
class MeasuredText : public Interface {
public:
    struct Line {
        /// Without the spaces at its end. Lives as long as the measured text.
        QStringView text;
        Qt::LayoutDirection direction;
    };

    /// `spacing` is the number of spaces that follow each character as it was typed.
    MeasuredText(QString text, int spacing, Shaper& shaper);

    /// Breaks between words, and inside a word that is wider than `width` by itself. A line holds
    /// at least one character however narrow it is; an empty paragraph is an empty line.
    std::vector<Line> Wrap(double width) const;

    /// How far the ink of any glyph reaches from its place on the baseline.
    const QRectF& Reach() const { return reach_; }

private:
    struct Character {
        QStringView text;
        float alone;   ///< Its width by itself.
        float joined;  ///< Its share of the width of its whole word.
        bool space;
        bool startsWord;
    };

    using Characters = std::span<const Character>;

    struct Paragraph {
        Characters characters;
        Qt::LayoutDirection direction;
    };

    void MeasureCharacters();
    void MeasureWords();
    void FitToWord(std::span<Character> word);
    void ListParagraphs();
    double WidthOf(QStringView piece);

    static QStringView TextOf(Characters characters);
    /// How many of `rest` go on the next line.
    static std::size_t CountFitting(Characters rest, double width);
    static bool FirstWordFits(Characters rest, double room);
    static std::size_t CountBeforeEndSpaces(Characters characters);

    QString text_;
    int spacing_;
    Shaper& shaper_;
    std::vector<Character> characters_;
    std::vector<Paragraph> paragraphs_;
    QHash<QStringView, double> widths_;
    QRectF reach_;
};

}  // namespace vorda
