#include "app/Layout.h"

namespace vorda {

void LayOutFonts(Stage& /*stage*/) {}

}  // namespace vorda
