#pragma once

#include "core/LayerCreation.h"
#include "pictures/ImageEditDone.h"

namespace vorda {

/// The add-picture button: reserves a slot and has the gallery opened.
class ImageEditStart : public ButtonComponent {
public:
    struct Refs {
        FrameLoop& loop;
        Log& log;
        LayerCreation creation;
        ImageEditDone& imageEditDone;
        ScreenObject& pickCover;
    };

    ImageEditStart(Button& startTap, const Refs& refs) : ButtonComponent(startTap), refs_(refs) {}

    void EnableScript() override;

private:
    void LoadStart();

    Refs refs_;
};

}  // namespace vorda
