#pragma once

#include "core/Modes.h"
#include "core/Operations.h"
#include "core/SharedObjects.h"

namespace vorda {

/// Shows the views of `mode`, hides the others, and blanks the thumbnails outside the sticker
/// picker. A number that is no view mode changes nothing.
void ApplyViewMode(ViewMode mode, SharedObjects& ui, ThumbnailBlanker& graphicsOFF);

}  // namespace vorda
