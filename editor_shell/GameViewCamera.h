#pragma once
// Marks a scene camera as one the game window shows. It announces itself through class-wide events (the game
// window collects the cameras from them), keeps its viewport within the window as fractions and its depth relative
// to the window's, and reports when its camera is switched on or off. On an object without a camera it logs an
// error and destroys the object.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/Camera.h"

namespace Arbelt::DaRevadi {

class GameViewCamera : public VornEngine::ScriptBehaviour {
 public:
  using GameViewCameraEventHandler = VornEngine::Event<GameViewCamera*>;

  // ---- Class-wide events ----
  static GameViewCameraEventHandler& _Awaked() { return s_awaked; }
  static GameViewCameraEventHandler& _Enabled() { return s_enabled; }
  static GameViewCameraEventHandler& _Disabled() { return s_disabled; }
  static GameViewCameraEventHandler& _Destroyed() { return s_destroyed; }
  static GameViewCameraEventHandler& _CameraEnabled() { return s_cameraEnabled; }
  static GameViewCameraEventHandler& _CameraDisabled() { return s_cameraDisabled; }
  // Drops every subscriber; called by the test fixture.
  static void ResetForTests();

  // ---- Stored with the scene ----
  // The viewport in fractions of the window (x, y, width, height); each clamped to [0, 1] at creation.
  VornEngine::Rect m_rect{0, 0, 1, 1};
  // The camera's depth relative to the window's.
  int m_depth = 0;

  // ---- State ----
  const VornEngine::Rect& Rect() const { return m_rect; }
  void SetRect(const VornEngine::Rect& rect) { m_rect = rect; }
  int Depth() const { return m_depth; }
  void SetDepth(int depth) { m_depth = depth; }
  bool IsAwaked() const { return m_isAwaked; }
  void SetIsAwaked(bool value) { m_isAwaked = value; }
  bool IsCameraEnabled() const { return m_isCameraEnabled; }
  void SetIsCameraEnabled(bool value) { m_isCameraEnabled = value; }
  VornEngine::Camera* Camera() const { return m_camera.Get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override { s_enabled.Raise(this); }
  void OnDisable() override { s_disabled.Raise(this); }
  void OnDestroy() override { s_destroyed.Raise(this); }
  void OnUpdate() override;

 private:
  bool m_isAwaked = false;
  VornEngine::Ref<VornEngine::Camera> m_camera;
  bool m_isCameraEnabled = false;

  static inline GameViewCameraEventHandler s_awaked;
  static inline GameViewCameraEventHandler s_enabled;
  static inline GameViewCameraEventHandler s_disabled;
  static inline GameViewCameraEventHandler s_destroyed;
  static inline GameViewCameraEventHandler s_cameraEnabled;
  static inline GameViewCameraEventHandler s_cameraDisabled;
};

}  // namespace Arbelt::DaRevadi
