#include "qt/painting/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace vorda {

// Should it fail, Qt reads the configuration itself later, and says why.
FontConfiguration::FontConfiguration() : reader_([] { FcInit(); }) {}

void FontConfiguration::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace vorda
