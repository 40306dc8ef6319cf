/*
 * Paints the numbered stickers and the shapes they are built from, and judges them by their pixels
 * and areas. The sticker tests render into a transparent image and count pixels or compare blurred
 * thumbnails, which needs no stored reference pictures. The kit tests work on the shapes
 * themselves, without painting.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "art/Catalogue.h"
#include "art/Pieces.h"
#include "art/Stickers.h"
#include "art/kit/Kit.h"
#include "graphics/StickerCategories.h"

namespace vorda::art {
namespace {

constexpr int kThumbnailSize = 75;

QImage Render(int number, QSize size, const QRectF& box, const QColor& tint = Qt::white) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSticker(painter, number, box, tint);
    return image;
}

template <typename Predicate>
int CountPixels(const QImage& image, const QRect& area, Predicate counts) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive loops;
    // `area` must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += counts(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

std::string Label(int number) {
    return std::to_string(number) + " " + std::string(DesignNumbered(number).name);
}

/// The brightness of a thumbnail on black, in blocks of three pixels: what a glance takes in.
std::vector<float> Glance(int number) {
    constexpr int kBlock = 3;
    constexpr int kSide = kThumbnailSize / kBlock;
    const QRect box(0, 0, kThumbnailSize, kThumbnailSize);
    const QImage image = Render(number, box.size(), box);
    std::vector<float> blocks(kSide * kSide);
    for (int y = 0; y < kThumbnailSize; ++y) {
        for (int x = 0; x < kThumbnailSize; ++x) {
            // The pixels are premultiplied, so red is already the brightness on black, and a
            // wholly white block adds up to 9 * 255 / (255 * 9) = 1. Row 4, column 7 falls into
            // block 4 / 3 * 25 + 7 / 3 = 27.
            blocks[y / kBlock * kSide + x / kBlock] +=
                qRed(image.pixel(x, y)) / (255.0F * kBlock * kBlock);
        }
    }
    return blocks;
}

/// The distance between two glances as a share of the stronger one, so that two fine-lined
/// stickers are not thought alike merely because both are mostly empty.
double Difference(const std::vector<float>& first, const std::vector<float>& second) {
    double apart = 0;
    double whole = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const double brighter = std::max(first[i], second[i]);
        apart += (first[i] - second[i]) * (first[i] - second[i]);
        whole += brighter * brighter;
    }
    // Equal glances give 0, and two that light no block in common give 1. If both are empty this
    // is 0 / 0, not a number, which fails the comparison in the test as well.
    return std::sqrt(apart / whole);
}

TEST(Stickers, TheCategoriesAreThoseThatThePickerOffers) {
    std::vector<std::pair<std::string_view, int>> drawn;
    std::vector<std::pair<std::string_view, int>> offered;
    int total = 0;
    for (const Category& category : Categories()) {
        drawn.emplace_back(category.name, category.designs.size());
    }
    for (const StickerCategory& category : kStickerCategories) {
        offered.emplace_back(category.title, category.count);
        total += category.count;
    }
    EXPECT_EQ(drawn, offered);
    EXPECT_EQ(total, kStickerCount);
}

TEST(Stickers, EachDrawsGreyArtInsideItsBox) {
    const QRect box(10, 20, 120, 80);
    const auto painted = [](QRgb pixel) { return qAlpha(pixel) > 0; };
    const auto bright = [](QRgb pixel) { return qRed(pixel) > 127; };
    const auto coloured = [](QRgb pixel) { return !qIsGray(pixel); };
    for (int number = 1; number <= kStickerCount; ++number) {
        SCOPED_TRACE(Label(number));
        const QImage image = Render(number, {140, 120}, box);
        EXPECT_GT(CountPixels(image, box, bright), 100);
        // Equal counts over the whole image and over the box mean that no pixel outside the box
        // was touched; the image leaves a margin of 10 or 20 pixels on each side to catch strays.
        EXPECT_EQ(CountPixels(image, image.rect(), painted), CountPixels(image, box, painted));
        EXPECT_EQ(CountPixels(image, box, coloured), 0);
    }
}

TEST(Stickers, NoTwoLookAlikeAsThumbnails) {
    // About what it takes to tell the square from the rounded square.
    constexpr double kLeastDifference = 0.18;
    std::vector<std::vector<float>> glances;
    for (int number = 1; number <= kStickerCount; ++number) {
        const std::vector<float> glance = Glance(number);
        int earlier = 0;
        for (const std::vector<float>& other : glances) {
            ++earlier;
            EXPECT_GT(Difference(glance, other), kLeastDifference)
                << Label(earlier) << " and " << Label(number);
        }
        glances.push_back(glance);
    }
}

TEST(Stickers, TheSquareFillsItsBoxWithExactlyTheTint) {
    const QColor tint(0xFF5C59);
    const QRect box(5, 5, 40, 20);
    const QImage image = Render(1, {50, 30}, box, tint);
    // The edges lie on whole pixels, so antialiasing leaves no half-covered border and all 800
    // pixels must match in colour and opacity.
    EXPECT_EQ(CountPixels(image, box, [&](QRgb pixel) { return pixel == tint.rgba(); }), 40 * 20);
}

TEST(Stickers, TheCircleIsTrueToAPixelAtFullSize) {
    const QImage image = Render(2, {3000, 3000}, {0, 0, 3000, 3000});
    for (int degrees = 0; degrees < 360; ++degrees) {
        const auto alphaAt = [&](double radius) {
            // Pixel centres lie half a pixel in, so the centre 1500 is 1499.5 in pixel indices.
            // Rounding moves the probe by at most 0.71 and a pixel's corner is 0.71 from its
            // centre: 1498.3 + 1.42 stays inside the radius 1500, and 1501.7 - 1.42 stays outside.
            const Point point = Point(1499.5, 1499.5) + Polar(radius, degrees);
            return image.valid(point.toPoint()) ? qAlpha(image.pixel(point.toPoint())) : 0;
        };
        ASSERT_EQ(alphaAt(1498.3), 255) << degrees;
        ASSERT_EQ(alphaAt(1501.7), 0) << degrees;
    }
}

TEST(Stickers, PaintingLeavesThePainterAsItWas) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Starting from a turned painter tells a restored transform from one merely reset to the
    // identity.
    painter.rotate(30);
    const QTransform before = painter.transform();
    PaintSticker(painter, 5, {2, 3, 10, 12}, Qt::red);
    EXPECT_EQ(painter.transform(), before);
}

TEST(Stickers, NumbersOutsideTheCatalogueDrawNothing) {
    for (const int number : {0, kStickerCount + 1}) {
        const QImage image = Render(number, {8, 8}, {0, 0, 8, 8});
        EXPECT_EQ(CountPixels(image, image.rect(), [](QRgb pixel) { return pixel != 0; }), 0);
    }
}

// The areas can be worked out by hand. The two squares of 400 share 100, so their union is 700.
// The box loses four corner triangles with legs of 5 to the diamond, 400 - 4 * 12.5 = 350. The
// closed rule of width 2 runs along the outline of a square of 20, 22 * 22 - 18 * 18 = 160.
TEST(StickerKit, ShapesCombineToTheRightArea) {
    const Shape left = Rect(0, 0, 20, 20);
    const Shape right = Rect(10, 10, 30, 30);
    const struct {
        const char* name;
        Shape shape;
        double area;
    } cases[] = {
        {"union", (left + right).Merged(), 700},
        {"difference", left - right, 300},
        {"intersection", left & right, 100},
        {"either but not both", left ^ right, 600},
        {"minus its twin", left - Rect(0, 0, 20, 20), 0},
        {"slanted crossings", Box(20, 20) & Diamond(15, 15), 350},
        {"mirror image stays solid", Mirrored(left.At(-5, 0)).Merged(), 600},
        {"inset across a seam", Inset(left + left.At(20, 0), 5), 300},
        {"inset by nothing", Inset(left, 0), 400},
        {"inset past the middle", Inset(Circle(10), 12), 0},
        {"closed rule", Rule("M0 0 H20 V20 H0 Z", 2).Merged(), 160},
    };
    for (const auto& [name, shape, area] : cases) {
        EXPECT_NEAR(shape.Area(), area, 0.1) << name;
    }
}

TEST(StickerKit, PiecesKeepTheirOwnHoles) {
    const std::vector<QPainterPath> pieces = SplitIntoPieces(Ring(40, 10) + Ring(20, 10));
    ASSERT_EQ(pieces.size(), 2U);
    // The outer ring covers 30 to 40 and the inner one 10 to 20. Were the outer hole lost, 15
    // would count 2 and 25 would count 1.
    for (const auto& [x, covers] : {std::pair{0, 0}, {15, 1}, {25, 0}, {35, 1}}) {
        const Point point(x, 1);
        EXPECT_EQ(pieces[0].contains(point) + pieces[1].contains(point), covers) << x;
    }
}

}  // namespace
}  // namespace vorda::art
