/*
 * Recolours a mesh by measuring its extent along one axis and evaluating the gradient at each
 * vertex's relative place.
 */
#include "text/effects/UIGradient.h"

#include <algorithm>

namespace vorda {

void UIGradient::ModifyMesh(Mesh& mesh) {
    const Type type = settings_.GradientType;
    if (!IsActive() || (type != Type::Vertical && type != Type::Horizontal)) {
        return;
    }
    mesh.FillTriangleStream(vertexList_);
    if (vertexList_.empty()) {
        return;
    }
    const auto along = [type](const Vertex& vertex) {
        return type == Type::Horizontal ? vertex.position.x : vertex.position.y;
    };
    float least = along(vertexList_.front());
    float most = least;
    for (const Vertex& vertex : vertexList_) {
        least = std::min(least, along(vertex));
        most = std::max(most, along(vertex));
    }
    // With ends at 10 and 30, a vertex at 15 lies at 5 / 20 = 0.25 before the offset. If all
    // vertices share one coordinate, the factor of 0 avoids a division by zero.
    const float perUnit = most > least ? 1 / (most - least) : 0;
    for (Vertex& vertex : mesh.Vertices()) {
        const float place = (along(vertex) - least) * perUnit - settings_.Offset;
        vertex.colour = VertexColour::From(settings_.gradient.Evaluate(place));
    }
}

}  // namespace vorda
