#pragma once
// Turns the touch library's pointer and touches into strokes of the front end on the same object. It refuses
// strokes whose press began over the UI, on no collider or with two fingers, passes the touch pressure to the
// brush, shows the sculpt-mode overlay while a stroke is possible or a radius or power toast shows, tells the user
// once that the worker is ready, and frames the last sculpted object in the scene view. Main thread only.

#include <vector>

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IScenePivot.h"
#include "tools/sculpting/Carvix_Realtime.h"
#include "tools/sculpting/PCKeyEvents.h"

namespace Carvix {

class Carvix_InputSample : public VornEngine::ScriptBehaviour {
 public:
  // ---- Settings ----
  Carvix_Realtime* Spr() const { return m_spr.Get(); }
  void SetSpr(Carvix_Realtime* value) { m_spr = value; }
  VornEngine::Ref<VornEngine::SceneObject> SculptModeCanvas;
  bool sendInputEvents = true;
  int pcMainInput = 0;  // the primary mouse button; carried, not consulted
  std::vector<PCKeyEvents> pcInputKeyEvents;
  Arbelt::QvCommon::InterfaceRef<Arbelt::QvHandles::IScenePivot> SceneComponent;

  // ---- State ----
  bool keyWasDown = false;
  bool clickStartedOutOfObject = false;
  bool threadInitialized = false;
  bool showFinished = false;
  bool doubleTouch = false;
  VornEngine::Ref<VornEngine::SceneObject> lastSculptedObject;

  // Frames the last sculpted object, or every active object without one.
  void Focus();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void ClassifyPress();
  void ShowOverlay();
  void DesktopPath();
  void TouchPath();

  VornEngine::Ref<Carvix_Realtime> m_spr;
  // A touch stroke was stepped since the last touch went away.
  bool m_touchStroke = false;
};

}  // namespace Carvix
