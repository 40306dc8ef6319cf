#pragma once

#include <map>
#include <thread>

#include <QFont>
#include <QRawFont>
#include <QString>

#include "platform/services/Log.h"

namespace vorda {

inline constexpr const char* kEmojiFamily = "Noto Color Emoji";

/// The typefaces by number. Each is loaded when it is first asked for.
class FontLibrary : public Interface {
public:
    /// Font N is the file `N.<extension>` in `folder`.
    FontLibrary(QString folder, Log& log) : folder_(std::move(folder)), log_(log) {}

    /// A font whose file is missing or damaged is logged once, and the interface's stands in.
    QFont Font(int number);
    /// The interface's typeface in a heavier weight. It is kept out of the font database, where
    /// it would become the bold of every text that is set in that family.
    QRawFont HeavyFace(double pixelSize);

private:
    QString PathOf(int number) const;
    QFont Load(int number);

    QString folder_;
    Log& log_;
    std::map<int, QFont> loaded_;
    QRawFont heavy_;
    /// Looks up the interface font's fallbacks while the window is put together.
    std::jthread lookingUp_;
};

}  // namespace vorda
