/*
 * Compares Resample's output with pixels worked out by hand, for plain copies and for enlargements
 * that blend neighbours. Images hold their top row first while sampling starts at the lower left
 * corner, so horizontal and vertical results differ.
 */
#include <numeric>

#include "platform/Resample.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;

Image ImageOf(PixelSize size, const std::vector<Pixel>& pixels) {
    Image image(size);
    std::ranges::copy(pixels, image.Pixels().begin());
    return image;
}

std::vector<Pixel> PixelsOf(const Image& image) {
    return {image.Pixels().begin(), image.Pixels().end()};
}

TEST(Resample, ToTheSameSizeIsAnExactCopy) {
    Image source({701, 533});
    std::iota(source.Pixels().begin(), source.Pixels().end(), 0xFF000000);
    EXPECT_TRUE(std::ranges::equal(Resample(source, source.Size()).Pixels(), source.Pixels()));
}

TEST(Resample, SamplesFromTheLowerLeftCornerWithNoHalfPixelOffset) {
    const std::vector<Pixel> ramp{0xFF000000, 0xFF0000C8};
    // Columns sample at 0, 0.5, 1 and 1.5, the last held at the edge: 0, 100, 200, 200. Rows count
    // from the bottom, so there the repeated value is at the top.
    EXPECT_THAT(PixelsOf(Resample(ImageOf({2, 1}, ramp), {4, 1})),
                ElementsAre(0xFF000000, 0xFF000064, 0xFF0000C8, 0xFF0000C8));
    EXPECT_THAT(PixelsOf(Resample(ImageOf({1, 2}, ramp), {1, 4})),
                ElementsAre(0xFF000000, 0xFF000000, 0xFF000064, 0xFF0000C8));
}

TEST(Resample, AnEdgeAgainstTransparencyKeepsItsColour) {
    const Image edge = Resample(ImageOf({2, 1}, {0xFFFF0000, 0x00000000}), {4, 1});
    EXPECT_EQ(edge.Pixels()[1], 0x80800000) << "pure red at half opacity, premultiplied";
}

TEST(Resample, ColumnsStayExactBeyondSixteenMillionPixels) {
    Image stripes({5000, 1});
    std::iota(stripes.Pixels().begin(), stripes.Pixels().end(), 0xFF000000);
    // The 25 million pixels exceed 2^24, beyond which a float cannot hold each integer.
    const Image large = Resample(stripes, {5000, 5000});
    for (const int row : {0, 2500, 4999}) {
        EXPECT_TRUE(std::ranges::equal(large.Row(row), stripes.Pixels())) << row;
    }
}

}  // namespace
}  // namespace vorda
