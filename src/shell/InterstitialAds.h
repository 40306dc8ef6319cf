#pragma once

#include "platform/Component.h"
#include "platform/services/Advertising.h"

namespace vorda {

/// Keeps one interstitial loaded. A load that fails is not tried again within the run.
class InterstitialAds : public Component {
public:
    InterstitialAds(const ScreenObject& host, Advertising& advertising)
        : Component(host), advertising_(advertising) {}

    /// Starts the service. Once a run, and before anything else here.
    void AdsLoadStart();
    /// Does nothing unless one is loaded. No part of the editor asks for this.
    void ShowInterstitial();

private:
    void RequestInterstitial();
    void HandleOnAdClosed() { RequestInterstitial(); }

    Advertising& advertising_;
    std::unique_ptr<Interstitial> interstitial_;
};

}  // namespace vorda
