#include "qt/services/LocaleCulture.h"

namespace vorda {

LocaleCulture::LocaleCulture(const QLocale& locale) : locale_(locale) {
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

std::string LocaleCulture::FormatNumber(double value, int decimals) {
    return locale_.toString(value, 'f', decimals).toStdString();
}

}  // namespace vorda
