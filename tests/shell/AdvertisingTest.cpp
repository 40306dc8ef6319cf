/*
 * Records the calls made to a fake advertising service and checks when an interstitial is created,
 * loaded and shown.
 */
#include "shell/InterstitialAds.h"
#include "shell/Settings.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

using AdvertisingTest = TestEditor;
using testing::ElementsAre;

TEST_F(AdvertisingTest, OneInterstitialIsRequestedAtTheStartAndOneAfterEachClose) {
    const std::string initialise = "initialise " + std::string(setting::kAdApplicationId);
    const std::string create = "create " + std::string(setting::kAdUnitId);
    OpenWorkspace();
    Wait(1s);
    EXPECT_THAT(fakes.advertising.calls, ElementsAre("pause on", initialise, create, "load"));

    fakes.advertising.calls.clear();
    fakes.advertising.Close();
    // Closing twice in a row has to give two full rounds of create and load, so a closed
    // interstitial is not used again.
    fakes.advertising.Close();
    EXPECT_THAT(fakes.advertising.calls, ElementsAre(create, "load", create, "load"));
}

TEST_F(AdvertisingTest, OnlyALoadedInterstitialIsShown) {
    Scene scene;
    InterstitialAds ads(scene.Root(), fakes.advertising);
    ads.AdsLoadStart();
    // Drops the calls made by the start, so that the single "show" expected below must come from
    // the second request, made once the advertisement is loaded.
    fakes.advertising.calls.clear();
    ads.ShowInterstitial();
    fakes.advertising.loaded = true;
    ads.ShowInterstitial();
    EXPECT_THAT(fakes.advertising.calls, ElementsAre("show"));
}

}  // namespace
}  // namespace vorda
