#pragma once
// A renderer of a skinned mesh. With bones, and a readable mesh that has bone weights and bind poses, each vertex
// follows its bones on the CPU (bone world matrix x bind pose, blended by the weights, in the renderer's own space);
// otherwise the mesh draws in its bind pose. The culling box is the local bounds placed by the root bone (or the
// renderer's own transform without one).

#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/BoneWeight.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SkinQuality.h"

namespace VornEngine {

class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  // Copies the settings and bones; the skinned copy of the mesh stays each renderer's own.
  SkinnedMeshRenderer& operator=(const SkinnedMeshRenderer& other);

  // ---- Mesh ----
  // Setting a mesh also takes its bounds as the local bounds.
  Mesh* SharedMesh() const { return m_mesh.Get(); }
  void SetSharedMesh(Mesh* mesh);
  VornEngine::Bounds LocalBounds() const { return m_localBounds; }
  void SetLocalBounds(const VornEngine::Bounds& bounds) { m_localBounds = bounds; }
  VornEngine::Transform* RootBone() const { return m_rootBone.Get(); }
  void SetRootBone(VornEngine::Transform* bone) { m_rootBone = bone; }
  // Bone i moves the vertices weighted to index i; a bone that is gone, or an index past the list, leaves them in
  // the bind pose.
  const std::vector<Ref<VornEngine::Transform>>& Bones() const { return m_bones; }
  void SetBones(const std::vector<VornEngine::Transform*>& bones);
  // The bones as pointers, null for the ones that are gone.
  std::vector<VornEngine::Transform*> BoneTransforms() const;
  bool ForceMatrixRecalculationPerRender() const { return m_forceMatrixRecalculationPerRender; }
  void SetForceMatrixRecalculationPerRender(bool force) { m_forceMatrixRecalculationPerRender = force; }

  // ---- Stored settings ----
  // Kept so that saved scenes carry them: every weight moves its vertex, the box is the local bounds' whatever is on
  // screen, and nothing draws motion vectors.
  SkinQuality Quality() const { return m_quality; }
  void SetQuality(SkinQuality quality) { m_quality = quality; }
  bool UpdateWhenOffscreen() const { return m_updateWhenOffscreen; }
  void SetUpdateWhenOffscreen(bool update) { m_updateWhenOffscreen = update; }
  bool SkinnedMotionVectors() const { return m_skinnedMotionVectors; }
  void SetSkinnedMotionVectors(bool enabled) { m_skinnedMotionVectors = enabled; }

  // ---- Snapshot ----
  // Replaces the target's contents with the mesh as drawn (skinned when it is); the target keeps its name. A null
  // target throws ArgumentNullException; without a mesh the target is cleared.
  void BakeMesh(Mesh* target) const;

  // ---- For the render loop ----
  VornEngine::Bounds Bounds() const override;
  // The skinned copy, brought up to date when a bone or the mesh changed; else the shared mesh.
  Mesh* DrawnMesh() const override;

 protected:
  void OnDestroy() override;

 private:
  // Reads the bind poses and weights again when the mesh or its version changed (and refills the copy).
  void ReadSkin(Mesh& mesh) const;
  // The bone matrices into the renderer's space, one per bind pose.
  std::vector<Matrix4x4> SkinMatrices() const;

  Ref<Mesh> m_mesh;
  std::vector<Ref<VornEngine::Transform>> m_bones;
  // What was read of the mesh for skinning, and the copy with the bone matrices it was last skinned with.
  mutable Ref<Mesh> m_skinSource;
  mutable std::uint64_t m_skinVersion = 0;
  mutable std::vector<Matrix4x4> m_bindposes;
  mutable std::vector<BoneWeight> m_weights;
  mutable Ref<Mesh> m_skinned;
  mutable std::vector<Matrix4x4> m_skinnedMatrices;
  VornEngine::Bounds m_localBounds;
  Ref<VornEngine::Transform> m_rootBone;
  bool m_forceMatrixRecalculationPerRender = false;
  SkinQuality m_quality = SkinQuality::Auto;
  bool m_updateWhenOffscreen = false;
  bool m_skinnedMotionVectors = true;
};

}  // namespace VornEngine
