#pragma once

#include "platform/mesh/Gradient.h"
#include "platform/mesh/MeshEffect.h"

namespace vorda {

/// Colours each vertex of a graphic by where it lies between the graphic's two ends. The
/// graphic's own colour and opacity no longer show.
class UIGradient : public MeshEffect {
public:
    /// The gradient runs from the bottom to the top, or from the left to the right.
    enum class Type { Vertical = 0, Horizontal = 1 };

    struct Settings {
        Type GradientType = Type::Vertical;
        /// Is taken from each vertex's place in the gradient.
        float Offset = 0;
        Gradient gradient;
    };

    UIGradient(Graphic& graphic, Settings settings)
        : MeshEffect(graphic), settings_(std::move(settings)) {}

    void ModifyMesh(Mesh& mesh) override;

private:
    Settings settings_;
    /// Kept between rebuilds only for its memory.
    TriangleStream vertexList_;
};

}  // namespace vorda
