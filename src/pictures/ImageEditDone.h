#pragma once

#include "core/LayerSlots.h"
#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/services/Gallery.h"
#include "platform/services/Log.h"

namespace vorda {

/// Makes the picture that is picked in the gallery a layer, in the reserved slot.
class ImageEditDone : public Component {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        SharedObjects& ui;
        LayerSlots& slots;
        Gallery& gallery;
        Log& log;
        LayerButtonRow& layerTopBtns;
        ValueLoader& editValues;
        SliderPanel& sliderSetup;
        /// Up from the add tap until the pick ends, so that nothing can take the reserved slot.
        ScreenObject& pickCover;
        /// Shown on the cover while the picked file is decoded, which the frames go on through.
        ScreenObject& pickLoading;
        MessageDialog failureDialog;
    };

    explicit ImageEditDone(const Refs& refs) : Component(refs.pickCover), refs_(refs) {}

    void PickImage();

private:
    void OnPicked(const std::optional<std::string>& path);
    /// A file that cannot be loaded leaves the editor as a cancelled pick does.
    void OnLoaded(Result<Image> picture);
    void OpenSetupView();
    void Place(const PixelPicture& loadedSprite);
    void LoadReady();

    Refs refs_;
};

}  // namespace vorda
