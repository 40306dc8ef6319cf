#include "qt/painting/FontLibrary.h"

#include <QFile>
#include <QFontDatabase>

#include "platform/objects/Label.h"

namespace vorda {

QFont FontLibrary::Font(int number) {
    if (!loaded_.contains(number)) {
        loaded_.emplace(number, Load(number));
    }
    return loaded_.at(number);
}

QRawFont FontLibrary::HeavyFace(double pixelSize) {
    if (!heavy_.isValid()) {
        heavy_.loadFromFile(":/interface/heavy.woff2", pixelSize, QFont::PreferNoHinting);
    }
    heavy_.setPixelSize(pixelSize);
    return heavy_;
}

QString FontLibrary::PathOf(int number) const {
    if (number == kInterfaceFont) {
        return ":/interface/regular.woff2";
    }
    for (const char* extension : {"woff2", "ttf", "otf", "woff"}) {
        QString path = QString("%1/%2.%3").arg(folder_, QString::number(number), extension);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

QFont FontLibrary::Load(int number) {
    const QString path = PathOf(number);
    const int id = path.isEmpty() ? -1 : QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        log_.Write(Numbered("font ", number) + " is missing or damaged");
        return number == kInterfaceFont ? QFont() : Font(kInterfaceFont);
    }
    return QFont(families.first(1));
}

}  // namespace vorda
