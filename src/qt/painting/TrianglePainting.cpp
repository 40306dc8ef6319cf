#include "qt/painting/TrianglePainting.h"

#include <QPolygonF>
#include <cmath>
#include <functional>
#include <optional>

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

    friend auto operator<=>(const GridPoint&, const GridPoint&) = default;

    std::int64_t x;
    std::int64_t y;
};

/// Twice the area of the triangle; negative if its corners go anticlockwise.
std::int64_t Area(GridPoint a, GridPoint b, GridPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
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

    /// Each vertex's share in a point; none for a point outside.
    std::optional<std::array<float, 3>> SharesAt(GridPoint point) const {
        std::array<float, 3> shares{};
        for (std::size_t vertex = 0; vertex < 3; ++vertex) {
            const GridPoint from = corners_[(vertex + 1) % 3];
            const GridPoint to = corners_[(vertex + 2) % 3];
            const std::int64_t part = Area(from, to, point);
            // Two neighbours run along their edge in opposite directions, so just one owns it.
            if (part < 0 || (part == 0 && from < to)) {
                return std::nullopt;
            }
            shares[vertex] = static_cast<float>(part) / static_cast<float>(area_);
        }
        return shares;
    }

    template <class Read>
    auto Blend(const std::array<float, 3>& shares, Read read) const {
        return read(vertices_[0]) * shares[0] + read(vertices_[1]) * shares[1] +
               read(vertices_[2]) * shares[2];
    }

private:
    std::array<Vertex, 3> vertices_;
    std::array<GridPoint, 3> corners_;
    std::int64_t area_;
};

/// The opacity of an image, which is clear outside.
class Mask {
public:
    explicit Mask(const QImage& image)
        : pixels_(reinterpret_cast<const QRgb*>(image.constBits())), size_(image.size()) {}

    /// From 0 to 1, blended from the four nearest pixels.
    float OpacityAt(Vec2 uv) const {
        const Vec2 point = uv - Vec2{0.5F, 0.5F};
        const Vec2 whole{std::floor(point.x), std::floor(point.y)};
        const Vec2 part = point - whole;
        const int x = static_cast<int>(whole.x);
        const int y = static_cast<int>(whole.y);
        const auto inRow = [&](int row) {
            return At(x, row) * (1 - part.x) + At(x + 1, row) * part.x;
        };
        return (inRow(y) * (1 - part.y) + inRow(y + 1) * part.y) / 255;
    }

private:
    float At(int x, int y) const {
        const bool inside = x >= 0 && x < size_.width() && y >= 0 && y < size_.height();
        return inside ? static_cast<float>(qAlpha(pixels_[y * size_.width() + x])) : 0;
    }

    const QRgb* pixels_;
    QSize size_;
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

void PaintTriangle(QImage& target, const Triangle& triangle, const Mask& mask) {
    const QRect bounds = triangle.Bounds() & target.rect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const auto shares = triangle.SharesAt({x, y});
            if (!shares) {
                continue;
            }
            const Vec2 uv = triangle.Blend(*shares, std::mem_fn(&Vertex::uv));
            if (const float coverage = mask.OpacityAt(uv); coverage > 0) {
                row[x] = Over(row[x], triangle.Blend(*shares, ColourOf), coverage);
            }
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
