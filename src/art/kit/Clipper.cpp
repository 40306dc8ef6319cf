#include "art/kit/Clipper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorda::art {
namespace {

/// Heights are whole multiples of this, so that the sweep always moves on by a real step.
constexpr double kRowHeight = 1.0 / 256;
constexpr double kTouching = 1e-6;

double SnapToRow(double y) {
    return std::round(y / kRowHeight) * kRowHeight;
}

struct Edge {
    Point top;
    double bottom = 0;
    double slope = 0;
    int winding = 0;
    std::size_t operand = 0;

    double XAt(double y) const { return top.x() + (y - top.y()) * slope; }
};

/// A straight piece of the result's outline, and the piece that follows it.
struct Piece {
    Point top;
    Point bottom;
    bool rises = false;
    std::size_t next = 0;
    bool traced = false;
};

/// An edge that parts inside from outside within one band of the sweep.
struct Boundary {
    const Edge* edge = nullptr;
    std::size_t piece = 0;
};

void CollectEdges(const std::vector<Curve>& outlines, std::size_t operand,
                  std::vector<Edge>& edges) {
    for (const Curve& outline : outlines) {
        Point from(outline.back().x(), SnapToRow(outline.back().y()));
        for (const Point& point : outline) {
            const Point to(point.x(), SnapToRow(point.y()));
            if (const double drop = to.y() - from.y(); drop != 0) {
                edges.push_back({drop > 0 ? from : to, std::max(from.y(), to.y()),
                                 (to.x() - from.x()) / drop, drop > 0 ? -1 : 1, operand});
            }
            from = to;
        }
    }
}

/// Cuts the plane into level bands in which no edges begin, end or cross, finds the boundaries of
/// each band and links them to those of the band above.
class Sweep {
public:
    Sweep(std::vector<Edge> edges, KeepRule keep) : edges_(std::move(edges)), keep_(keep) {
        std::stable_sort(edges_.begin(), edges_.end(),
                         [](const Edge& a, const Edge& b) { return a.top.y() < b.top.y(); });
    }

    std::vector<Curve> Run() {
        for (double y = NextTop(); std::isfinite(y); y = BandBottom(y)) {
            UpdateActiveEdges(y);
            LinkBand(FindBoundaries(y + kRowHeight / 2), y);
        }
        return TraceOutlines();
    }

private:
    double NextTop() const {
        return entered_ < edges_.size() ? edges_[entered_].top.y() : HUGE_VAL;
    }

    void UpdateActiveEdges(double y) {
        std::erase_if(active_, [y](const Edge* edge) { return edge->bottom <= y; });
        while (NextTop() <= y) {
            active_.push_back(&edges_[entered_++]);
        }
        // An insertion sort, because the order hardly changes from one band to the next.
        const double middle = y + kRowHeight / 2;
        for (std::size_t i = 1; i < active_.size(); ++i) {
            const double x = active_[i]->XAt(middle);
            for (std::size_t j = i; j > 0 && active_[j - 1]->XAt(middle) > x; --j) {
                std::swap(active_[j - 1], active_[j]);
            }
        }
    }

    double BandBottom(double y) const {
        double bottom = NextTop();
        const Edge* left = nullptr;
        for (const Edge* right : active_) {
            bottom = std::min(bottom, right->bottom);
            if (left != nullptr && left->XAt(bottom) > right->XAt(bottom) + kTouching) {
                const double crossing =
                    (right->XAt(y) - left->XAt(y)) / (left->slope - right->slope);
                bottom = std::clamp(SnapToRow(y + crossing), y + kRowHeight, bottom);
            }
            left = right;
        }
        return bottom;
    }

    std::vector<Boundary> FindBoundaries(double y) const {
        std::vector<Boundary> boundaries;
        boundaries.reserve(active_.size());
        std::array<int, 2> windings{};
        for (const Edge* edge : active_) {
            windings[edge->operand] += edge->winding;
            const bool wasInside = boundaries.size() % 2 == 1;
            if (keep_(windings[0] > 0, windings[1] > 0) == wasInside) {
                continue;
            }
            // Edges that lie on one another cancel, which heals the seam between touching shapes.
            const Edge* last = boundaries.empty() ? nullptr : boundaries.back().edge;
            if (last != nullptr && edge->XAt(y) - last->XAt(y) < kTouching &&
                std::abs(edge->slope - last->slope) < kTouching) {
                boundaries.pop_back();
            } else {
                boundaries.push_back({edge});
            }
        }
        return boundaries;
    }

    /// Along the line between two bands, the loose ends of both pair off from left to right. Each
    /// band has an even number, so outlines close however the arithmetic rounds.
    void LinkBand(std::vector<Boundary> below, double y) {
        std::size_t upper = 0;
        std::size_t lower = 0;
        const auto takeEnd = [&]() -> std::pair<std::size_t, bool> {
            if (lower == below.size() || (upper < above_.size() && above_[upper].edge->XAt(y) <=
                                                                       below[lower].edge->XAt(y))) {
                const Boundary& ending = above_[upper++];
                pieces_[ending.piece].bottom = {ending.edge->XAt(y), y};
                return {ending.piece, !pieces_[ending.piece].rises};
            }
            const bool rises = lower % 2 == 0;
            below[lower].piece = pieces_.size();
            pieces_.push_back({{below[lower++].edge->XAt(y), y}, {}, rises});
            return {pieces_.size() - 1, rises};
        };
        while (upper < above_.size() || lower < below.size()) {
            if (upper < above_.size() && lower < below.size() &&
                above_[upper].edge == below[lower].edge) {
                below[lower++].piece = above_[upper++].piece;
                continue;
            }
            const auto [left, leftArrives] = takeEnd();
            const std::size_t right = takeEnd().first;
            pieces_[leftArrives ? left : right].next = leftArrives ? right : left;
        }
        above_ = std::move(below);
    }

    std::vector<Curve> TraceOutlines() {
        std::vector<Curve> outlines;
        for (Piece& start : pieces_) {
            Curve outline;
            for (Piece* piece = &start; !piece->traced; piece = &pieces_[piece->next]) {
                piece->traced = true;
                const Point from = piece->rises ? piece->bottom : piece->top;
                if (outline.empty() || Length(from - outline.back()) > 2 * kRowHeight) {
                    outline.push_back(from);
                }
                outline.push_back(piece->rises ? piece->top : piece->bottom);
            }
            if (outline.size() > 2) {
                outlines.push_back(std::move(outline));
            }
        }
        return outlines;
    }

    std::vector<Edge> edges_;
    KeepRule keep_;
    std::size_t entered_ = 0;
    std::vector<const Edge*> active_;
    std::vector<Boundary> above_;
    std::vector<Piece> pieces_;
};

}  // namespace

std::vector<Curve> Clip(const std::vector<Curve>& first, const std::vector<Curve>& second,
                        KeepRule keep) {
    std::vector<Edge> edges;
    CollectEdges(first, 0, edges);
    CollectEdges(second, 1, edges);
    return Sweep(std::move(edges), keep).Run();
}

}  // namespace vorda::art
