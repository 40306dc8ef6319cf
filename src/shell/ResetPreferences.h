#pragma once

#include "platform/Preferences.h"

namespace vorda {

/// Gives every per-slot key its start value, since no design outlasts a run.
class ResetPreferences {
public:
    explicit ResetPreferences(Preferences& prefs) : prefs_(prefs) {}

    void ResetOnStart();

private:
    Preferences& prefs_;
};

}  // namespace vorda
