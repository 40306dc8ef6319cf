/*
 * Declares number formatting, upper-casing and character splitting around one locale, fixed at
 * construction.
 */
#pragma once

#include <QLocale>

#include "platform/services/Culture.h"

namespace vorda {

class LocaleCulture : public Culture {
public:
    // Without an argument, this takes Qt's default locale.
    explicit LocaleCulture(const QLocale& locale = {});

    std::string FormatNumber(double value, int decimals) override;
    std::string ToUpper(std::string_view text) override;
    std::vector<std::string> SplitIntoCharacters(std::string_view text) override;

private:
    QLocale locale_;
};

}  // namespace vorda
