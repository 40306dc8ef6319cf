/*
 * Draws an outline from tinted copies of the mesh, spread evenly around a circle. ModifyVertices
 * chooses an angle for each copy, and ApplyShadow turns one range into a shadow while appending
 * its originals to the end.
 */
#include "text/effects/UITextOutline.h"

#include <cmath>
#include <numbers>

namespace vorda {

void UITextOutline::ModifyMesh(Mesh& mesh) {
    if (!IsActive()) {
        return;
    }
    TriangleStream list;
    mesh.FillTriangleStream(list);
    ModifyVertices(list);
    mesh.Clear();
    mesh.AddTriangleStream(list);
}

void UITextOutline::ModifyVertices(TriangleStream& list) const {
    constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
    const int copies = settings_.m_nEffectNumber;
    const float distance = settings_.m_EffectDistance;
    std::size_t start = 0;
    for (int copy = 0; copy < copies; ++copy) {
        const std::size_t end = list.size();
        const float angle = static_cast<float>(copy) * kFullTurn / static_cast<float>(copies);
        ApplyShadow(list, start, end, distance * std::cos(angle), distance * std::sin(angle));
        // The originals just appended are the next range, so the untinted text ends up last in the
        // list. With 4 copies, 6 vertices grow to 30.
        start = end;
    }
}

void UITextOutline::ApplyShadow(TriangleStream& list, std::size_t start, std::size_t end, float x,
                                float y) const {
    const VertexColour effect = VertexColour::From(settings_.m_EffectColor);
    for (std::size_t index = start; index < end; ++index) {
        // A copy and not a reference, since push_back can move the list's elements.
        const Vertex original = list[index];
        list.push_back(original);
        Vertex& shadow = list[index];
        shadow.position = original.position + Vec2{x, y};
        shadow.colour = effect;
        if (settings_.m_UseGraphicAlpha) {
            // Two alphas of 128 give about 64.
            shadow.colour.alpha = effect.alpha * original.colour.alpha / 255;
        }
    }
}

}  // namespace vorda
