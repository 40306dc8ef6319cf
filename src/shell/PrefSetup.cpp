#include "shell/PrefSetup.h"

#include "core/Keys.h"
#include "core/Tags.h"
#include "shell/ResetPreferences.h"
#include "shell/ViewModes.h"

namespace vorda {
namespace {

constexpr int kFramesPerSecond = 100;
/// The start after this one schedules the second and last reminder.
constexpr int kStartsBeforeSecondReminder = 15;

}  // namespace

void PrefSetup::OnCreate() {
    const int randomNumber = refs_.random.Between(1, Reminder::kTextCount);
    refs_.prefs.Set(key::RandomNotification, randomNumber);
    refs_.loop.SetTargetFrameRate(kFramesPerSecond);
}

void PrefSetup::OnStart() {
    ShowMainViews();
    ResetAllPrefs();
    ResetPreferences(refs_.prefs).ResetOnStart();
    ScheduleReminderIfDue();
    CountStart();
    refs_.interstitialAds.AdsLoadStart();
}

void PrefSetup::OnFrame() {
    backKey_.Apply();
    if (refs_.ratingCountdown.IsRunning()) {
        // It reads the wall clock, so its seconds and its end come only with frames on time.
        refs_.loop.KeepFrameRate();
    }
    if (const bool ranOut = refs_.ratingCountdown.Step(); ranOut) {
        return;
    }
    if (refs_.prefs.Get(key::Rating) == 1) {
        refs_.scene.HideTagged(tag::kRateOnBtn);
    }
    UpdatePickerArrow();
    ApplyViewMode(refs_.prefs.Get(key::SetupMode), refs_.ui, refs_.graphicsOFF);
}

void PrefSetup::ShowMainViews() {
    SharedObjects& ui = refs_.ui;
    ui.dialogs.Show();
    ui.bgView.Show();
    ui.aspectCamera.Show();
    ui.aspectScreenshotView.Show();
    ui.workView.Show();
    ui.loadView.Show();
}

void PrefSetup::ResetAllPrefs() {
    Preferences& prefs = refs_.prefs;
    prefs.Set(key::MoveImage, DragTarget::Layer);
    prefs.Set(key::SetupMode, ViewMode::Workspace);
    prefs.Set(key::AspectSetup, 1);
    prefs.Set(key::SliderMode, SliderMode::NoSlider);
    prefs.Set(key::LayerSetup, 0);
    prefs.Set(key::TextBold, 0);
    prefs.Set(key::TextItalic, 0);
    PrefsColors();
}

void PrefSetup::PrefsColors() {
    const int saved = refs_.prefs.Get(key::ColorSetupSaved);
    if (saved == 0 || saved == 1) {
        refs_.prefs.Set(key::ColorSetupChange, saved);
        refs_.colorSetup.UpdatedColor();
    }
}

void PrefSetup::ScheduleReminderIfDue() {
    if (refs_.prefs.Get(key::StartNotification) == 0) {
        refs_.reminder.CreateNotificationChannel();
        refs_.reminder.SendNotification();
        refs_.prefs.Set(key::StartNotification, 1);
    }
}

void PrefSetup::CountStart() {
    // Unsigned, so that a store holding the largest number wraps round without overflowing.
    const auto starts = static_cast<unsigned>(refs_.prefs.Get(key::AppStarts)) + 1;
    refs_.prefs.Set(key::AppStarts, static_cast<int>(starts));
    if (starts == kStartsBeforeSecondReminder) {
        refs_.prefs.Set(key::StartNotification, 0);
    }
}

void PrefSetup::UpdatePickerArrow() {
    SharedObjects& ui = refs_.ui;
    if (ui.graphicSUSelect.IsShown()) {
        // While a tab still lies beyond the right end. Stopping earlier would leave the last
        // categories to be found by chance.
        ui.moveArrow.SetShown(ui.scrollGS.Position() < 1);
    }
}

}  // namespace vorda
