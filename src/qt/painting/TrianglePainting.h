#pragma once

#include <QImage>

#include "platform/mesh/Mesh.h"

namespace vorda {

/// Paints the triangles over `target` in their vertices' colours, blended across each triangle and
/// masked by the opacity of `texture`. Positions are the target's pixels, with y pointing down, and
/// both images are of `kPixelFormat`. A pixel on an edge that two triangles share is painted once.
void PaintTriangles(QImage& target, const TriangleStream& stream, const QImage& texture);

}  // namespace vorda
