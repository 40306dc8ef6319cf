#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/objects/ImageObject.h"

namespace vorda {

/// Keeps the start view's images bound to their pictures while that view is shown.
class ARSetupON : public Component {
public:
    struct Binding {
        ImageObject& image;
        Picture picture;
    };

    ARSetupON(const ScreenObject& host, const ScreenObject& loadView, std::vector<Binding> bindings)
        : Component(host), loadView_(loadView), bindings_(std::move(bindings)) {}

    void OnFrame() override {
        if (loadView_.IsShown()) {
            for (const Binding& binding : bindings_) {
                binding.image.SetPicture(binding.picture);
            }
        }
    }

private:
    const ScreenObject& loadView_;
    std::vector<Binding> bindings_;
};

}  // namespace vorda
