#pragma once

#include <QImage>
#include <QRawFont>

#include "platform/mesh/Mesh.h"
#include "platform/objects/Label.h"

namespace vorda {

/// A line of text as a mesh: a quad for each glyph, textured with that glyph's shape.
class GlyphMesh {
public:
    /// Sets the label's text in the middle of a picture of `pixels`. The quads lie on whole
    /// pixels, so a glyph that no effect moves is as sharp as plain text.
    GlyphMesh(const Label& label, const QRawFont& face, QSize pixels, double pixelsPerUnit);

    Mesh& GetMesh() { return mesh_; }
    QImage Render() const;

private:
    void AddQuad(const QRect& place, int atlasLeft, VertexColour colour);

    QSize pixels_;
    float pixelsPerUnit_;
    Mesh mesh_;
    /// The glyphs side by side, as coverage.
    QImage atlas_;
};

}  // namespace vorda
