#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Preferences.h"
#include "platform/objects/Label.h"
#include "platform/objects/Scene.h"

namespace vorda {

/// The highlight on the label of the font chosen last. Only labels on screen are made white, so
/// one on a hidden page keeps an old highlight until that page's tab clears it.
class FontsUpdate : public Component {
public:
    /// `labels` are `f_1` to `f_900`.
    FontsUpdate(const ScreenObject& host, Preferences& prefs, const Scene& scene,
                std::vector<Label*> labels);

    /// Highlights the label of `FontSelect`, on whichever page it lies.
    void FontClickUpdate();
    /// Clears the highlight if a text was entered since a font or a page was last chosen.
    void FontClickCheck();
    void ChangeColorToWhite();

private:
    Preferences& prefs_;
    const Scene& scene_;
    std::vector<Label*> labels_;
};

}  // namespace vorda
