#pragma once
// What the two game windows share: they collect the scene's game cameras (from the editable objects at creation,
// then from the cameras' class-wide events), fit each camera's viewport into the window, keep their depths above
// the window's, restrict their culling masks while the editor is open, optionally send them into render textures
// shown under an output rectangle, and show a note while none of them renders. The last window created drives the
// cameras: it disables them while it is disabled and hands back their own depth and viewport when it goes.

#include <vector>

#include "core/RuntimeCameraWindow.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "scene_view/base/RenderTextureCamera.h"

namespace Arbelt::DaRevadi {

class GameViewCamera;

class GameWindowBase : public QvCommon::RuntimeCameraWindow {
 public:
  GameWindowBase& operator=(const GameWindowBase& other);

  // ---- Scene data ----
  // Shown while no game camera renders.
  VornEngine::Ref<VornEngine::SceneObject> m_noCamerasRenderingTxt;
  // Render-texture images are shown under it; without it the cameras draw straight into the window.
  VornEngine::Ref<VornEngine::UI::RectTransform> m_renderTextureOutput;

  // ---- State ----
  const std::vector<VornEngine::Ref<GameViewCamera>>& GameCameras() const { return m_gameCameras; }
  // Parallel to the game cameras; empty unless render textures are used.
  const std::vector<VornEngine::Ref<QvCommon::RenderTextureCamera>>& RenderTextureCameras() const {
    return m_renderTextureCameras;
  }

  // ---- Camera window ----
  void SetCameraDepth(int depth) override;
  void ResizeCamera(const VornEngine::Rect& pixelRect) override;
  void SetCullingMask() override;
  void ResetCullingMask() override;
  // The camera's mask AND the editor's ray-cast mask, then the pipeline's XR fix.
  void SetCullingMask(VornEngine::Camera* camera) override;
  // The camera's mask OR every layer outside the ray-cast mask.
  void ResetCullingMask(VornEngine::Camera* camera) override;
  // Game cameras stay out of the editor's graphics service.
  void RegisterGraphicsCamera() override {}
  void UnregisterGraphicsCamera() override {}

 protected:
  GameWindowBase() = default;

  // The window that drives the game cameras now, one slot per window class.
  virtual VornEngine::Ref<GameWindowBase>& Instance() const = 0;
  // Cameras of a window whose object is inactive, or that is disabled, get an empty pixel rectangle, and enabling
  // fits them again.
  virtual bool HidesCamerasWithWindow() const = 0;

  void AwakeOverride() override;
  void OnDestroyOverride() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AddRenderTextureCamera(GameViewCamera& gameCamera);
  void RefreshNote();
  void OnCameraAwaked(GameViewCamera* gameCamera);
  void OnCameraDestroyed(GameViewCamera* gameCamera);

  std::vector<VornEngine::Ref<GameViewCamera>> m_gameCameras;
  std::vector<VornEngine::Ref<QvCommon::RenderTextureCamera>> m_renderTextureCameras;
  bool m_useRenderTextures = false;
  std::vector<VornEngine::Connection> m_connections;
};

}  // namespace Arbelt::DaRevadi
