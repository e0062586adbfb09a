/*
 * Draws outlines around chosen renderers through a command buffer attached to the camera. The
 * buffer is attached once and re-recorded in place by RecreateCommandBuffer, which runs when the
 * outlined renderers change, when outlines are shown and when the camera's pixel rect changes.
 * Recording draws the renderers into a mask, derives an id texture from it, blurs that in two
 * directions and composites the result onto the camera target. Each kind of outlined object is
 * held twice: a set answers membership and rejects duplicates, a list gives the drawing order.
 */
#include "scene_view/OutlineEffect.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Vector4.h"
#include "platform/graphics/Shader.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

using VornEngine::BuiltinRenderTextureType;
using VornEngine::Renderer;
using VornEngine::RenderTargetIdentifier;

namespace {

constexpr const char* kBufferName = "VornOutlineFX Command Buffer";
constexpr const char* kOutlineShader = "Hidden/VornOutline";
// Passes of the outline shader.
constexpr int kMaskPass = 0;
// Recorded before the mask pass for every material slot.
constexpr int kMaskBackPass = 1;
constexpr int kBlurPass = 2;
constexpr int kIdPass = 3;
constexpr int kCompositePass = 4;
constexpr float kIdStep = 0.25f;

bool InCullingMask(const VornEngine::Camera& camera, const Renderer& renderer) {
  // Tests the bit of the renderer's layer: layer 5 gives 1 << 5 = 32, which must be set in the
  // camera's mask.
  return (camera.CullingMask() & (1 << renderer.SceneObject()->Layer())) != 0;
}

}  // namespace

// ---- Lifecycle ----

void OutlineEffect::OnCreate() {
  m_commandBuffer = std::make_shared<VornEngine::CommandBuffer>();
  m_commandBuffer->SetName(kBufferName);
  m_depthRTID = VornEngine::Shader::PropertyToID("_DepthRT");
  m_blurredRTID = VornEngine::Shader::PropertyToID("_BlurredRT");
  m_temporaryRTID = VornEngine::Shader::PropertyToID("_TemporaryRT");
  m_idRTID = VornEngine::Shader::PropertyToID("_idRT");
  m_outlineMaterial = VornEngine::Material::Create(VornEngine::Shader::Find(kOutlineShader));
  m_camera = GetComponent<VornEngine::Camera>();
  // Without a camera the buffer and material still exist, but nothing is attached and every
  // rebuild returns at once.
  if (!m_camera) return;
  m_camera->AddCommandBuffer(BufferDrawEvent, m_commandBuffer);
}

void OutlineEffect::OnDestroy() {
  // Removal has to name the same event and the same buffer as the attachment did.
  if (m_camera) m_camera->RemoveCommandBuffer(BufferDrawEvent, m_commandBuffer);
  if (m_outlineMaterial) VornEngine::Object::Destroy(m_outlineMaterial.Get());
}

void OutlineEffect::OnPreRender() {
  if (!m_camera) return;
  const VornEngine::Rect rect = m_camera->PixelRect();
  // The recorded texture sizes depend on the camera's size, so a new rect needs a new recording.
  // An unchanged one keeps the buffer and costs only this comparison.
  if (rect == m_prevRect) return;
  m_prevRect = rect;
  RecreateCommandBuffer();
}

// ---- Outlined renderers ----

bool OutlineEffect::ContainsRenderer(const Renderer* renderer) const {
  // The cast only serves to build a lookup key of the set's type; the renderer is not modified.
  return renderer && m_objectRenderersHs.contains(VornEngine::Ref<Renderer>(const_cast<Renderer*>(renderer)));
}

void OutlineEffect::AddRenderers(const std::vector<Renderer*>& renderers) {
  for (Renderer* renderer : renderers) {
    // The insertion reports whether the renderer is new, so one that is passed twice or already
    // outlined enters the list once. The rebuild waits until the whole batch is in.
    if (renderer && m_objectRenderersHs.insert(renderer).second) m_objectRenderers.emplace_back(renderer);
  }
  RecreateCommandBuffer();
}

void OutlineEffect::AddRenderers(const std::vector<ICustomOutlinePrepass*>& prepasses) {
  for (ICustomOutlinePrepass* prepass : prepasses) {
    // The reference needs a component, so a prepass object that is not one casts to null and is
    // skipped.
    PrepassRef ref(dynamic_cast<VornEngine::Component*>(prepass));
    if (ref && m_customObjectRenderersHs.insert(ref).second) m_customObjectRenderers.push_back(ref);
  }
  RecreateCommandBuffer();
}

