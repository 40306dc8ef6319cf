/*
 * Keeps triangles as indices into one vertex list, three for each, and expands them into a stream
 * on request.
 */
#include "platform/mesh/Mesh.h"

namespace vorda {

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    for (const std::size_t corner : {0, 1, 2, 2, 3, 0}) {
        // Indices count from the present end of the list, so they must be added before the
        // vertices: after 4 vertices, a quad gets 4, 5, 6, 6, 7, 4.
        corners_.push_back(vertices_.size() + corner);
    }
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void Mesh::AddTriangleStream(const TriangleStream& stream) {
    for (const Vertex& vertex : stream) {
        corners_.push_back(vertices_.size());
        vertices_.push_back(vertex);
    }
}

void Mesh::FillTriangleStream(TriangleStream& stream) const {
    stream.clear();
    for (const std::size_t corner : corners_) {
        stream.push_back(vertices_[corner]);
    }
}

void Mesh::Clear() {
    vertices_.clear();
    corners_.clear();
}

}  // namespace vorda
