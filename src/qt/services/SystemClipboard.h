/*
 * Puts plain text on the desktop's clipboard through Qt, whose application object must exist by
 * then.
 */
#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "platform/services/Clipboard.h"
#include "qt/Conversions.h"

namespace vorda {

class SystemClipboard : public Clipboard {
public:
    void Copy(std::string_view plainText) override {
        QGuiApplication::clipboard()->setText(ToQString(plainText));
    }
};

}  // namespace vorda
