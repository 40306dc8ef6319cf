#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Interface.h"

namespace vorda {

/// A full-screen advertisement. It is shown at most once.
class Interstitial : public Interface {
public:
    /// Sends a request with default settings, and does not wait for the answer.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// The handler runs on the frame loop's thread, and may destroy the interstitial.
    virtual void OnAdClosed(std::function<void()> handler) = 0;
};

class Advertising : public Interface {
public:
    /// Whether an advertisement pauses the application behind it. Only iOS heeds this.
    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void Initialise(std::string_view applicationId) = 0;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) = 0;
};

}  // namespace vorda
