#pragma once
// One mesh drawn with one material at a list of matrices: what a meshes cache hands to the cameras that draw it.

#include <vector>

#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::QvCommon {

class RenderMeshesBatch {
 public:
  RenderMeshesBatch(VornEngine::Mesh* mesh, VornEngine::Material* material,
                    std::vector<VornEngine::Matrix4x4> matrices);
  virtual ~RenderMeshesBatch() = default;

  // ---- Contents ----
  VornEngine::Ref<VornEngine::Mesh> Mesh;
  VornEngine::Ref<VornEngine::Material> Material;
  const std::vector<VornEngine::Matrix4x4>& Matrices() const { return m_matrices; }

  // ---- Refreshing ----
  // Brings the matrices up to date; an explicit batch keeps the ones it was given.
  virtual void Refresh() {}

 protected:
  std::vector<VornEngine::Matrix4x4> m_matrices;
};

}  // namespace Arbelt::QvCommon
