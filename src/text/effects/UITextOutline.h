#pragma once

#include "platform/mesh/MeshEffect.h"

namespace vorda {

/// Outlines a text with copies of its triangles, moved in evenly spread directions and drawn
/// beneath it in one colour.
class UITextOutline : public MeshEffect {
public:
    struct Settings {
        Colour m_EffectColor{0, 0, 0, 0.5F};
        /// How far each copy is moved, in the units of the vertices.
        float m_EffectDistance = 1;
        /// The number of copies.
        int m_nEffectNumber = 4;
        /// Lets the outline fade with the text.
        bool m_UseGraphicAlpha = true;
    };

    UITextOutline(Graphic& text, const Settings& settings)
        : MeshEffect(text), settings_(settings) {}

    void ModifyMesh(Mesh& mesh) override;
    /// Puts the copies before the text's own triangles, which stay as they are.
    void ModifyVertices(TriangleStream& list) const;
    /// Appends the vertices from `start` up to `end` anew, and turns them, where they stood, into
    /// a copy moved by (`x`, `y`).
    void ApplyShadow(TriangleStream& list, std::size_t start, std::size_t end, float x,
                     float y) const;

private:
    Settings settings_;
};

}  // namespace vorda
