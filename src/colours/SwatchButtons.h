#pragma once

#include "colours/ColourTargets.h"

namespace vorda {

/// Gives the selected layer a palette colour, if the layer is of the row's kind. The text row's
/// buttons are `TxtColorBtn_N`, the sticker row's `GraphicColorBtn_N`.
class LayerColorBtn : public ButtonComponent {
public:
    LayerColorBtn(Button& startTap, int slot, LayerKind kind, const Preferences& prefs,
                  const ColourTargets& targets)
        : ButtonComponent(startTap), slot_(slot), kind_(kind), prefs_(prefs), targets_(targets) {}

    void EnableScript() override;

private:
    int slot_;
    LayerKind kind_;
    const Preferences& prefs_;
    ColourTargets targets_;
};

/// Fills the background with a palette colour.
class BGColorBtn : public ButtonComponent {
public:
    BGColorBtn(Button& startTap, int slot, const Preferences& prefs, ImageObject& bgColor)
        : ButtonComponent(startTap), slot_(slot), prefs_(prefs), bgColor_(bgColor) {}

    void EnableScript() override;

private:
    int slot_;
    const Preferences& prefs_;
    ImageObject& bgColor_;
};

/// Makes the background transparent. Its colour stays, unseen.
class BGColorTransparent : public ButtonComponent {
public:
    BGColorTransparent(Button& startTap, ImageObject& bgColor)
        : ButtonComponent(startTap), bgColor_(bgColor) {}

    void EnableScript() override { bgColor_.Hide(); }

private:
    ImageObject& bgColor_;
};

}  // namespace vorda
