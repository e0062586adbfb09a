#pragma once
// A renderer of a skinned mesh. Nothing is skinned here: the mesh draws in its bind pose, placed by the root bone
// (or the renderer's own transform without one).

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"

namespace VornEngine {

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;

  // ---- Mesh ----
  // Setting a mesh also takes its bounds as the local bounds.
  Mesh* SharedMesh() const { return m_mesh.Get(); }
  void SetSharedMesh(Mesh* mesh);
  VornEngine::Bounds LocalBounds() const { return m_localBounds; }
  void SetLocalBounds(const VornEngine::Bounds& bounds) { m_localBounds = bounds; }
  VornEngine::Transform* RootBone() const { return m_rootBone.Get(); }
  void SetRootBone(VornEngine::Transform* bone) { m_rootBone = bone; }
  bool ForceMatrixRecalculationPerRender() const { return m_forceMatrixRecalculationPerRender; }
  void SetForceMatrixRecalculationPerRender(bool force) { m_forceMatrixRecalculationPerRender = force; }

  // ---- Snapshot ----
  // Replaces the target's contents with the mesh as drawn (unskinned); the target keeps its name. A null target
  // throws ArgumentNullException; without a mesh the target is cleared.
  void BakeMesh(Mesh* target) const;

  // ---- For the render loop ----
  VornEngine::Bounds Bounds() const override;
  Mesh* DrawnMesh() const override { return SharedMesh(); }

 private:
  Ref<Mesh> m_mesh;
  VornEngine::Bounds m_localBounds;
  Ref<VornEngine::Transform> m_rootBone;
  bool m_forceMatrixRecalculationPerRender = false;
};

}  // namespace VornEngine