// The set decides what goes; the ordered list then loses those in one pass, as deselecting everything hands over
// every outlined renderer at once.
void OutlineEffect::RemoveRenderers(const std::vector<Renderer*>& renderers) {
  bool removed = false;
  for (Renderer* renderer : renderers) {
    if (renderer && m_objectRenderersHs.erase(VornEngine::Ref<Renderer>(renderer))) removed = true;
  }
  // The list is walked only if the set lost something. With A, B and C outlined, removing A and C
  // leaves B in the set, and the list then keeps just B.
  if (removed) {
    std::erase_if(m_objectRenderers,
                  [this](const VornEngine::Ref<Renderer>& ref) { return !m_objectRenderersHs.contains(ref); });
  }
  RecreateCommandBuffer();
}

void OutlineEffect::RemoveRenderers(const std::vector<ICustomOutlinePrepass*>& prepasses) {
  bool removed = false;
  for (ICustomOutlinePrepass* prepass : prepasses) {
    PrepassRef ref(dynamic_cast<VornEngine::Component*>(prepass));
    if (ref && m_customObjectRenderersHs.erase(ref)) removed = true;
  }
  if (removed) {
    std::erase_if(m_customObjectRenderers,
                  [this](const PrepassRef& ref) { return !m_customObjectRenderersHs.contains(ref); });
  }
  RecreateCommandBuffer();
}

void OutlineEffect::ClearOutlineData() {
  m_objectRenderers.clear();
  m_objectRenderersHs.clear();
  RecreateCommandBuffer();
}

void OutlineEffect::ShowOutlines(bool show) {
  if (show) {
    OutlineColor = DefaultOutlineColor;
    BlurSize = DefaultBlurSize;
    RecreateCommandBuffer();
  } else {
    OutlineColor = {DefaultOutlineColor.r, DefaultOutlineColor.g, DefaultOutlineColor.b, 0};
    BlurSize = 0;
    // Emptying the buffer hides the outlines at once; the lists stay, so showing them again needs
    // no new registration.
    if (m_commandBuffer) m_commandBuffer->Clear();
  }
}

bool OutlineEffect::Outlines(const Renderer& renderer) const {
  // Uses the camera without a test, so it may be called only where a camera is known to exist, as
  // after the check at the top of RecreateCommandBuffer.
  return InCullingMask(*m_camera, renderer) && renderer.Enabled();
}

// ---- Rebuilding ----

