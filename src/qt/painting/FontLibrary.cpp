#include "qt/painting/FontLibrary.h"

#include <algorithm>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>
#include <fontconfig/fontconfig.h>

#include "platform/objects/Label.h"

namespace vorda {
namespace {

QString FoundryOfAddedFont() {
    const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
    FcChar8* foundry = nullptr;
    if (added != nullptr && added->nfont > 0) {
        FcPatternGetString(added->fonts[0], FC_FOUNDRY, 0, &foundry);
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(foundry));
}

/// Makes the file's font known by the name that is returned, but never a fallback: how a design's
/// foreign characters look must not depend on which font pages were opened. Empty if it fails.
QString Register(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    // If the desktop has the family from another foundry, the plain name could mean that one.
    const QString withFoundry = family + " [" + FoundryOfAddedFont() + ']';
    // Qt finds a family in a list of its own, and asks fontconfig's only for the fallbacks.
    FcConfigAppFontClear(nullptr);
    return QFontDatabase::families().contains(withFoundry) ? withFoundry : family;
}

/// A file that has lost its outlines may still load, and would then draw every text as nothing.
bool DrawsLetters(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString("AZaz09");
    return !glyphs.isEmpty() && std::ranges::all_of(glyphs, [&face](quint32 glyph) {
        return glyph != 0 && !face.pathForGlyph(glyph).isEmpty();
    });
}

/// Has Qt find, among all the desktop's fonts, those that stand in for the characters the family
/// lacks. Qt keeps the list for the whole program, and the first text set in the family would
/// otherwise spend a few milliseconds of the frame thread on it.
void LookUpFallbacks(const QString& family) {
    const QFont font(QStringList{family});
    // Qt looks them up for text of no script in particular, and again for Latin.
    QFontMetricsF(font).height();
    QTextLayout latin("Aa", font);
    latin.beginLayout();
    latin.createLine();
    latin.endLayout();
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
    // Qt's list of font substitutes, which this changes, is not safe to change while it is read.
    if (lookingUp_.joinable()) {
        lookingUp_.join();
    }
    const QString path = PathOf(number);
    const QString family = path.isEmpty() ? QString() : Register(path);
    QFont font(QStringList{family});
    if (!family.isEmpty() && DrawsLetters(font)) {
        // Named, or Qt takes each missing character from whichever font it happens to find first.
        QFont::insertSubstitutions(family, {"Noto Sans", kEmojiFamily, "Noto Sans CJK SC"});
        if (number == kInterfaceFont) {
            lookingUp_ = std::jthread(LookUpFallbacks, family);
        }
        return font;
    }
    log_.Write(Numbered("font ", number) + " is missing or damaged");
    return number == kInterfaceFont ? QFont() : Font(kInterfaceFont);
}

}  // namespace vorda
