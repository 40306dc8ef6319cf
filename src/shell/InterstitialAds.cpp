/*
 * Loads an interstitial at the start and requests a new one each time the current one is closed.
 * The pointer is null until AdsLoadStart has run, so ShowInterstitial must come after it.
 */
#include "shell/InterstitialAds.h"

#include "shell/Settings.h"

namespace vorda {

void InterstitialAds::AdsLoadStart() {
    advertising_.SetPauseOnBackground(true);
    advertising_.Initialise(setting::kAdApplicationId);
    RequestInterstitial();
}

void InterstitialAds::ShowInterstitial() {
    if (interstitial_->IsLoaded()) {
        interstitial_->Show();
    }
}

void InterstitialAds::RequestInterstitial() {
    interstitial_ = advertising_.CreateInterstitial(setting::kAdUnitId);
    interstitial_->Load();
    interstitial_->OnAdClosed([this] { HandleOnAdClosed(); });
}

}  // namespace vorda
