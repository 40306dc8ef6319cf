/*
 * Computes a small opaque landscape, column by column. For each column the crest line of every
 * ridge is worked out once. Each pixel then starts as sky and has the ridges mixed over it in
 * table order, so nearer ones cover those behind. Edges are softened by mixing in proportion to
 * `Coverage`.
 */
#include "pictures/SamplePicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Colour.h"

// Places are shares of the picture's height, from its upper left corner.

namespace vorda {
namespace {

constexpr PixelSize kSize{240, 168};
// The height of a pixel, 1/168. Widths use the same unit, so x runs up to 240/168, or about 1.43,
// and places beyond 1 are still inside the picture.
constexpr float kPixel = 1.0F / kSize.height;

/// A range of mountains or hills, which fades from the colour of its crest to that of its foot.
struct Ridge {
    // The foot of the ridge. As y grows downwards, a full peak is at `level - height`: 0.70 - 0.26
    // = 0.44 for the first ridge.
    float level;
    float height;
    float peakAt;
    float peakSpacing;
    bool rocky;
    Colour crest;
    Colour foot;

    float CrestAt(float x) const {
        // A triangle wave: 1 at whole phases, 0 halfway between them, and 0.5 at a phase of 0.25.
        const auto peaks = [](float phase) { return 1 - 2 * std::abs(phase - std::round(phase)); };
        const float phase = (x - peakAt) / peakSpacing;
        if (rocky) {
            // The denser second wave makes the slopes jagged. The shares add up to 1, so no crest
            // rises above `height`.
            return level - height * (0.72F * peaks(phase) + 0.28F * peaks(2.7F * phase));
        }
        // The smoothstep curve, which rounds off both tops and valleys.
        return level - height * peaks(phase) * peaks(phase) * (3 - 2 * peaks(phase));
    }
};

/// From back to front.
constexpr Ridge kRidges[] = {
    {0.70F, 0.26F, 0.82F, 0.62F, true, Colour::FromRgb(0x8F7FA6), Colour::FromRgb(0xC99A94)},
    {0.80F, 0.52F, 0.36F, 1.25F, true, Colour::FromRgb(0x3E4F7A), Colour::FromRgb(0x6E7FA0)},
    {0.86F, 0.15F, 1.20F, 1.50F, false, Colour::FromRgb(0x93AD55), Colour::FromRgb(0x4F8450)},
    {1.00F, 0.19F, 0.15F, 1.90F, false, Colour::FromRgb(0x3F7A4C), Colour::FromRgb(0x1F4034)},
};

Colour Mix(const Colour& from, const Colour& to, float share) {
    // Callers rely on this clamp, as their shares run below 0 and above 1.
    const float part = std::clamp(share, 0.0F, 1.0F);
    const auto mix = [part](float a, float b) { return a + (b - a) * part; };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

/// How much of a pixel is covered whose centre lies `depth` inside an edge.
float Coverage(float depth) {
    // An edge through the centre covers half the pixel; from half a pixel inside, the share is 1
    // or more.
    return 0.5F + depth / kPixel;
}

Colour SkyAt(Vec2 point) {
    constexpr Vec2 kSun{1.06F, 0.30F};
    constexpr float kSunRadius = 0.115F;
    const float fromSun = Distance(point, kSun);
    Colour sky = Mix(Colour::FromRgb(0x4583BD), Colour::FromRgb(0x93B8CF), point.y / 0.3F);
    sky = Mix(sky, Colour::FromRgb(0xE89A62), (point.y - 0.2F) / 0.38F);
    // The glow is 0.7 at the centre of the sun and fades out at a distance of about 0.39.
    sky = Mix(sky, Colour::FromRgb(0xEDBE85), 0.7F - 1.8F * fromSun);
    return Mix(sky, Colour::FromRgb(0xFFE9A8), Coverage(kSunRadius - fromSun));
}

Pixel ToPixel(const Colour& colour) {
    return 0xFF000000 | ToByte(colour.red) << 16 | ToByte(colour.green) << 8 | ToByte(colour.blue);
}

void DrawColumn(Image& image, int column) {
    const float x = (static_cast<float>(column) + 0.5F) * kPixel;
    std::vector<float> crests;
    for (const Ridge& ridge : kRidges) {
        crests.push_back(ridge.CrestAt(x));
    }
    for (int row = 0; row < kSize.height; ++row) {
        const float y = (static_cast<float>(row) + 0.5F) * kPixel;
        Colour colour = SkyAt({x, y});
        for (std::size_t index = 0; index < crests.size(); ++index) {
            const Ridge& ridge = kRidges[index];
            // 0 at the height of a full peak and 1 at the foot, so the shade depends on y and not
            // on the local crest.
            const float descent = (y - ridge.level) / ridge.height + 1;
            colour =
                Mix(colour, Mix(ridge.crest, ridge.foot, descent), Coverage(y - crests[index]));
        }
        image.Row(row)[column] = ToPixel(colour);
    }
}

}  // namespace

Image DrawSamplePicture() {
    Image image(kSize);
    for (int column = 0; column < kSize.width; ++column) {
        DrawColumn(image, column);
    }
    return image;
}

}  // namespace vorda
