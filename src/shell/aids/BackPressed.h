#pragma once

#include "shell/BackKeyRule.h"

namespace vorda {

/// A second carrier of the back-key rule, with a flag and a hint of its own.
class BackPressed : public Component {
public:
    BackPressed(const ScreenObject& host, const BackKeyRule::Refs& refs)
        : Component(host), rule_(refs) {}

    void OnFrame() override { rule_.Apply(); }

private:
    BackKeyRule rule_;
};

}  // namespace vorda
