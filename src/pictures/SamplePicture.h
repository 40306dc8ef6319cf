#pragma once

#include "platform/Image.h"

namespace vorda {

/// A small landscape with lights, shadows, warm and cool colours, on which filters can be told
/// apart.
Image DrawSamplePicture();

}  // namespace vorda
