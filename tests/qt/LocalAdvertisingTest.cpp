/*
 * Takes one interstitial through a show before loading, which must do nothing, then a load, a show
 * and a single closing.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "qt/services/LocalAdvertising.h"

namespace vorda {
namespace {

TEST(LocalAdvertisingTest, AnInterstitialLoadsShowsAndClosesOnce) {
    LocalAdvertising advertising;
    advertising.Initialise("application");
    auto interstitial = advertising.CreateInterstitial("unit");
    int closings = 0;
    interstitial->OnAdClosed([&] {
        // This destroys the ad during its own callback, so the closing must wait for the event
        // loop: IsLoaded() is still called after Show().
        interstitial.reset();
        ++closings;
    });
    interstitial->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(closings, 0) << "it was not loaded";

    interstitial->Load();
    EXPECT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    EXPECT_FALSE(interstitial->IsLoaded());
    QCoreApplication::processEvents();
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace vorda
