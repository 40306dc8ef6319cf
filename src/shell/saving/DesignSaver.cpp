/*
 * Turns a click into a stored picture over several frames. EnableScript prepares the views, and
 * after a delay functionA raises a flag that the next OnFrame turns into a capture at the end of
 * that frame. The capture is resampled to the size in the fields and saved to the album, then the
 * editing views come back.
 */
#include "shell/saving/DesignSaver.h"

#include <iomanip>
#include <sstream>

#include "platform/Resample.h"

namespace vorda {
namespace {

// Leaves time between the view changes in EnableScript and the capture, so that frames with the
// new views can be drawn first.
constexpr Duration kSettlingTime = std::chrono::milliseconds(100);
constexpr std::string_view kAlbum = "Vorda";

/// "Vorda_yyyyMMdd_HHmmss" and the extension.
std::string FileName(LocalTime time, std::string_view extension) {
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    std::ostringstream name;
    // The fill character stays set, but setw holds for one item only and is repeated: 7 h, 8 min
    // and 9 s become "070809".
    name << "Vorda_" << std::setfill('0') << std::setw(4) << static_cast<int>(date.year())
         << std::setw(2) << static_cast<unsigned>(date.month()) << std::setw(2)
         << static_cast<unsigned>(date.day()) << '_' << std::setw(2) << clock.hours().count()
         << std::setw(2) << clock.minutes().count() << std::setw(2) << clock.seconds().count()
         << extension;
    return name.str();
}

}  // namespace

void DesignSaver::EnableScript() {
    refs_.ui.save.saveView.Hide();
    refs_.saveEmpty.Show();
    // Only one background changes here, while ReturnToEditing resets both and so need not know the
    // format.
    if (format_.keepsTransparency) {
        refs_.ui.transparentBG.Hide();
    } else {
        refs_.ui.jpeg_BG.Show();
    }
    EnableSave();
    refs_.log.Write("save btn pressed");
}

void DesignSaver::EnableSave() {
    refs_.loop.After(kSettlingTime, [this] { functionA(); });
}

void DesignSaver::functionA() {
    const Vec2 canvas = refs_.ui.aspectScreenshotView.Size();
    TakeScreenshot({static_cast<int>(canvas.x), static_cast<int>(canvas.y)});
    refs_.log.Write("picture script started");
}

void DesignSaver::TakeScreenshot(PixelSize size) {
    captureSize_ = size;
    takeScreenshotOnNextFrame_ = true;
}

void DesignSaver::OnFrame() {
    // Reading the flag also clears it, so one request leads to one capture and not to one in every
    // frame.
    if (std::exchange(takeScreenshotOnNextFrame_, false)) {
        refs_.loop.AtEndOfFrame([this] { CaptureIt(); });
        refs_.log.Write("capture started");
    }
}

void DesignSaver::CaptureIt() {
    ResampleAndStore(refs_.myCamera.ReadPixels(captureSize_));
    // Runs after a reported failure too, because the early returns leave only ResampleAndStore.
    ReturnToEditing();
}

void DesignSaver::ResampleAndStore(const Image& capture) {
    const auto size = refs_.ui.sizeFields.Size();
    if (!size) {
        ReportFailure("its width and height must each be from 50 to 5000");
        return;
    }
    const Image output = Resample(capture, *size);
    if (!format_.Stores()) {
        return;
    }
    const auto saved =
        refs_.album.Save(output, kAlbum, FileName(refs_.wallClock.Now(), format_.extension));
    if (saved) {
        refs_.log.Write("picture saved and done");
    } else {
        ReportFailure(saved.Reason());
    }
}

void DesignSaver::ReportFailure(const std::string& reason) {
    refs_.log.Write("picture not saved: " + reason);
    refs_.failureDialog.Say("The picture was not saved: " + reason + '.');
}

void DesignSaver::ReturnToEditing() {
    refs_.ui.jpeg_BG.Hide();
    refs_.ui.transparentBG.Show();
    refs_.saveEmpty.Hide();
    refs_.eyeOFFBtn.CloseSaveView();
}

}  // namespace vorda
