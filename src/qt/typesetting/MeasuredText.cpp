/*
 * Measures a text once, so that lines can be broken by adding up stored widths. The constructor
 * tidies the text, measures its characters, fits them to their words and then divides them into
 * paragraphs, each step building on the one before. Wrap then takes line after line from each
 * paragraph and does not use the shaper.
 */
#include "qt/typesetting/MeasuredText.h"

#include <algorithm>

#include "qt/Boundaries.h"
#include "qt/typesetting/SpacedWords.h"

namespace vorda {
namespace {

/// A longer word is measured only letter by letter. It will be broken anyway, and Qt's fixed-point
/// widths overflow on a very long one.
constexpr std::size_t kLongestShapedWord = 200;

// Looks at the first unit only, so "\r\n" counts as one break where it comes as one character.
bool IsLineBreak(QStringView character) {
    return QStringView(u"\n\r\v\f\u0085\u2028\u2029").contains(character.front());
}

}  // namespace

MeasuredText::MeasuredText(QString text, int spacing, Shaper& shaper)
    : text_(std::move(text)), spacing_(spacing), shaper_(shaper) {
    text_.replace(QChar::Tabulation, QChar::Space);
    // Pasted texts bring these. Qt leaves a gap for the one, and overprints after the other. The
    // spaces added to them go too, or the rest would no longer be spaced evenly.
    const QString added(spacing_, QChar::Space);
    for (const QChar unwanted :
         {QChar(QChar::SoftHyphen), QChar(QChar::ObjectReplacementCharacter)}) {
        // The longer form goes first, since removing the bare character would leave its spaces
        // behind. The second call takes those without the full spacing after them.
        text_.remove(unwanted + added).remove(unwanted);
    }
    // From here on the text must not change: the characters and the keys of the known widths are
    // views into it. The paragraphs in turn point into the list of characters, which must not grow
    // once they are listed.
    MeasureCharacters();
    MeasureWords();
    ListParagraphs();
}

std::vector<MeasuredText::Line> MeasuredText::Wrap(double width) const {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs_) {
        Characters rest = paragraph.characters;
        // Runs once even for an empty paragraph, which gives its empty line. Otherwise
        // CountFitting takes at least one character, so the loop ends.
        do {
            const Characters line = rest.first(CountFitting(rest, width));
            lines.push_back({TextOf(line.first(CountBeforeEndSpaces(line))), paragraph.direction});
            // Goes past the end spaces as well, so that they do not begin the next line.
            rest = rest.subspan(line.size());
        } while (!rest.empty());
    }
    return lines;
}

void MeasuredText::MeasureCharacters() {
    for (const QStringView character : CharactersOf(text_)) {
        const bool lineBreak = IsLineBreak(character);
        const auto width = static_cast<float>(lineBreak ? 0 : WidthOf(character));
        characters_.push_back({.text = character,
                               .alone = width,
                               .joined = width,
                               .space = lineBreak || character == u" ",
                               .startsWord = false});
    }
}

void MeasuredText::MeasureWords() {
    auto first = characters_.begin();
    for (const QStringView word : WordsOfSpaced(text_, spacing_)) {
        // Words and characters both run in text order, so each search goes on from where the last
        // one ended. A character belongs to the word in which it starts.
        const auto end = std::find_if(first, characters_.end(), [word](const Character& character) {
            return character.text.begin() >= word.end();
        });
        if (first != end) {
            first->startsWord = true;
            FitToWord({first, end});
        }
        first = end;
    }
}

/// Kerning, ligatures and joined scripts make a word narrower or wider than its letters are alone.
void MeasuredText::FitToWord(std::span<Character> word) {
    // End spaces keep their own width, as a line may end before them.
    const std::span<Character> letters = word.first(CountBeforeEndSpaces(word));
    if (letters.size() < 2 || letters.size() > kLongestShapedWord) {
        return;
    }
    double alone = 0;
    for (const Character& letter : letters) {
        alone += letter.alone;
    }
    // Spreads the difference evenly: letters of 10, 10 and 20 whose word measures 36 get the
    // factor 0.9, and so 9, 9 and 18. Letters without any width keep it, which avoids dividing by
    // zero.
    const auto factor = static_cast<float>(alone > 0 ? WidthOf(TextOf(letters)) / alone : 1);
    for (Character& letter : letters) {
        letter.joined = letter.alone * factor;
    }
}

void MeasuredText::ListParagraphs() {
    // Ends only at the end of the text, not at a break, so "a\n" gives "a" and an empty paragraph,
    // and an empty text gives one empty paragraph.
    for (auto first = characters_.begin();;) {
        const auto end =
            std::ranges::find_if(first, characters_.end(), IsLineBreak, &Character::text);
        const Characters paragraph(first, end);
        paragraphs_.push_back(
            {paragraph, TextOf(paragraph).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight});
        if (end == characters_.end()) {
            return;
        }
        first = end + 1;
    }
}

// Shapes each distinct piece once and widens the reach by its ink on the way. A known piece has
// already been counted there.
double MeasuredText::WidthOf(QStringView piece) {
    if (const auto known = widths_.constFind(piece); known != widths_.constEnd()) {
        return *known;
    }
    const ShapedText shaped = shaper_.Shape(piece.toString());
    for (const auto& [glyph, position] : shaped.glyphs) {
        reach_ |= glyph->Ink().translated(0, position.y());
    }
    widths_.insert(piece, shaped.width);
    return shaped.width;
}

QStringView MeasuredText::TextOf(Characters characters) {
    if (characters.empty()) {
        return {};
    }
    // Needs characters that are neighbours in the text, since it spans from the first to the last.
    return {characters.front().text.begin(), characters.back().text.end()};
}

// At a width of 100, with 70 used, a next word of 40 has room for only 30 and starts a new line.
// At the start of a line the same refusal leads to breaking the word by letters. A rest that
// begins inside a broken word also goes by letters, up to the next word.
std::size_t MeasuredText::CountFitting(Characters rest, double width) {
    bool wholeWord = false;
    double used = 0;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        const Character& character = rest[index];
        if (character.startsWord) {
            wholeWord = FirstWordFits(rest.subspan(index), width - used);
            if (!wholeWord && index > 0) {
                return index;
            }
        }
        // The letters of a broken word may lose their joined forms.
        used += wholeWord ? character.joined : std::max(character.alone, character.joined);
        // A space may run over the width, because Wrap cuts it off. The first character stays
        // however wide it is.
        if (!wholeWord && used > width && index > 0 && !character.space) {
            return index;
        }
    }
    return rest.size();
}

bool MeasuredText::FirstWordFits(Characters rest, double room) {
    // The first character may itself start a word, so only a later start ends this one.
    for (std::size_t index = 0; index < rest.size() && (index == 0 || !rest[index].startsWord);
         ++index) {
        room -= rest[index].joined;
        if (room < 0 && !rest[index].space) {
            return false;
        }
    }
    return true;
}

std::size_t MeasuredText::CountBeforeEndSpaces(Characters characters) {
    std::size_t count = characters.size();
    while (count > 0 && characters[count - 1].space) {
        --count;
    }
    return count;
}

}  // namespace vorda
