#include "qt/painting/TrianglePainting.h"

#include <cmath>
#include <functional>
#include <vector>

#include <QPolygonF>
#include <QVector4D>

namespace vorda {
namespace {

/// A position on a grid finer than the pixels, where it is exact which side of an edge it is on.
struct GridPoint {
    static constexpr float kStepsPerPixel = 256;

    explicit GridPoint(Vec2 point)
        : x(std::lround(point.x * kStepsPerPixel)), y(std::lround(point.y * kStepsPerPixel)) {}
    /// The centre of a pixel.
    GridPoint(int column, int row)
        : x(static_cast<std::int64_t>((column + 0.5) * kStepsPerPixel)),
          y(static_cast<std::int64_t>((row + 0.5) * kStepsPerPixel)) {}

    friend bool operator<(GridPoint a, GridPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

    std::int64_t x;
    std::int64_t y;
};

/// Twice the area of the triangle; negative if its corners go anticlockwise.
std::int64_t Area(GridPoint a, GridPoint b, GridPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Division that rounds down, and up, whatever the signs.
std::int64_t FloorOf(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

std::int64_t CeilingOf(std::int64_t dividend, std::int64_t divisor) {
    return -FloorOf(-dividend, divisor);
}

/// The first column whose pixel centre lies at or right of `x`, on the grid.
int FirstColumnFrom(std::int64_t x) {
    constexpr auto kStep = static_cast<std::int64_t>(GridPoint::kStepsPerPixel);
    return static_cast<int>(CeilingOf(x - kStep / 2, kStep));
}

/// The last column whose pixel centre lies at or left of `x`, on the grid.
int LastColumnTo(std::int64_t x) {
    constexpr auto kStep = static_cast<std::int64_t>(GridPoint::kStepsPerPixel);
    return static_cast<int>(FloorOf(x - kStep / 2, kStep));
}

class Triangle {
public:
    Triangle(const Vertex& a, const Vertex& b, const Vertex& c)
        : vertices_{a, b, c},
          corners_{GridPoint(a.position), GridPoint(b.position), GridPoint(c.position)},
          area_(Area(corners_[0], corners_[1], corners_[2])) {
        if (area_ < 0) {
            std::swap(vertices_[1], vertices_[2]);
            std::swap(corners_[1], corners_[2]);
            area_ = -area_;
        }
    }

    QRect Bounds() const {
        QPolygonF outline;
        for (const Vertex& vertex : vertices_) {
            outline.append({vertex.position.x, vertex.position.y});
        }
        return area_ > 0 ? outline.boundingRect().toAlignedRect() : QRect();
    }

    /// The first and the last column of the row whose pixel centres lie inside, within `left` and
    /// `right`; the first lies beyond the last if none does. Each edge bounds the row on one side,
    /// so the bounds are worked out, not searched for.
    std::pair<int, int> Span(int row, int left, int right) const {
        const auto [a, b, c] = corners_;
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            // Two neighbours run along their edge in opposite directions, so just one owns it.
            const std::int64_t least = from < to ? 1 : 0;
            // The area is `slope` times the point's x plus `rest`, and must be at least `least`.
            const std::int64_t slope = from.y - to.y;
            const std::int64_t rest =
                (to.x - from.x) * (GridPoint(0, row).y - from.y) + (to.y - from.y) * from.x;
            if (slope > 0) {
                left = std::max(left, FirstColumnFrom(CeilingOf(least - rest, slope)));
            } else if (slope < 0) {
                right = std::min(right, LastColumnTo(FloorOf(rest - least, -slope)));
            } else if (rest < least) {
                return {right + 1, right};
            }
        }
        return {left, right};
    }

    /// What `read` gives for the vertices, blended by how near `point` is to each.
    template <class Read>
    auto BlendAt(GridPoint point, Read read) const {
        const auto share = [&](GridPoint from, GridPoint to) {
            return static_cast<float>(Area(from, to, point)) / static_cast<float>(area_);
        };
        return read(vertices_[0]) * share(corners_[1], corners_[2]) +
               read(vertices_[1]) * share(corners_[2], corners_[0]) +
               read(vertices_[2]) * share(corners_[0], corners_[1]);
    }

private:
    std::array<Vertex, 3> vertices_;
    std::array<GridPoint, 3> corners_;
    std::int64_t area_;
};

/// The opacity of an image, which is clear outside. It keeps the opacities with a clear border,
/// so that a point near the edge needs no test of each pixel that it is blended from.
class Mask {
public:
    explicit Mask(const QImage& image)
        : width_(image.width() + 2),
          height_(image.height() + 2),
          opacities_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            float* opacities = &opacities_[Index(1, y + 1)];
            for (int x = 0; x < image.width(); ++x) {
                opacities[x] = static_cast<float>(qAlpha(row[x]));
            }
        }
    }

