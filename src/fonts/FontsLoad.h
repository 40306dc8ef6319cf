#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/objects/Label.h"

namespace vorda {

/// Sets the labels of one page in their own fonts. No file is read until a label is drawn.
class FontsLoad : public Component {
public:
    /// The labels' fonts count up from `firstFont`.
    FontsLoad(const ScreenObject& page, std::vector<Label*> labels, int firstFont)
        : Component(page), labels_(std::move(labels)), firstFont_(firstFont) {}

    void FontLoadStart() {
        int font = firstFont_;
        for (Label* label : labels_) {
            label->SetFont(font++);
        }
    }

private:
    std::vector<Label*> labels_;
    int firstFont_;
};

}  // namespace vorda
