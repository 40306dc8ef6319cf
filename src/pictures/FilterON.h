#pragma once

#include <span>
#include <vector>

#include "platform/Component.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// Fills the filter thumbnails in every frame in which their panel is shown, since the view mode
/// blanks them as often.
class FilterON : public Component {
public:
    FilterON(const ScreenObject& filterSU, std::span<ImageObject* const> filt)
        : Component(filterSU), filt_(filt) {}

    void OnFrame() override;

private:
    std::span<ImageObject* const> filt_;
    /// The sample picture under each filter; made when the panel is first shown.
    std::vector<PixelPicture> pictures_;
};

}  // namespace vorda
