/*
 * Keeps two toolbar toggles and the current measuring tool in step, in both directions. A user's
 * switch goes through a toggle listener to the service's SetCurrent, and the service's change
 * event comes back through OnToolChanged, which sets both toggles. Two guards stop that circle:
 * listeners are taken off while the toggles are being set, and a flag mutes the event while a
 * switched-off toggle ends measuring.
 */
#include "tools/measurement/MeasurementToolsUI.h"

#include <utility>

#include "core/IOC.h"
#include "platform/engine/Delegate.h"
#include "tools/measurement/IMeasurementTools.h"

namespace Arbelt::DaRevadi {

namespace {

using ToggleListener = VornEngine::Delegate<void(bool)>;

// Puts a flag back to what it was when the scope ends, also when it ends by an exception.
class RestoreFlag {
 public:
  RestoreFlag(bool& flag, bool during) : m_flag(flag), m_saved(std::exchange(flag, during)) {}
  ~RestoreFlag() { m_flag = m_saved; }
  RestoreFlag(const RestoreFlag&) = delete;
  RestoreFlag& operator=(const RestoreFlag&) = delete;

 private:
  bool& m_flag;
  bool m_saved;
};

}  // namespace

void MeasurementToolsUI::OnFirstFrame() {
  m_tools = QvCommon::InterfaceRef<IMeasurementTools>(QvCommon::IOC::Resolve<IMeasurementTools>());
  // The callback captures this, so the subscription has to end before the object does; OnDestroy
  // resets it.
  if (m_tools) m_toolChanged = m_tools->ToolChanged().Subscribe([this] { OnToolChanged(); });
  AddListeners();
}

void MeasurementToolsUI::OnDestroy() {
  m_toolChanged.Reset();
  RemoveListeners();
}

void MeasurementToolsUI::AddListeners() {
  if (m_toggleDistance) {
    m_toggleDistance->OnValueChanged().AddListener(ToggleListener::Bind(this, &MeasurementToolsUI::OnDistanceToggle));
  }
  if (m_toggleAngle) {
    m_toggleAngle->OnValueChanged().AddListener(ToggleListener::Bind(this, &MeasurementToolsUI::OnAngleToggle));
  }
}

void MeasurementToolsUI::RemoveListeners() {
  if (m_toggleDistance) {
    // Removal binds a new delegate to the same object and method, so it depends on such delegates
    // comparing equal to the one added.
    m_toggleDistance->OnValueChanged().RemoveListener(
        ToggleListener::Bind(this, &MeasurementToolsUI::OnDistanceToggle));
  }
  if (m_toggleAngle) {
    m_toggleAngle->OnValueChanged().RemoveListener(ToggleListener::Bind(this, &MeasurementToolsUI::OnAngleToggle));
  }
}

void MeasurementToolsUI::OnDistanceToggle(bool isOn) {
  if (!isOn) return EndMeasuring();
  if (m_tools) m_tools->SetCurrent(MeasurementToolType::Distance);
}

void MeasurementToolsUI::OnAngleToggle(bool isOn) {
  if (!isOn) return EndMeasuring();
  if (m_tools) m_tools->SetCurrent(MeasurementToolType::Angle);
}

void MeasurementToolsUI::EndMeasuring() {
  if (!m_tools) return;
  // The flag goes back even if SetCurrent throws; otherwise the toolbar would ignore later tool
  // changes.
  RestoreFlag suspended(m_handleMeasurementToolChanged, false);
  m_tools->SetCurrent(MeasurementToolType::None);
}

void MeasurementToolsUI::OnToolChanged() {
  if (!m_handleMeasurementToolChanged || !m_tools) return;
  // With listeners left on, going from Angle to Distance would switch the angle toggle off, call
  // EndMeasuring and cancel Distance.
  RemoveListeners();
  // Both toggles are set, so a toolbar without a toggle group never shows two tools on.
  const MeasurementToolType current = m_tools->Current();
  if (m_toggleDistance) m_toggleDistance->SetIsOn(current == MeasurementToolType::Distance);
  if (m_toggleAngle) m_toggleAngle->SetIsOn(current == MeasurementToolType::Angle);
  AddListeners();
}

}  // namespace Arbelt::DaRevadi
