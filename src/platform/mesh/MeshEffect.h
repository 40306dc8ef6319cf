#pragma once

#include "platform/Component.h"
#include "platform/mesh/Mesh.h"
#include "platform/objects/Graphic.h"

namespace vorda {

/// A component that rewrites the mesh of the graphic it sits on, each time that mesh is rebuilt.
/// The effects of one graphic run in the order in which they were made.
class MeshEffect : public Component {
public:
    explicit MeshEffect(Graphic& graphic) : Component(graphic) { graphic.AddEffect(*this); }

    /// Leaves the mesh alone while the component is not active.
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace vorda
