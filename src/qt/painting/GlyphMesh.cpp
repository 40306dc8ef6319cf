/*
 * Sets a line of text as glyph outlines, paints them side by side into an atlas, and gives the
 * mesh a quad for each where it stands in the picture. The mesh counts in units with y up, its
 * texture positions in atlas pixels with y down. Render reads the mesh as it is at that moment, so
 * changes made through GetMesh show in the picture.
 */
#include "qt/painting/GlyphMesh.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "qt/Conversions.h"
#include "qt/painting/TrianglePainting.h"

namespace vorda {
namespace {

/// The outlines of the glyphs that have ink, with the capitals centred in a picture of `pixels`.
std::vector<QPainterPath> SetGlyphs(const QString& text, const QRawFont& face, QSize pixels) {
    QTextLayout layout(text);
    layout.setRawFont(face);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // As many columns as the text is long, so that it stays on one line.
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();

    // In a picture 100 high, capitals 20 high get their baseline at 60 and reach up to 40. It is
    // rounded so that they stand on a whole pixel.
    const QPointF baseline((pixels.width() - line.naturalTextWidth()) / 2,
                           std::round((pixels.height() + face.capHeight()) / 2));
    // Glyph positions count from the top of the line, not from its baseline.
    const QPointF origin = baseline - QPointF(0, line.ascent());
    std::vector<QPainterPath> glyphs;
    for (const QGlyphRun& run : line.glyphRuns()) {
        for (qsizetype index = 0; index < run.glyphIndexes().size(); ++index) {
            QPainterPath glyph = run.rawFont().pathForGlyph(run.glyphIndexes().at(index));
            // Where a glyph's contours overlap, the default odd-even rule would leave holes.
            glyph.setFillRule(Qt::WindingFill);
            glyphs.push_back(glyph.translated(origin + run.positions().at(index)));
        }
    }
    // A space has no outline and needs no quad.
    std::erase_if(glyphs, [](const QPainterPath& glyph) { return glyph.isEmpty(); });
    return glyphs;
}

/// With a clear pixel all round, so that a quad moved by part of a pixel keeps its soft edge.
QRect CellOf(const QPainterPath& glyph) {
    return glyph.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

QImage ClearAtlasFor(const std::vector<QPainterPath>& glyphs) {
    // Starts at one pixel, so that text without ink still gives the painter a valid image. Cells
    // of 10 by 12 and 8 by 15 make an atlas of 19 by 15.
    QSize size(1, 1);
    for (const QPainterPath& glyph : glyphs) {
        const QRect cell = CellOf(glyph);
        size = {size.width() + cell.width(), std::max(size.height(), cell.height())};
    }
    return TransparentImage(size);
}

}  // namespace

GlyphMesh::GlyphMesh(const Label& label, const QRawFont& face, QSize pixels, double pixelsPerUnit)
    : pixels_(pixels), pixelsPerUnit_(static_cast<float>(pixelsPerUnit)) {
    Colour colour = label.GetColour();
    colour.alpha *= label.Opacity();
    const std::vector<QPainterPath> glyphs = SetGlyphs(ToQString(label.Text()), face, pixels);
    atlas_ = ClearAtlasFor(glyphs);
    QPainter painter(&atlas_);
    painter.setRenderHint(QPainter::Antialiasing);
    int left = 0;
    for (const QPainterPath& glyph : glyphs) {
        const QRect cell = CellOf(glyph);
        // Shifted by whole pixels only, so the glyph's soft edges are the same here as at its
        // place in the picture.
        painter.fillPath(glyph.translated(left - cell.left(), -cell.top()), Qt::white);
        AddQuad(cell, left, VertexColour::From(colour));
        left += cell.width();
    }
}

QImage GlyphMesh::Render() const {
    TriangleStream stream;
    mesh_.FillTriangleStream(stream);
    for (Vertex& vertex : stream) {
        // Undoes the conversion in AddQuad: at 2 pixels to a unit, pixel (10, 6) is stored as (5,
        // -3) and comes back as (10, 6).
        vertex.position = Vec2{vertex.position.x, -vertex.position.y} * pixelsPerUnit_;
    }
    QImage picture = TransparentImage(pixels_);
    PaintTriangles(picture, stream, atlas_);
    return picture;
}

void GlyphMesh::AddQuad(const QRect& place, int atlasLeft, VertexColour colour) {
    const auto corner = [&](int x, int y) {
        const Vec2 pixel{static_cast<float>(place.left() + x),
                         -static_cast<float>(place.top() + y)};
        return Vertex{.position = pixel * (1 / pixelsPerUnit_),
                      .colour = colour,
                      .uv = {static_cast<float>(atlasLeft + x), static_cast<float>(y)}};
    };
    mesh_.AddQuad({corner(0, 0), corner(place.width(), 0), corner(place.width(), place.height()),
                   corner(0, place.height())});
}

}  // namespace vorda
