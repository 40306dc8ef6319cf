#pragma once

#include <vector>

#include "platform/Component.h"

namespace vorda {

/// What stands for a tab while it is the chosen one.
struct TabPage {
    ScreenObject& marker;
    ScreenObject& panel;
};

/// Shows its own page of a group, and hides the others.
class TabBtn : public ButtonComponent {
public:
    TabBtn(Button& startTap, std::vector<TabPage> pages, std::size_t own)
        : ButtonComponent(startTap), pages_(std::move(pages)), own_(own) {}

    void EnableScript() override {
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            pages_[page].marker.SetShown(page == own_);
            pages_[page].panel.SetShown(page == own_);
        }
    }

private:
    std::vector<TabPage> pages_;
    std::size_t own_;
};

}  // namespace vorda
