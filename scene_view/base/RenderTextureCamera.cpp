/*
 * Ties a camera, a render texture and a UI image together. Creation finds or builds the image,
 * then makes the first texture and places the image. Late updates compare the image's rectangle
 * and position and the screen size with stored values, and redo the steps whose inputs changed.
 * ResizeRenderTexture stores the rectangle and screen size and ResizeOutput the position, so each
 * step resets the comparison that led to it.
 */
#include "scene_view/base/RenderTextureCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransformUtility.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::QvCommon {

using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

// Shared by all instances: with two of them updating, a value of 4 lasts only two frames.
int RenderTextureCamera::SkipFrames = 0;

// ---- Lifecycle ----

void RenderTextureCamera::OnCreate() {
  m_camera = GetComponent<VornEngine::Camera>();
  // Outside full-screen mode the image's rectangle places the view, so the camera has to fill the
  // whole texture.
  if (!m_fullscreen && m_camera) m_camera->SetRect(VornEngine::Rect{0, 0, 1, 1});

  VornEngine::SceneObject* createdOutput = nullptr;
  if (!m_output) {
    createdOutput = VornEngine::SceneObject::Create(SceneObject()->Name() + " Output");
    // Stays inactive until the texture is assigned and the image placed, so it is not shown half
    // set up.
    createdOutput->SetActive(false);
    auto* image = createdOutput->AddComponent<VornEngine::UI::RawImage>();
    image->SetRaycastTarget(false);
    if (m_overlayMaterial) image->SetMaterial(m_overlayMaterial.Get());
    RectTransform* rect = image->RectTransform();
    rect->SetParent(m_outputRoot.Get(), false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->SetPivot({0, 0});
    m_output = image;
  } else {
    // A supplied image becomes its own root: the canvas search starts from it, and an OutputRoot
    // set earlier is replaced.
    m_outputRoot = m_output->RectTransform();
  }
  // Has to come first: the texture size needs the canvas scaler, and the placement needs the
  // canvas's render mode and camera.
  FindCanvas();
  ResizeRenderTexture();
  ResizeOutput();
  if (createdOutput) createdOutput->SetActive(true);
}

void RenderTextureCamera::OnLateUpdate() { TryResizeRenderTexture(true); }

void RenderTextureCamera::OnDestroy() {
  // Detaches the camera before its target is destroyed; a different target set in the meantime is
  // left alone.
  if (m_texture && m_camera && m_camera->TargetTexture() == m_texture.Get()) m_camera->SetTargetTexture(nullptr);
  ReleaseTexture();
  if (m_output) VornEngine::Object::Destroy(m_output->SceneObject());
}

// ---- Settings ----

void RenderTextureCamera::SetOutputRoot(RectTransform* outputRoot) {
  m_outputRoot = outputRoot;
  FindCanvas();
}

void RenderTextureCamera::SetOverlayMaterial(VornEngine::Material* material) {
  m_overlayMaterial = material;
  if (m_output) m_output->SetMaterial(material);
}

void RenderTextureCamera::SetAllowMSAA(bool allow) {
  if (!m_output || !m_camera) return;
  m_allowMSAA = allow;
  ResizeRenderTexture();
}

void RenderTextureCamera::SetFullscreen(bool fullscreen) {
  m_fullscreen = fullscreen;
  ResizeOutput();
}

RectTransform* RenderTextureCamera::OutputRectTransform() const {
  return m_output ? m_output->RectTransform() : nullptr;
}

void RenderTextureCamera::FindCanvas() {
  VornEngine::SceneObject* root = m_outputRoot ? m_outputRoot->SceneObject() : nullptr;
  m_canvas = root ? root->GetComponentInParent<VornEngine::UI::Canvas>(true) : nullptr;
  m_canvasScaler = root ? root->GetComponentInParent<VornEngine::UI::CanvasScaler>(true) : nullptr;
}

bool RenderTextureCamera::CanvasIsOverlay() const {
  return m_canvas && m_canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay;
}

// ---- Resizing ----

void RenderTextureCamera::ResizeRenderTexture() {
  if (m_fullscreen) {
    ResizeRenderTexture(VornEngine::Screen::Width(), VornEngine::Screen::Height());
  } else if (m_output) {
    const VornEngine::Rect rect = m_output->RectTransform()->Rect();
    // Without a scaler one canvas unit counts as one pixel. A width of 200.5 gives 200 pixels at
    // scale 1, and 601.5, so 602, at scale 3.
    const float scale = m_canvasScaler ? m_canvasScaler->ScaleFactor() : 1.0f;
    ResizeRenderTexture(static_cast<int>(std::nearbyint(rect.width * scale)),
                        static_cast<int>(std::nearbyint(rect.height * scale)));
  }
}

void RenderTextureCamera::ResizeRenderTexture(int width, int height) {
  VornEngine::RenderTexture* texture = VornEngine::RenderTexture::Create(
      std::max(width, 2), std::max(height, 2), 24, VornEngine::RenderTextureFormat::ARGB32);
  texture->SetName(SceneObject()->Name() + " RenderTexture");
  texture->SetFilterMode(VornEngine::FilterMode::Point);
  // One sample means no multi-sampling; the lower bound keeps a pipeline count of 0 from reaching
  // the texture.
  texture->SetAntiAliasing(m_allowMSAA ? std::max(RenderPipelineInfo::MSAASampleCount(), 1) : 1);
  if (m_camera) m_camera->SetTargetTexture(texture);
  if (m_output) {
    m_output->SetTexture(texture);
    m_outputRect = m_output->RectTransform()->Rect();
  }
  // Stored in both modes, because the check compares the screen size in both; otherwise it would
  // ask for a new texture on every call.
  m_screenWidth = VornEngine::Screen::Width();
  m_screenHeight = VornEngine::Screen::Height();
  // Released only now that the camera and the image point at the new texture, so neither is left
  // with a destroyed one.
  ReleaseTexture();
  m_texture = texture;
}

// A released texture is also destroyed: every resize would otherwise leave one engine object behind.
void RenderTextureCamera::ReleaseTexture() {
  if (!m_texture) return;
  m_texture->Release();
  VornEngine::Object::Destroy(m_texture.Get());
  m_texture = nullptr;
}

void RenderTextureCamera::ResizeOutput() {
  if (!m_output) return;
  RectTransform* rect = m_output->RectTransform();
  if (m_fullscreen) {
    if (CanvasIsOverlay()) {
      // The image shows the part of the texture the camera draws: a viewport of {0.5, 0, 0.5, 1}
      // selects the right half.
      if (m_camera) m_output->SetUvRect(m_camera->Rect());
    } else if (m_outputRoot) {
      const VornEngine::Camera* canvasCamera = m_canvas ? m_canvas->WorldCamera() : nullptr;
      Vector2 min;
      Vector2 max;
      const Vector2 screen{static_cast<float>(VornEngine::Screen::Width()),
                           static_cast<float>(VornEngine::Screen::Height())};
      // Converts two opposite screen corners into the root's local plane. Corners landing on (-4,
      // -3) and (4, 3) give position (-4, -3) and size delta (8, 6).
      VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_outputRoot, {0, 0}, canvasCamera,
                                                                               min);
      VornEngine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_outputRoot, screen, canvasCamera,
                                                                               max);
      rect->SetAnchoredPosition(min);
      rect->SetSizeDelta({std::abs(max.x - min.x), std::abs(max.y - min.y)});
    }
  }
  // Read after placing, so that the move made here does not count as a change in the next check.
  m_position = rect->Position();
}

bool RenderTextureCamera::TryResizeRenderTexture(bool canResizeOutput) {
  if (SkipFrames > 0) {
    --SkipFrames;
    return false;
  }
  if (!m_output) return false;
  RectTransform* rect = m_output->RectTransform();
  const bool resizeTexture = rect->Rect() != m_outputRect || VornEngine::Screen::Width() != m_screenWidth ||
                             VornEngine::Screen::Height() != m_screenHeight;
  // The limit is a squared distance, so moves shorter than 1e-5 units are ignored as noise.
  bool replaceOutput =
      canResizeOutput && (resizeTexture || (rect->Position() - m_position).SqrMagnitude() >= 1e-10f);
  // A changed viewport re-places the output even when canResizeOutput is false.
  if (CanvasIsOverlay() && m_camera && m_output->UvRect() != m_camera->Rect()) replaceOutput = true;
  if (resizeTexture) ResizeRenderTexture();
  if (replaceOutput) ResizeOutput();
  return resizeTexture || replaceOutput;
}

}  // namespace Arbelt::QvCommon
