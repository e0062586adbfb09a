#pragma once
// The measuring toolbar: two toggles bound to the measuring tools, a toggle switched on makes its tool current, one
// switched off ends measuring, and the toggles follow every change of the current tool without calling back.

#include "core/InterfaceRef.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Toggle.h"

namespace Arbelt::DaRevadi {

class IMeasurementTools;

class MeasurementToolsUI : public VornEngine::ScriptBehaviour {
 public:
  // ---- Scene settings ----
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleDistance;
  VornEngine::Ref<VornEngine::UI::Toggle> m_toggleAngle;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void AddListeners();
  void RemoveListeners();
  void OnDistanceToggle(bool isOn);
  void OnAngleToggle(bool isOn);
  void EndMeasuring();
  void OnToolChanged();

  QvCommon::InterfaceRef<IMeasurementTools> m_tools;
  bool m_handleMeasurementToolChanged = true;
  VornEngine::ScopedConnection m_toolChanged;
};

}  // namespace Arbelt::DaRevadi
