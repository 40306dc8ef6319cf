#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace vorda {

/// A colour in 8-bit channels, not premultiplied.
struct VertexColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static VertexColour From(const Colour& colour) {
        return {ToByte(colour.red), ToByte(colour.green), ToByte(colour.blue),
                ToByte(colour.alpha)};
    }

    friend bool operator==(VertexColour, VertexColour) = default;
};

struct Vertex {
    /// In the layout's units.
    Vec2 position;
    VertexColour colour;
    /// The point of the texture that lies here, in the texture's pixels.
    Vec2 uv;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Three vertices for each triangle. A later triangle is drawn over an earlier one.
using TriangleStream = std::vector<Vertex>;

/// The triangles in which a graphic is drawn. They may share vertices.
class Mesh {
public:
    std::span<Vertex> Vertices() { return vertices_; }

    /// Two triangles. The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddTriangleStream(const TriangleStream& stream);
    /// Replaces what `stream` held.
    void FillTriangleStream(TriangleStream& stream) const;
    void Clear();

private:
    std::vector<Vertex> vertices_;
    std::vector<std::size_t> corners_;
};

}  // namespace vorda
