#pragma once
// Draws every keyframe of the dopesheet model as a diamond (the quad turned 45 degrees about the view axis) into the
// timeline camera's command buffer: unselected ones with the keyframe material, selected ones with the selection
// material, instanced in batches of at most k_batchSize. Hidden rows take no space. Recorded again on every
// UpdateGraphics, reusing one matrix array.

#include <memory>
#include <vector>

#include "animation/DsAnimationClip.h"
#include "animation/TimelineCameraLink.h"
#include "animation/TimelineView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::DaRevadi {

class Dopesheet : public VornEngine::ScriptBehaviour {
 public:
  static constexpr int k_batchSize = 512;

  // The last values UpdateGraphics computed.
  struct UpdateKeyframesArgs {
    int Index = 0;
    float RowHeight = 0;
    float Aspect = 0;
    VornEngine::Vector3 Offset;
    float VisibileColumns = 0;
    VornEngine::Vector3 KeyframeScale;
  };

  Dopesheet() = default;
  // A copy made from a template takes the template assets; its camera link, clip and parameters stay its own.
  Dopesheet& operator=(const Dopesheet& other);

  // ---- Template assets (without a quad nothing is drawn) ----
  void SetQuad(VornEngine::Mesh* quad) { m_quad = quad; }
  void SetMaterial(VornEngine::Material* material) { m_material = material; }
  void SetSelectionMaterial(VornEngine::Material* material) { m_selectionMaterial = material; }

  void Init(VornEngine::Camera* camera);
  // Both only store the parameters.
  void SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters) { m_parameters = std::move(parameters); }
  void SetGridParameters(std::shared_ptr<TimelineGridParameters> parameters, VornEngine::Vector2 /*viewportSize*/) {
    SetGridParameters(std::move(parameters));
  }
  // Throws InvalidOperationException "Call SetGridParameters method first" without parameters.
  void UpdateGraphics(const TimelineView& view);
  const UpdateKeyframesArgs& Args() const { return m_args; }

  const std::shared_ptr<DsAnimationClip>& Clip() const { return m_clip; }
  void SetClip(std::shared_ptr<DsAnimationClip> clip) { m_clip = std::move(clip); }

 protected:
  void OnDestroy() override { m_camera.Detach(); }

 private:
  void OnCommandBufferRefresh(VornEngine::CommandBuffer& buffer);
  void DrawPass(VornEngine::CommandBuffer& buffer, VornEngine::Material* material, bool selected);

  VornEngine::Ref<VornEngine::Mesh> m_quad;
  VornEngine::Ref<VornEngine::Material> m_material;
  VornEngine::Ref<VornEngine::Material> m_selectionMaterial;
  TimelineCameraLink m_camera;
  std::shared_ptr<TimelineGridParameters> m_parameters;
  std::vector<VornEngine::Matrix4x4> m_matrices = std::vector<VornEngine::Matrix4x4>(k_batchSize);
  std::shared_ptr<DsAnimationClip> m_clip;
  UpdateKeyframesArgs m_args;
};

}  // namespace Arbelt::DaRevadi
