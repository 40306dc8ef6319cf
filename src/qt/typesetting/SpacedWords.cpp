#include "qt/typesetting/SpacedWords.h"

#include <optional>

#include <QString>

#include "qt/Boundaries.h"

namespace vorda {
namespace {

/// The text without its added spaces, and where each of its units stands in the spaced text.
struct Unspaced {
    QString text;
    std::vector<qsizetype> places;
};

std::optional<Unspaced> Unspace(QStringView spaced, int spacing) {
    const std::vector<QStringView> characters = CharactersOf(spaced);
    const auto step = static_cast<std::size_t>(spacing) + 1;
    Unspaced unspaced;
    for (std::size_t index = 0; index < characters.size(); index += step) {
        for (std::size_t added = index + 1; added < index + step; ++added) {
            if (added >= characters.size() || characters[added] != u" ") {
                return std::nullopt;
            }
        }
        const QStringView character = characters[index];
        const qsizetype place = character.data() - spaced.data();
        for (qsizetype unit = 0; unit < character.size(); ++unit) {
            unspaced.places.push_back(place + unit);
        }
        unspaced.text += character;
    }
    return unspaced;
}

}  // namespace

std::vector<QStringView> WordsOfSpaced(QStringView text, int spacing) {
    const std::optional<Unspaced> unspaced = spacing > 0 ? Unspace(text, spacing) : std::nullopt;
    if (!unspaced) {
        return WordsOf(text);
    }
    std::vector<QStringView> words;
    qsizetype start = 0;
    for (const QStringView word : WordsOf(unspaced->text)) {
        const auto end =
            static_cast<std::size_t>(word.data() - unspaced->text.data() + word.size());
        // A word ends where the next one starts, after the spaces added to its last character.
        const qsizetype spacedEnd =
            end < unspaced->places.size() ? unspaced->places[end] : text.size();
        words.push_back(text.sliced(start, spacedEnd - start));
        start = spacedEnd;
    }
    return words;
}

}  // namespace vorda
