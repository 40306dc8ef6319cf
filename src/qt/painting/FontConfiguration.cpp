#include "qt/painting/FontConfiguration.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace vorda {

// Should it fail, Qt reads the configuration itself later, and says why.
FontConfiguration::FontConfiguration() : reader_([] { FcInit(); }) {}

void FontConfiguration::ListFonts() {
    reader_.join();
    reader_ = std::jthread([] { QFontDatabase::families(); });
}

}  // namespace vorda
