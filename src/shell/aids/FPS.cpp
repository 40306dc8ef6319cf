#include "shell/aids/FPS.h"

#include <cmath>

namespace vorda {
namespace {

constexpr float kWeightOfNewestFrame = 0.1F;

std::string Rounded(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

void FPS::OnFrame() {
    // A rate that is shown is the rate of frames that come on time.
    loop_.KeepFrameRate();
    deltaTime_ += (Seconds(loop_.UnscaledFrameTime()) - deltaTime_) * kWeightOfNewestFrame;
}

void FPS::OnOverlay(Overlay& overlay) {
    // The very first frame takes no time.
    const float rate = deltaTime_ > 0 ? 1 / deltaTime_ : 0;
    overlay.push_back({
        .text = Rounded(deltaTime_ * 1000) + " ms (" + Rounded(rate) + " fps)",
        .area = {screen_.width, 2 * screen_.height / 50},
        .fontSize = 2 * screen_.height / 80,
        .colour = kWhite,
    });
}

}  // namespace vorda
