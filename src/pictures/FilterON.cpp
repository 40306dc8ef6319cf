/*
 * Draws one sample picture, renders it once per preset, and puts the results on the thumbnails in
 * every active frame.
 */
#include "pictures/FilterON.h"

#include "pictures/ColourAdjustment.h"
#include "pictures/FilterPresets.h"
#include "pictures/SamplePicture.h"

namespace vorda {
namespace {

std::vector<PixelPicture> FilteredSamples() {
    const Image sample = DrawSamplePicture();
    std::vector<PixelPicture> pictures;
    for (const FilterPreset& preset : kFilterPresets) {
        Image filtered(sample.Size());
        ColourAdjustment(preset.ToMaterial()).Apply(sample.Pixels(), filtered.Pixels());
        pictures.push_back(std::make_shared<const Image>(std::move(filtered)));
    }
    return pictures;
}

}  // namespace

void FilterON::OnFrame() {
    if (pictures_.empty()) {
        pictures_ = FilteredSamples();
    }
    // The pictures follow the order of `kFilterPresets`, so `filt_` must be in that order too and
    // no longer than that table.
    for (std::size_t index = 0; index < filt_.size(); ++index) {
        filt_[index]->SetPicture(pictures_[index]);
        filt_[index]->SetColour(kWhite);
    }
}

}  // namespace vorda
