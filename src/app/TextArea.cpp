#include "app/Layout.h"

namespace vorda {

void LayOutText(Stage& /*stage*/, const Operations& /*operations*/) {}

}  // namespace vorda
