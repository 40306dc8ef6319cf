#pragma once

#include "platform/FrameLoop.h"
#include "platform/Signal.h"
#include "platform/services/Log.h"

namespace vorda {

/// Stops the frame clock while the application is in the background.
class PauseResume : public Component {
public:
    PauseResume(const ScreenObject& host, Signal<bool>& pauseChanged, FrameLoop& loop, Log& log)
        : Component(host) {
        pauseChanged.Connect([&loop, &log](bool paused) {
            loop.SetTimeScale(paused ? 0 : 1);
            log.Write(paused ? "Time 0" : "Time 1");
        });
    }
};

}  // namespace vorda
