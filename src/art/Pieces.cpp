#include "art/Pieces.h"

#include <algorithm>

#include <QPolygonF>

namespace vorda::art {
namespace {

struct Piece {
    QPolygonF outline;
    QRectF bounds;
    std::vector<QPolygonF> holes;

    /// A hole may touch the outline at a corner or two, so any point of it that is inside counts.
    bool Encloses(const QPolygonF& hole) const {
        return bounds.contains(hole.boundingRect()) &&
               std::any_of(hole.begin(), hole.end(), [&](Point point) {
                   return outline.containsPoint(point, Qt::OddEvenFill);
               });
    }

    QPainterPath ToPath() const {
        QPainterPath path;
        path.addPolygon(outline);
        for (const QPolygonF& hole : holes) {
            path.addPolygon(hole);
        }
        return path;
    }
};

}  // namespace

std::vector<QPainterPath> SplitIntoPieces(const Shape& shape) {
    const Shape merged = shape.Merged();
    std::vector<Piece> pieces;
    // Merged outlines come from top to bottom, so the latest piece round a hole is the innermost.
    for (const Curve& curve : merged.Outlines()) {
        QPolygonF outline(QList<QPointF>(curve.begin(), curve.end()));
        outline << curve.front();
        if (ClockwiseArea(curve) > 0) {
            pieces.push_back({outline, outline.boundingRect(), {}});
            continue;
        }
        const auto owner = std::find_if(pieces.rbegin(), pieces.rend(), [&](const Piece& piece) {
            return piece.Encloses(outline);
        });
        if (owner != pieces.rend()) {
            owner->holes.push_back(outline);
        }
    }
    std::vector<QPainterPath> paths;
    for (const Piece& piece : pieces) {
        paths.push_back(piece.ToPath());
    }
    return paths;
}

}  // namespace vorda::art
