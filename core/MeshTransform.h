#pragma once
// A mesh and the matrix that places it, as grouped for combining.

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::QvCommon {

struct MeshTransform {
  MeshTransform(VornEngine::Mesh* mesh, const VornEngine::Matrix4x4& transform) : Mesh(mesh), Transform(transform) {}

  VornEngine::Ref<VornEngine::Mesh> Mesh;
  VornEngine::Matrix4x4 Transform;
};

}  // namespace Arbelt::QvCommon
