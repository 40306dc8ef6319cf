#include "app/Layout.h"

namespace vorda {

void LayOutPictures(Stage& /*stage*/, const Operations& /*operations*/) {}

}  // namespace vorda
