/*
 * Answers the add tap: if a layer creation can begin, the cover goes up at once and the gallery
 * opens a moment later.
 */
#include "pictures/ImageEditStart.h"

#include "core/Waits.h"

namespace vorda {

void ImageEditStart::EnableScript() {
    if (refs_.creation.Begin()) {
        refs_.pickCover.Show();
        refs_.loop.After(kMoment, [this] { LoadStart(); });
    }
}

void ImageEditStart::LoadStart() {
    refs_.imageEditDone.PickImage();
    refs_.log.Write("edit done start");
}

}  // namespace vorda