    /// From 0 to 1, blended from the four nearest pixels.
    float OpacityAt(Vec2 uv) const {
        const Vec2 point = uv - Vec2{0.5F, 0.5F};
        const Vec2 whole{std::floor(point.x), std::floor(point.y)};
        const Vec2 part = point - whole;
        // Within the border, as the four pixels are counted from its corner.
        const int x = static_cast<int>(whole.x) + 1;
        const int y = static_cast<int>(whole.y) + 1;
        if (x < 0 || y < 0 || x + 1 >= width_ || y + 1 >= height_) {
            return 0;
        }
        const float* above = &opacities_[Index(x, y)];
        const float* below = above + width_;
        const float upper = above[0] * (1 - part.x) + above[1] * part.x;
        const float lower = below[0] * (1 - part.x) + below[1] * part.x;
        return (upper * (1 - part.y) + lower * part.y) / 255;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<float> opacities_;
};

QVector4D Channels(int red, int green, int blue, int alpha) {
    return {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
            static_cast<float>(alpha)};
}

QVector4D ColourOf(const Vertex& vertex) {
    const auto [red, green, blue, alpha] = vertex.colour;
    return Channels(red, green, blue, alpha);
}

QRgb Over(QRgb beneath, QVector4D colour, float coverage) {
    const float opacity = colour.w() / 255 * coverage;
    colour.setW(255);
    const QVector4D mixed =
        colour * opacity +
        Channels(qRed(beneath), qGreen(beneath), qBlue(beneath), qAlpha(beneath)) * (1 - opacity);
    return qRgba(qRound(mixed.x()), qRound(mixed.y()), qRound(mixed.z()), qRound(mixed.w()));
}

void PaintRow(QRgb* row, int y, int left, int right, const Triangle& triangle, const Mask& mask) {
    const auto uvAt = [&](int x) { return triangle.BlendAt({x, y}, std::mem_fn(&Vertex::uv)); };
    const auto colourAt = [&](int x) { return triangle.BlendAt({x, y}, ColourOf); };
    Vec2 uv = uvAt(left);
    QVector4D colour = colourAt(left);
    const Vec2 uvStep = uvAt(left + 1) - uv;
    const QVector4D colourStep = colourAt(left + 1) - colour;
    for (int x = left; x <= right; ++x, uv = uv + uvStep, colour += colourStep) {
        if (const float coverage = mask.OpacityAt(uv); coverage > 0) {
            row[x] = Over(row[x], colour, coverage);
        }
    }
}

void PaintTriangle(QImage& target, const Triangle& triangle, const Mask& mask) {
    const QRect bounds = triangle.Bounds() & target.rect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const auto [left, right] = triangle.Span(y, bounds.left(), bounds.right());
        if (left <= right) {
            PaintRow(reinterpret_cast<QRgb*>(target.scanLine(y)), y, left, right, triangle, mask);
        }
    }
}

}  // namespace

void PaintTriangles(QImage& target, const TriangleStream& stream, const QImage& texture) {
    const Mask mask(texture);
    for (std::size_t first = 0; first + 2 < stream.size(); first += 3) {
        PaintTriangle(target, {stream[first], stream[first + 1], stream[first + 2]}, mask);
    }
}

}  // namespace vorda
