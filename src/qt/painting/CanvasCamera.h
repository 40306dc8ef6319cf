#pragma once

#include <optional>

#include "platform/Screen.h"
#include "platform/services/Camera.h"
#include "qt/painting/Design.h"
#include "qt/painting/FontLibrary.h"

namespace vorda {

/// Paints the design at the screen's own resolution, whatever the window's size.
class CanvasCamera : public Camera {
public:
    explicit CanvasCamera(FontLibrary& fonts) : fonts_(fonts) {}

    /// The editor is made after its services, so the camera is aimed once it stands.
    void AimAt(const Design& design, Screen screen);

    Image ReadPixels(PixelSize size) override;

private:
    FontLibrary& fonts_;
    std::optional<Design> design_;
    Screen screen_;
};

}  // namespace vorda
