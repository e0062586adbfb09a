#pragma once
// The selection outline of one camera: a command buffer that draws the outlined renderers into an off-screen mask
// with a per-object id, turns the mask into an edge image, blurs it at a reduced size and composites it over the
// camera's image in the outline colour. The buffer is rebuilt only when the outlined set, the settings or the
// camera's pixel rectangle change; otherwise the engine replays it every frame.

#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/CameraEvent.h"
#include "platform/graphics/CommandBuffer.h"
#include "platform/graphics/ICameraRenderCallbacks.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Renderer.h"
#include "scene_view/ICustomOutlinePrepass.h"

namespace Arbelt::QvCommon {

class OutlineEffect : public VornEngine::ScriptBehaviour, public VornEngine::ICameraRenderCallbacks {
 public:
  static constexpr VornEngine::Color DefaultOutlineColor{1, 0.35f, 0, 0.05f};
  static constexpr float DefaultBlurSize = 0.9f;

  OutlineEffect() = default;
  // The buffer belongs to one camera and is never copied with its object.
  OutlineEffect& operator=(const OutlineEffect&) = delete;

  // ---- Settings ----
  VornEngine::Color OutlineColor = DefaultOutlineColor;
  // Read at creation: the buffer is attached once.
  VornEngine::CameraEvent BufferDrawEvent = VornEngine::CameraEvent::BeforeImageEffects;
  // The blur runs at width >> Downsample by height >> Downsample.
  int Downsample = 0;
  float BlurSize = DefaultBlurSize;
  // Depth-test the mask against the scene.
  bool UseDepth = false;

  // ---- Outlined renderers ----
  bool ContainsRenderer(const VornEngine::Renderer* renderer) const;
  // Each one not yet outlined is appended; then the buffer is rebuilt.
  void AddRenderers(const std::vector<VornEngine::Renderer*>& renderers);
  void AddRenderers(const std::vector<ICustomOutlinePrepass*>& prepasses);
  void RemoveRenderers(const std::vector<VornEngine::Renderer*>& renderers);
  void RemoveRenderers(const std::vector<ICustomOutlinePrepass*>& prepasses);
  // Forgets the renderers (custom prepasses stay), then rebuilds.
  void ClearOutlineData();
  // Off hides the outline at once (alpha 0, no blur, an empty buffer); on restores the default colour and blur.
  void ShowOutlines(bool show);
  void RecreateCommandBuffer();

  // ---- Inspection ----
  std::shared_ptr<VornEngine::CommandBuffer> CommandBuffer() const { return m_commandBuffer; }
  int TargetWidth() const { return m_width; }
  int TargetHeight() const { return m_height; }

  // ---- ICameraRenderCallbacks ----
  // A new pixel rectangle rebuilds the buffer before the camera draws.
  void OnPreRender() override;
  void OnPostRender() override {}

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // A custom prepass held by its component, so that a destroyed one is noticed.
  using PrepassRef = VornEngine::Ref<VornEngine::Component>;
  static ICustomOutlinePrepass* Prepass(const PrepassRef& ref) { return dynamic_cast<ICustomOutlinePrepass*>(ref.Get()); }
  bool Outlines(const VornEngine::Renderer& renderer) const;

  std::vector<VornEngine::Ref<VornEngine::Renderer>> m_objectRenderers;
  std::unordered_set<VornEngine::Ref<VornEngine::Renderer>> m_objectRenderersHs;
  std::vector<PrepassRef> m_customObjectRenderers;
  std::unordered_set<PrepassRef> m_customObjectRenderersHs;
  std::shared_ptr<VornEngine::CommandBuffer> m_commandBuffer;
  int m_depthRTID = -1;
  int m_blurredRTID = -1;
  int m_temporaryRTID = -1;
  int m_idRTID = -1;
  VornEngine::Ref<VornEngine::Material> m_outlineMaterial;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  int m_width = 512;
  int m_height = 512;
  VornEngine::Rect m_prevRect;
};

}  // namespace Arbelt::QvCommon