void OutlineEffect::RecreateCommandBuffer() {
  if (!m_camera || !m_commandBuffer) return;
  VornEngine::CommandBuffer& buffer = *m_commandBuffer;
  VornEngine::Camera& camera = *m_camera;
  // Raises a reported sample count of 0 to 1, which also stands for a camera that does not allow
  // multisampling.
  const int samples = camera.AllowMSAA() ? std::max(RenderPipelineInfo::MSAASampleCount(), 1) : 1;
  const bool intoTextureOnStandard = camera.TargetTexture() && RenderPipelineInfo::Type() == RPType::Standard;
  RenderTargetIdentifier depthSource(BuiltinRenderTextureType::CurrentActive);
  if (intoTextureOnStandard) {
    m_width = VornEngine::Screen::Width();
    m_height = VornEngine::Screen::Height();
  } else {
    m_width = camera.PixelWidth();
    m_height = camera.PixelHeight();
    // The depth texture serves as the source only for single-sampled targets; otherwise the
    // currently active target stays the source.
    if (samples == 1) depthSource = RenderTargetIdentifier(BuiltinRenderTextureType::Depth);
  }

  // Cleared before the test for empty lists, so that removing the last renderer also removes its
  // recorded outline.
  buffer.Clear();
  if (m_objectRenderers.empty() && m_customObjectRenderers.empty()) return;
  // The blur cannot go below one pixel, whatever the downsampling asks.
  const int blurWidth = std::max(m_width >> Downsample, 1);
  // Each downsampling step halves the size: 1080 with Downsample 1 gives 540, while 1 >> 1 would
  // give 0 and is raised to 1.
  const int blurHeight = std::max(m_height >> Downsample, 1);
  const auto rgba8 = VornEngine::RenderTextureFormat::ARGB32;
  const auto point = VornEngine::FilterMode::Point;
  const auto space = VornEngine::RenderTextureReadWrite::Default;

  buffer.GetTemporaryRT(m_depthRTID, m_width, m_height, 0, point, rgba8, space, samples);
  if (UseDepth) {
    buffer.SetRenderTarget(m_depthRTID, depthSource);
  } else {
    buffer.SetRenderTarget(m_depthRTID);
  }
  // Clears colour only. With UseDepth the bound depth belongs to the scene and must survive for
  // the mask draws.
  buffer.ClearRenderTarget(false, true, VornEngine::Color::clear);
  // The textures have the size of the screen in this case, so drawing is confined to the camera's
  // own rect.
  if (intoTextureOnStandard) buffer.SetViewport(camera.PixelRect());

  float id = 0;
  VornEngine::Material* outline = m_outlineMaterial.Get();
  // Runs backwards so that erasing an entry shifts only those already visited.
  for (auto i = m_objectRenderers.size(); i-- > 0;) {
    Renderer* renderer = m_objectRenderers[i].Get();
    if (!renderer) {
      // The set goes first, as its key is read from the list entry that the next line erases.
      m_objectRenderersHs.erase(m_objectRenderers[i]);
      m_objectRenderers.erase(m_objectRenderers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Skipped but kept in the list: a renderer that is disabled now can be drawn by a later
    // rebuild. It uses up no id.
    if (!Outlines(*renderer)) continue;
    // Raised before use, so the first drawn renderer gets 0.25 and the second 0.5; 0 is not given
    // to any. The custom renderers below carry on from the last value.
    id += kIdStep;
    buffer.SetGlobalFloat("_ObjectId", id);
    for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
      buffer.DrawRenderer(renderer, outline, slot, kMaskBackPass);
      buffer.DrawRenderer(renderer, outline, slot, kMaskPass);
    }
  }
  for (auto i = m_customObjectRenderers.size(); i-- > 0;) {
    ICustomOutlinePrepass* prepass = Prepass(m_customObjectRenderers[i]);
    // An entry goes both when its component is gone and when it no longer supplies a renderer.
    Renderer* renderer = prepass ? prepass->GetRenderer() : nullptr;
    if (!renderer) {
      m_customObjectRenderersHs.erase(m_customObjectRenderers[i]);
      m_customObjectRenderers.erase(m_customObjectRenderers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!Outlines(*renderer)) continue;
    id += kIdStep;
    buffer.SetGlobalFloat("_ObjectId", id);
    // These draw with the material the prepass supplies instead of the shared outline material;
    // pass -1 means all of its passes.
    for (int slot = 0; slot < renderer->MaterialCount(); ++slot)
      buffer.DrawRenderer(renderer, prepass->GetOutlinePrepassMaterial(), slot, -1);
  }

  buffer.GetTemporaryRT(m_idRTID, m_width, m_height, 0, point, rgba8, space, samples);
  // Reads the finished mask, so it must follow all the draws above.
  buffer.Blit(m_depthRTID, m_idRTID, outline, kIdPass);
  buffer.GetTemporaryRT(m_temporaryRTID, blurWidth, blurHeight, 0, point, rgba8, space, samples);
  buffer.GetTemporaryRT(m_blurredRTID, blurWidth, blurHeight, 0, point, rgba8, space, samples);
  // Without a material this is a plain copy, which also scales the image down to the blur size.
  buffer.Blit(m_idRTID, m_blurredRTID);
  // The blur runs along x into the temporary texture and then along y back into the blurred one,
  // as a texture cannot be read and written in the same pass. Each direction is recorded just
  // before its blit, because the commands execute in recorded order.
  buffer.SetGlobalVector("_BlurDirection", VornEngine::Vector4{BlurSize, 0, 0, 0});
  buffer.Blit(m_blurredRTID, m_temporaryRTID, outline, kBlurPass);
  buffer.SetGlobalVector("_BlurDirection", VornEngine::Vector4{0, BlurSize, 0, 0});
  buffer.Blit(m_temporaryRTID, m_blurredRTID, outline, kBlurPass);
  // The colour is fixed at recording time, so a change shows only after the next rebuild.
  buffer.SetGlobalColor("_OutlineColor", OutlineColor);
  buffer.Blit(m_blurredRTID, RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget), outline,
              kCompositePass);
  buffer.ReleaseTemporaryRT(m_blurredRTID);
  buffer.ReleaseTemporaryRT(m_temporaryRTID);
  buffer.ReleaseTemporaryRT(m_depthRTID);
}

}  // namespace Arbelt::QvCommon
