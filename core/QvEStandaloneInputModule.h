#pragma once
// The UI input module the editor runtime creates when the scene brings no event system: touches come from the
// touch library's accepted touches (never the OS), so a touch on the hold button never reaches the UI. A mouse
// present with UseMouse clear still hovers (enter and exit only) while nothing touches.

#include "core/IQvEInputModule.h"
#include "platform/engine/Event.h"
#include "platform/input/Touch.h"
#include "platform/ui/StandaloneInputModule.h"

namespace Arbelt::QvCommon {

class QvEStandaloneInputModule : public VornEngine::UI::StandaloneInputModule, public IQvEInputModule {
 public:
  // ---- IQvEInputModule ----
  VornEngine::Event<>& Update() override { return m_update; }

  // Clear: touches only (a mouse press logs a warning instead); a present mouse still hovers.
  bool UseMouse = true;

  void UpdateModule() override;
  void Process() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool ProcessTouchEvents() override;

 private:
  void ProcessTouch(const VornEngine::Touch& touch);
  void ProcessMouseHover();
  void EndMouseHover();

  VornEngine::Event<> m_update;
};

}  // namespace Arbelt::QvCommon
