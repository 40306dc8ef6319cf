#include "qt/services/XdgOpener.h"

#include <QProcess>

#include "qt/Conversions.h"

namespace vorda {

void XdgOpener::Open(std::string_view address) {
    if (!QProcess::startDetached("xdg-open", {ToQString(address)})) {
        log_.Write("xdg-open could not be started for " + std::string(address));
    }
}

}  // namespace vorda
