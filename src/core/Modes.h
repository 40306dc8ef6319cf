#pragma once

namespace vorda {

/// Which setup view is open. The numbers are stored; any other number changes no view.
enum class ViewMode {
    Workspace = 0,
    Background = 1,
    Picture = 2,
    Text = 3,
    StickerPicker = 4,
    Colours = 5,
    Graphic = 6,
    Fonts = 7,
};

/// What stands above the canvas: one edit slider, a button row or nothing. The numbers are stored.
enum class SliderMode {
    NoSlider = 0,  ///< Leaves the button rows as they are.
    ImageZoom = 1,
    FrameScaleX = 2,
    FrameScaleY = 3,
    ImageAlpha = 4,
    FrameRotate = 5,
    GraphicScaleX = 6,
    GraphicScaleY = 7,
    GraphicRotate = 8,
    GraphicAlpha = 9,
    TextSize = 10,
    TextAlpha = 11,
    TextRotate = 12,
    TextRotateX = 13,
    TextRotateY = 14,
    TextLetterSpace = 15,
    TextLineSpace = 16,
    TextScaleX = 17,
    TextScaleY = 18,
    LayerButtons = 19,
    Closed = 20,  ///< Hides the panel and both button rows.
    PictureButtons = 21,
    ImageBrightness = 22,
    ImageSaturation = 23,
    ImageContrast = 24,
    ImageHue = 25,
};

/// What a one-finger drag moves.
enum class DragTarget { Layer = 0, Picture = 1 };

}  // namespace vorda
