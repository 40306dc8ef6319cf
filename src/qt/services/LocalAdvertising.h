#pragma once

#include "platform/services/Advertising.h"

namespace vorda {

/// An advertising service that contacts nobody. Its interstitials load once it is initialised;
/// having nothing to display, one that is shown closes at the event loop's next turn.
class LocalAdvertising : public Advertising {
public:
    void SetPauseOnBackground(bool /*pause*/) override {}
    void Initialise(std::string_view /*applicationId*/) override { initialised_ = true; }
    std::unique_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) override;

private:
    bool initialised_ = false;
};

}  // namespace vorda
