/*
 * Keeps a row of toggles in step with the modelling tool's mode and the editor's pivot settings,
 * in both directions. A user's click runs a toggle handler that sets the mode or pivot setting; a
 * change made elsewhere arrives as an event and is shown on the toggle without notifying. OnCreate
 * hooks up the toggles and the editor, OnFirstFrame the modelling tool, and OnDestroy undoes both.
 */
#include "modelling_tool/ui/PlykitToolbar.h"

#include "core/IOC.h"
#include "core/RuntimeTools.h"
#include "ui_controls/VornEventHelper.h"

namespace Arbelt::DeDudaziv {

using QvCommon::IOC;
using QvCommon::RuntimePivotMode;
using QvCommon::RuntimePivotRotation;
using UIControls::VornEventHelper;
using VornEngine::UI::Toggle;

namespace {

auto& ValueChanged(Toggle& toggle) { return toggle.OnValueChanged(); }

void ShowOn(const VornEngine::Ref<Toggle>& toggle, bool on) {
  // Setting the toggle silently breaks the loop: a notifying change would call the handler, which
  // would set the same mode or pivot setting again.
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

PlykitToolbar& PlykitToolbar::operator=(const PlykitToolbar& other) {
  // Copies only the control references. The editor, the tool and the subscriptions stay with each
  // bar, since the callbacks capture the bar that made them.
  ScriptBehaviour::operator=(other);
  m_objectToggle = other.m_objectToggle;
  m_vetexToggle = other.m_vetexToggle;
  m_edgeToggle = other.m_edgeToggle;
  m_faceToggle = other.m_faceToggle;
  m_pivotModeToggle = other.m_pivotModeToggle;
  m_pivotRotationToggle = other.m_pivotRotationToggle;
  m_toggleGroup = other.m_toggleGroup;
  return *this;
}

void PlykitToolbar::SetControls(const Controls& controls) {
  // Has to run before OnCreate, which adds listeners only to the toggles held at that moment.
  m_objectToggle = controls.objectToggle;
  m_vetexToggle = controls.vertexToggle;
  m_edgeToggle = controls.edgeToggle;
  m_faceToggle = controls.faceToggle;
  m_pivotModeToggle = controls.pivotModeToggle;
  m_pivotRotationToggle = controls.pivotRotationToggle;
  m_toggleGroup = controls.toggleGroup;
}

// Each toggle with its handler, bound to this bar so that the same listener can be removed again.
template <class Visit>
void PlykitToolbar::ForEachToggle(Visit visit) {
  visit(m_objectToggle, ToggleListener::Bind(this, &PlykitToolbar::OnObjectToggle));
  visit(m_vetexToggle, ToggleListener::Bind(this, &PlykitToolbar::OnVertexToggle));
  visit(m_edgeToggle, ToggleListener::Bind(this, &PlykitToolbar::OnEdgeToggle));
  visit(m_faceToggle, ToggleListener::Bind(this, &PlykitToolbar::OnFaceToggle));
  visit(m_pivotModeToggle, ToggleListener::Bind(this, &PlykitToolbar::OnPivotModeToggle));
  visit(m_pivotRotationToggle, ToggleListener::Bind(this, &PlykitToolbar::OnPivotRotationToggle));
}

void PlykitToolbar::OnCreate() {
  m_rte = QvCommon::InterfaceRef<QvCommon::IQvE>(IOC::Resolve<QvCommon::IQvE>());
  // Listeners are added even without an editor, because the pivot handlers resolve it anew on each
  // click and the mode handlers check for the tool.
  ForEachToggle([](const VornEngine::Ref<Toggle>& toggle, const ToggleListener& listener) {
    VornEventHelper::AddListener(toggle, &ValueChanged, listener);
  });
  if (!m_rte) return;
  m_pivotRotationChanged = m_rte->Tools()->PivotRotationChanged().Subscribe([this] { OnPivotRotationChanged(); });
  m_pivotModeChanged = m_rte->Tools()->PivotModeChanged().Subscribe([this] { OnPivotModeChanged(); });
}

void PlykitToolbar::OnFirstFrame() {
  m_tool = QvCommon::InterfaceRef<IPlykitTool>(IOC::Resolve<IPlykitTool>());
  if (m_tool) m_modeChanged = m_tool->ModeChanged().Subscribe([this](PlykitToolMode) { OnToolModeChanged(); });
}

void PlykitToolbar::OnDestroy() {
  // Binding the same object and method again gives a listener equal to the one added, which is how
  // it is found for removal.
  ForEachToggle([](const VornEngine::Ref<Toggle>& toggle, const ToggleListener& listener) {
    VornEventHelper::RemoveListener(toggle, &ValueChanged, listener);
  });
  m_pivotRotationChanged.Reset();
  m_pivotModeChanged.Reset();
  m_modeChanged.Reset();
}

void PlykitToolbar::OnObjectToggle(bool value) { SetModeFromToggle(value, PlykitToolMode::Object); }
void PlykitToolbar::OnVertexToggle(bool value) { SetModeFromToggle(value, PlykitToolMode::Vertex); }
void PlykitToolbar::OnEdgeToggle(bool value) { SetModeFromToggle(value, PlykitToolMode::Edge); }
void PlykitToolbar::OnFaceToggle(bool value) { SetModeFromToggle(value, PlykitToolMode::Face); }

void PlykitToolbar::SetModeFromToggle(bool value, PlykitToolMode mode) {
  // Switching a mode off is the group's doing when another one comes on; the tool follows that one.
  if (value && m_tool) m_tool->SetMode(mode);
}

void PlykitToolbar::OnPivotModeToggle(bool value) {
  // The runtime of this moment: the bar may outlive the one it was created with.
  if (auto* editor = IOC::Resolve<QvCommon::IQvE>()) {
    // On means Center and off means Pivot; OnPivotModeChanged reads it back the same way, so the
    // two must be changed together.
    editor->Tools()->SetPivotMode(value ? RuntimePivotMode::Center : RuntimePivotMode::Pivot);
  }
}

void PlykitToolbar::OnPivotRotationToggle(bool value) {
  if (auto* editor = IOC::Resolve<QvCommon::IQvE>()) {
    // On means Global and off means Local, matched by OnPivotRotationChanged.
    editor->Tools()->SetPivotRotation(value ? RuntimePivotRotation::Global : RuntimePivotRotation::Local);
  }
}

void PlykitToolbar::OnPivotModeChanged() {
  if (m_rte) ShowOn(m_pivotModeToggle, m_rte->Tools()->PivotMode() == RuntimePivotMode::Center);
}

void PlykitToolbar::OnPivotRotationChanged() {
  if (m_rte) ShowOn(m_pivotRotationToggle, m_rte->Tools()->PivotRotation() == RuntimePivotRotation::Global);
}

void PlykitToolbar::OnToolModeChanged() {
  if (!m_tool) return;
  const PlykitToolMode mode = m_tool->Mode();
  const VornEngine::Ref<Toggle>* modeToggle = nullptr;
  switch (mode) {
    case PlykitToolMode::Object: modeToggle = &m_objectToggle; break;
    case PlykitToolMode::Vertex: modeToggle = &m_vetexToggle; break;
    case PlykitToolMode::Edge: modeToggle = &m_edgeToggle; break;
    case PlykitToolMode::Face: modeToggle = &m_faceToggle; break;
    case PlykitToolMode::Custom:
      // A toggle group normally keeps one toggle on, so switching all off has to be allowed before
      // the four mode toggles are cleared. No mode toggle stands for a custom tool.
      if (m_toggleGroup) m_toggleGroup->SetAllowSwitchOff(true);
      for (const auto* toggle : {&m_objectToggle, &m_vetexToggle, &m_edgeToggle, &m_faceToggle}) ShowOn(*toggle, false);
      return;
  }
  // A mode without a toggle leaves the bar as it was.
  if (!modeToggle) return;
  // Takes back what custom mode allowed, so a click on the active toggle cannot leave the bar
  // without a mode. Only the matching toggle is then switched on; turning the previous one off is
  // left to the group.
  if (m_toggleGroup) m_toggleGroup->SetAllowSwitchOff(false);
  ShowOn(*modeToggle, true);
}

}  // namespace Arbelt::DeDudaziv
