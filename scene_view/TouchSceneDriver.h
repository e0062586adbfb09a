#pragma once
// What the touch drivers of a scene window share, whatever bar steers them: the scene component they move, the
// camera and pivot of the first frame (the reset target), the snapshot a gesture's camera motion is measured from,
// the gesture flags of the previous frame, and the bar's three subscriptions.

#include <functional>

#include "platform/engine/Connection.h"
#include "platform/engine/Vector3.h"
#include "scene_view/RuntimeSelectionInputBase.h"

namespace Arbelt::QvHandles {

class RuntimeSceneComponent;

class TouchSceneDriver : public QvCommon::RuntimeSelectionInputBase {
 public:
  RuntimeSceneComponent* SceneComponent() const;
  // The bar's focus: the camera frames the selection.
  void OnFocus();
  // Back to the camera and pivot of the first frame.
  void OnResetPosition();
  // Takes the snapshot a gesture's camera motion is measured from and clears m_cameraTransformChanged.
  void ResetCameraTransformChanged();

 protected:
  // The base's start, then the reset target and the window subscription; false without a scene component or
  // editor, when nothing else may start.
  bool StartDriver();
  void OnDestroy() override;
  // This frame's gesture: the actions read in order (zoom, pan, rotate, orbit, move), with the starts of zoom and
  // pan against the previous frame.
  struct Gesture {
    bool zoom, zoomStarted, pan, panStarted, wasPanning, rotate, orbit, move;
  };
  // Reads the gesture, keeps its zoom and pan for the next frame, and sets the tools' IsViewing, taking the
  // snapshot when viewing begins.
  Gesture ReadGesture();
  virtual bool ZoomAction() const = 0;
  virtual bool PanAction() const = 0;
  virtual bool RotateAction() const = 0;
  virtual bool OrbitAction() = 0;
  virtual bool MoveAction() const = 0;

  // Subscribes the bar's focus, reset and mode events (the last to onModeChanged).
  template <class Bar>
  void SubscribeBar(Bar& bar, std::function<void(typename Bar::Mode)> onModeChanged) {
    m_focus = VornEngine::ScopedConnection(bar.Focus().Subscribe([this] { OnFocus(); }));
    m_modeChanged = VornEngine::ScopedConnection(bar.ModeChanged().Subscribe(std::move(onModeChanged)));
    m_resetPosition = VornEngine::ScopedConnection(bar.ResetPosition().Subscribe([this] { OnResetPosition(); }));
  }
  bool m_isActive = false;
  bool m_zoom = false;
  bool m_pan = false;
  bool m_cameraTransformChanged = false;
  bool m_isDragging = false;
  VornEngine::Vector3 m_defaultCameraPosition;
  VornEngine::Vector3 m_defaultPivot;
  VornEngine::Vector3 m_betweenTouches;
  VornEngine::Vector3 m_prevCameraPosition;
  VornEngine::Vector3 m_prevPivot;

 private:
  // A window change ends a pinch that was under way in this window.
  void OnActiveWindowChanged();

  VornEngine::ScopedConnection m_activeWindowChanged;
  VornEngine::ScopedConnection m_focus;
  VornEngine::ScopedConnection m_modeChanged;
  VornEngine::ScopedConnection m_resetPosition;
};

}  // namespace Arbelt::QvHandles
