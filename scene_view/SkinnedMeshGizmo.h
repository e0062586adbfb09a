#pragma once
// The box gizmo of a skinned mesh renderer's local bounds, placed on the renderer's root bone.

#include "platform/engine/Ref.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "scene_view/BoxGizmo.h"

namespace Arbelt::QvCommon {

class SkinnedMeshGizmo : public BoxGizmo {
 public:
  // ---- Edited component ----
  // Taken from the same object at creation when unset; without one the gizmo shows a zero box and writes nothing.
  VornEngine::SkinnedMeshRenderer* Renderer() const { return m_skinnedMeshRenderer.Get(); }
  void SetRenderer(VornEngine::SkinnedMeshRenderer* renderer) { m_skinnedMeshRenderer = renderer; }

  // ---- Values ----
  VornEngine::Bounds Bounds() const override;
  void SetBounds(const VornEngine::Bounds& value) override;

  // Grey lines and handles.
  void Reset() override;

 protected:
  void AwakeOverride() override;
  void BeginRecord() override;
  void EndRecord() override;

 private:
  VornEngine::Ref<VornEngine::SkinnedMeshRenderer> m_skinnedMeshRenderer;
  static constexpr VornEngine::Bounds m_zeroBounds{};
};

}  // namespace Arbelt::QvCommon
