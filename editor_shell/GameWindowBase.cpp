#include "editor_shell/GameWindowBase.h"

#include <algorithm>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeObjects.h"
#include "editor_shell/GameViewCamera.h"
#include "platform/graphics/Camera.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::DaRevadi {

using VornEngine::Rect;

GameWindowBase& GameWindowBase::operator=(const GameWindowBase& other) {
  RuntimeCameraWindow::operator=(other);
  m_noCamerasRenderingTxt = other.m_noCamerasRenderingTxt;
  m_renderTextureOutput = other.m_renderTextureOutput;
  return *this;
}

void GameWindowBase::AwakeOverride() {
  SetWindowType(QvCommon::RuntimeWindowType::Game);
  for (QvCommon::ExposeToEditor* exposed : Editor()->Object()->Get(false, true)) {
    auto* gameCamera = exposed->SceneObject()->GetComponent<GameViewCamera>();
    if (gameCamera && gameCamera->IsAwaked()) m_gameCameras.emplace_back(gameCamera);
  }
  if (!m_gameCameras.empty()) SetCamera(m_gameCameras.front()->Camera());
  if (m_renderTextureOutput && QvCommon::RenderPipelineInfo::UseRenderTextures()) {
    m_useRenderTextures = true;
    for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) AddRenderTextureCamera(*gameCamera);
  }
  RefreshNote();
  m_connections = {
      GameViewCamera::_Awaked().Subscribe([this](GameViewCamera* camera) { OnCameraAwaked(camera); }),
      GameViewCamera::_Destroyed().Subscribe([this](GameViewCamera* camera) { OnCameraDestroyed(camera); }),
      GameViewCamera::_Enabled().Subscribe([this](GameViewCamera*) { RefreshNote(); }),
      GameViewCamera::_Disabled().Subscribe([this](GameViewCamera*) { RefreshNote(); }),
      GameViewCamera::_CameraEnabled().Subscribe([this](GameViewCamera*) { RefreshNote(); }),
      GameViewCamera::_CameraDisabled().Subscribe([this](GameViewCamera*) { RefreshNote(); }),
  };
  Instance() = this;
  RuntimeCameraWindow::AwakeOverride();
}

void GameWindowBase::AddRenderTextureCamera(GameViewCamera& gameCamera) {
  VornEngine::SceneObject* object = gameCamera.SceneObject();
  const bool wasActive = object->ActiveSelf();
  object->SetActive(false);
  VornEngine::Object::DestroyImmediate(object->GetComponent<QvCommon::RenderTextureCamera>());
  auto* renderTextureCamera = object->AddComponent<QvCommon::RenderTextureCamera>();
  renderTextureCamera->SetOutputRoot(m_renderTextureOutput.Get());
  m_renderTextureCameras.emplace_back(renderTextureCamera);
  object->SetActive(wasActive);
}

void GameWindowBase::RefreshNote() {
  if (!m_noCamerasRenderingTxt) return;
  const bool anyRendering = std::any_of(m_gameCameras.begin(), m_gameCameras.end(), [](const auto& gameCamera) {
    VornEngine::Camera* camera = gameCamera ? gameCamera->Camera() : nullptr;
    return camera && gameCamera->SceneObject()->ActiveInHierarchy() && camera->Enabled();
  });
  m_noCamerasRenderingTxt->SetActive(!anyRendering);
}

void GameWindowBase::OnCameraAwaked(GameViewCamera* gameCamera) {
  VornEngine::Camera* camera = gameCamera->Camera();
  if (camera) camera->SetDepth(static_cast<float>(gameCamera->Depth() + CameraDepth()));
  m_gameCameras.emplace_back(gameCamera);
  if (m_useRenderTextures) AddRenderTextureCamera(*gameCamera);
  if (!Camera()) SetCamera(camera);
  RefreshNote();
  if (Editor() && Editor()->IsOpened() && camera) {
    SetCullingMask(camera);
    HandleResize();
  }
}

