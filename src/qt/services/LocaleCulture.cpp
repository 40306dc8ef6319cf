/*
 * Formats numbers and upper-cases by one locale, and returns UTF-8; splitting into characters does
 * not consult the locale.
 */
#include "qt/services/LocaleCulture.h"

#include "qt/Boundaries.h"
#include "qt/Conversions.h"

namespace vorda {

LocaleCulture::LocaleCulture(const QLocale& locale) : locale_(locale) {
    // Otherwise an English locale would write 1234.5 as 1,234.5.
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

std::string LocaleCulture::FormatNumber(double value, int decimals) {
    return locale_.toString(value, 'f', decimals).toStdString();
}

std::string LocaleCulture::ToUpper(std::string_view text) {
    return locale_.toUpper(ToQString(text)).toStdString();
}

std::vector<std::string> LocaleCulture::SplitIntoCharacters(std::string_view text) {
    // Named so that it outlives the loop, since the views there own no text.
    const QString units = ToQString(text);
    std::vector<std::string> characters;
    for (const QStringView character : CharactersOf(units)) {
        characters.push_back(character.toUtf8().toStdString());
    }
    return characters;
}

}  // namespace vorda
