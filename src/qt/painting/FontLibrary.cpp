#include "qt/painting/FontLibrary.h"

#include <algorithm>

#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <fontconfig/fontconfig.h>

#include "platform/objects/Label.h"

namespace vorda {
namespace {

/// Makes the file's font known by its family names, which are returned, but never a fallback:
/// how a design's foreign characters look must not depend on which font pages were opened.
QStringList Register(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    // Qt finds a family in a list of its own, and asks fontconfig's only for the fallbacks.
    FcConfigAppFontClear(nullptr);
    return QFontDatabase::applicationFontFamilies(id);
}

/// A file that has lost its outlines may still load, and would then draw every text as nothing.
bool DrawsLetters(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString("AZaz09");
    return !glyphs.isEmpty() && std::ranges::all_of(glyphs, [&face](quint32 glyph) {
        return glyph != 0 && !face.pathForGlyph(glyph).isEmpty();
    });
}

}  // namespace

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
    const QStringList families = path.isEmpty() ? QStringList() : Register(path);
    if (!families.isEmpty() && DrawsLetters(QFont(families.first(1)))) {
        // Named, or Qt takes each missing character from whichever font it happens to find first.
        QFont::insertSubstitutions(families.first(),
                                   {"Noto Sans", kEmojiFamily, "Noto Sans CJK SC"});
        return QFont(families.first(1));
    }
    log_.Write(Numbered("font ", number) + " is missing or damaged");
    return number == kInterfaceFont ? QFont() : Font(kInterfaceFont);
}

}  // namespace vorda
