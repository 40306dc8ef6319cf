#pragma once

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/services/Quitter.h"

namespace vorda {

/// The back key, pressed twice within two seconds, quits. In between, a hint says so.
class BackKeyRule : public Interface {
public:
    struct Refs {
        const Input& input;
        FrameLoop& loop;
        Quitter& quitter;
        /// The exit hint.
        ScreenObject& ed;
    };

    explicit BackKeyRule(const Refs& refs) : refs_(refs) {}

    /// Once in every frame.
    void Apply();

private:
    /// Takes the first press back when its time is up.
    void QuitingTimer();

    Refs refs_;
    bool isQuiting_ = false;
};

}  // namespace vorda
