#pragma once

#include <vector>

#include "core/CanvasSize.h"
#include "platform/Component.h"
#include "platform/Preferences.h"
#include "platform/objects/Graphic.h"

namespace vorda {

/// Writes a chosen preset into the size fields and highlights it. Typing into either field
/// switches to the custom size.
class ScreenSizePresets : public Component {
public:
    struct Marks {
        Graphic& label;
        Graphic& icon;
    };

    /// `marks` in the order of the presets. The first preset starts highlighted.
    ScreenSizePresets(const ScreenObject& host, Preferences& prefs, SizeFields fields,
                      std::vector<Marks> marks);

    void OnFrame() override;

private:
    void ChooseCustomSize();
    void Highlight(int chosen);

    Preferences& prefs_;
    SizeFields fields_;
    std::vector<Marks> marks_;
};

}  // namespace vorda
