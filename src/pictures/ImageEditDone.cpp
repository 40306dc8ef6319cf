/*
 * Takes a picture from the gallery into the reserved slot through a chain of callbacks.
 * `PickImage` opens the gallery, `OnPicked` starts the load, and `OnLoaded` opens the setup view
 * and fills the slot. Each way out of the chain, be it a cancelled pick, a failed load or a
 * success, hides the cover.
 */
#include "pictures/ImageEditDone.h"

#include "core/Keys.h"
#include "core/Waits.h"

namespace vorda {
namespace {

constexpr int kLongestPictureEdge = 2048;

}  // namespace

void ImageEditDone::PickImage() {
    refs_.log.Write("pick start");
    refs_.ui.addMenu.PutAway(refs_.ui.addMenu.addOn);
    refs_.gallery.Pick([this](const auto& path) { OnPicked(path); }, "Select a image", "image/png");
}

void ImageEditDone::OnPicked(const std::optional<std::string>& path) {
    if (!path) {
        // Only the cover is up at this point, as the loading sign is not shown before there is a
        // path.
        refs_.pickCover.Hide();
        return;
    }
    // The cover stays up, so the reserved slot and the layers wait for the picture.
    refs_.pickLoading.Show();
    refs_.gallery.Load(*path, kLongestPictureEdge,
                       [this](Result<Image> picture) { OnLoaded(std::move(picture)); });
}

void ImageEditDone::OnLoaded(Result<Image> picture) {
    refs_.pickLoading.Hide();
    refs_.pickCover.Hide();
    if (!picture) {
        refs_.failureDialog.Say("The picture was not added: " + picture.Reason() + '.');
        return;
    }
    // `After` only queues the step, so `LoadReady` runs in a later pass of the loop, when the
    // lines below have already filled the slot whose values it is to load.
    refs_.loop.After(kMoment, [this] { LoadReady(); });
    OpenSetupView();
    Place(std::make_shared<const Image>(std::move(*picture)));
}

void ImageEditDone::OpenSetupView() {
    refs_.prefs.Set(key::SetupMode, ViewMode::Picture);
    refs_.prefs.Set(key::SliderMode, SliderMode::PictureButtons);
    refs_.sliderSetup.SliderUpdate();
    refs_.ui.edit.OfferClose();
}

void ImageEditDone::Place(const PixelPicture& loadedSprite) {
    LayerSlot* slot = refs_.slots.Selected();
    // Without a selected slot the picture is dropped.
    if (slot == nullptr) {
        return;
    }
    if (slot->number == 1) {
        refs_.log.Write("pick done");
    }
    slot->iimg.SetPicture(loadedSprite);
    slot->Complete(LayerKind::Picture);
}

void ImageEditDone::LoadReady() {
    refs_.log.Write("editvalue start");
    refs_.editValues.GetSetValues();
    refs_.layerTopBtns.EnableLayerTop();
}

}  // namespace vorda