void GameWindowBase::OnCameraDestroyed(GameViewCamera* gameCamera) {
  const auto found = std::find(m_gameCameras.begin(), m_gameCameras.end(), VornEngine::Ref<GameViewCamera>(gameCamera));
  if (found == m_gameCameras.end()) return;
  const auto index = found - m_gameCameras.begin();
  m_gameCameras.erase(found);
  if (m_useRenderTextures && index < static_cast<std::ptrdiff_t>(m_renderTextureCameras.size()))
    m_renderTextureCameras.erase(m_renderTextureCameras.begin() + index);
  SetCamera(m_gameCameras.empty() || !m_gameCameras.front() ? nullptr : m_gameCameras.front()->Camera());
  RefreshNote();
}

void GameWindowBase::SetCameraDepth(int depth) {
  RuntimeCameraWindow::SetCameraDepth(depth);
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    if (gameCamera && gameCamera->Camera()) gameCamera->Camera()->SetDepth(static_cast<float>(depth + gameCamera->Depth()));
  }
}

void GameWindowBase::ResizeCamera(const Rect& pixelRect) {
  const bool hidden = HidesCamerasWithWindow() && !SceneObject()->ActiveInHierarchy();
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    VornEngine::Camera* camera = gameCamera ? gameCamera->Camera() : nullptr;
    if (!camera) continue;
    const Rect& viewport = gameCamera->Rect();
    camera->SetPixelRect(hidden ? Rect{0, 0, 0, 0}
                                : Rect{pixelRect.x + viewport.x * pixelRect.width,
                                       pixelRect.y + viewport.y * pixelRect.height, viewport.width * pixelRect.width,
                                       viewport.height * pixelRect.height});
  }
}

void GameWindowBase::SetCullingMask() {
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    if (gameCamera && gameCamera->Camera()) SetCullingMask(gameCamera->Camera());
  }
}

void GameWindowBase::ResetCullingMask() {
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    if (gameCamera && gameCamera->Camera()) ResetCullingMask(gameCamera->Camera());
  }
}

void GameWindowBase::SetCullingMask(VornEngine::Camera* camera) {
  const int raycastMask = Editor() ? Editor()->CameraLayerSettings().RaycastMask() : ~0;
  camera->SetCullingMask(camera->CullingMask() & raycastMask);
  QvCommon::RenderPipelineInfo::XRFix(*camera);
}

void GameWindowBase::ResetCullingMask(VornEngine::Camera* camera) {
  const int raycastMask = Editor() ? Editor()->CameraLayerSettings().RaycastMask() : ~0;
  camera->SetCullingMask(camera->CullingMask() | ~raycastMask);
}

void GameWindowBase::OnEnable() {
  RuntimeCameraWindow::OnEnable();
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    if (gameCamera) gameCamera->SetEnabled(true);
  }
  if (HidesCamerasWithWindow()) HandleResize();
}

void GameWindowBase::OnDisable() {
  RuntimeCameraWindow::OnDisable();
  if (Instance().Get() != this || !Editor() || !Editor()->IsOpened()) return;
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    VornEngine::Camera* camera = gameCamera ? gameCamera->Camera() : nullptr;
    if (!camera) continue;
    gameCamera->SetEnabled(false);
    if (HidesCamerasWithWindow()) camera->SetPixelRect(Rect{0, 0, 0, 0});
  }
}

void GameWindowBase::OnDestroyOverride() {
  RuntimeCameraWindow::OnDestroyOverride();
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  m_connections.clear();
  if (Instance().Get() != this) return;
  for (const VornEngine::Ref<GameViewCamera>& gameCamera : m_gameCameras) {
    VornEngine::Camera* camera = gameCamera ? gameCamera->Camera() : nullptr;
    if (!camera) continue;
    camera->SetDepth(static_cast<float>(gameCamera->Depth()));
    camera->SetRect(gameCamera->Rect());
  }
  Instance() = nullptr;
  for (const VornEngine::Ref<QvCommon::RenderTextureCamera>& renderTextureCamera : m_renderTextureCameras)
    VornEngine::Object::Destroy(renderTextureCamera.Get());
  m_renderTextureCameras.clear();
}

}  // namespace Arbelt::DaRevadi
