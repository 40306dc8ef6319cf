/*
 * Prepares the preferences, views and services of a run, then applies the per-frame rules.
 * OnCreate must come before OnStart, because it draws the text number that the reminder reads.
 */
#pragma once

#include "core/Operations.h"
#include "core/SharedObjects.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/services/Random.h"
#include "shell/BackKeyRule.h"
#include "shell/InterstitialAds.h"
#include "shell/Reminder.h"
#include "shell/links/RatingCountdown.h"

namespace vorda {

/// Starts every run, and in every frame applies the back key, the rating and the view mode.
class PrefSetup : public Component {
public:
    struct Refs {
        Preferences& prefs;
        FrameLoop& loop;
        Scene& scene;
        SharedObjects& ui;
        Random& random;
        SwatchPainter& colorSetup;
        ThumbnailBlanker& graphicsOFF;
        Reminder reminder;
        InterstitialAds& interstitialAds;
        BackKeyRule::Refs backKey;
        // Holding a copy is enough: the countdown's state lies in the preference store, so a copy
        // elsewhere on the same store can start it.
        RatingCountdown ratingCountdown;
    };

    explicit PrefSetup(const Refs& refs)
        : Component(refs.scene.Root()), refs_(refs), backKey_(refs.backKey) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void ShowMainViews();
    void ResetAllPrefs();
    void PrefsColors();
    // Must run before CountStart, which clears the flag when the count reaches 15, so that the
    // start after it schedules again.
    void ScheduleReminderIfDue();
    void CountStart();
    void UpdatePickerArrow();

    Refs refs_;
    BackKeyRule backKey_;
};

}  // namespace vorda
