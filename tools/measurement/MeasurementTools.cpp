/*
 * Switches between the distance and angle tools and keeps the editor in step with the choice.
 * OnEditorExist registers the service, creates missing tools inactive and subscribes to the
 * editor's tool, window and settings; SetCurrent then sets the editor's custom tool, activates the
 * matching object, blocks or frees selection and announces the change. m_selectionComponentState
 * refers to the active Scene window's selection and is empty for other windows, where SetSelection
 * does nothing.
 */
#include "tools/measurement/MeasurementTools.h"

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeTools.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/ISelectionComponentState.h"
#include "editor_shell/ISettingsComponent.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/reflection/Value.h"

namespace Arbelt::DaRevadi {

namespace {

template <class Tool>
Tool* CreateInactiveTool(VornEngine::Transform* parent, const char* name) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::Create(name);
  // Made inactive before the component is added, so the tool does not start until SetToolActive
  // switches its object on.
  object->SetActive(false);
  object->Transform()->SetParent(parent, false);
  return object->AddComponent<Tool>();
}

void SetToolActive(VornEngine::Component* tool, bool active) {
  if (tool) tool->SceneObject()->SetActive(active);
}

}  // namespace

void MeasurementTools::OnEditorExist() {
  EditorExtension::OnEditorExist();
  QvCommon::IOC::RegisterFallback<IMeasurementTools>(static_cast<IMeasurementTools*>(this));
  SubscribeToTools();
  m_settingsComponent = QvCommon::InterfaceRef<QvCommon::ISettingsComponent>(
      QvCommon::IOC::Resolve<QvCommon::ISettingsComponent>());
  if (QvCommon::ISettingsComponent* settings = m_settingsComponent.Get()) {
    m_systemOfMeasurementChanged =
        settings->SystemOfMeasurementChanged().Subscribe([this] { OnSystemOfMeasurementChanged(); });
  }
  if (!m_distanceTool) m_distanceTool = CreateInactiveTool<MeasureDistanceTool>(Transform(), "MeasureDistanceTool");
  if (!m_angleTool) m_angleTool = CreateInactiveTool<MeasureAngleTool>(Transform(), "MeasureAngleTool");
  if (QvCommon::IQvE* editor = Editor()) {
    m_activeWindowChanged =
        editor->ActiveWindowChanged().Subscribe([this](QvCommon::RuntimeWindow* w) { OnActiveWindowChanged(w); });
  }
  // A window that is already active raises no event, so its selection state is fetched by a direct
  // call.
  OnActiveWindowChanged(nullptr);
}

void MeasurementTools::OnCleanup() {
  QvCommon::IOC::UnregisterFallback<IMeasurementTools>(static_cast<const IMeasurementTools*>(this));
  // The handlers of these three connections capture this and must not outlive the cleanup.
  m_editorToolChanged.Reset();
  m_systemOfMeasurementChanged.Reset();
  m_activeWindowChanged.Reset();
  m_selectionComponentState = {};
  m_settingsComponent = {};
  EditorExtension::OnCleanup();
}

void MeasurementTools::SetCurrent(MeasurementToolType value) {
  if (m_current == value) return;
  m_current = value;
  // This extension's own change of the editor's tool must not end the tool it makes current.
  m_editorToolChanged.Reset();
  if (QvCommon::IQvE* editor = Editor()) {
    editor->Tools()->SetCustom(value == MeasurementToolType::None ? Reflection::Value() : Reflection::Value(value));
  }
  SubscribeToTools();
  // At most one of the two comparisons holds, and None switches both tools off; a tool switched
  // off drops its points in its OnDisable.
  SetToolActive(m_distanceTool.Get(), value == MeasurementToolType::Distance);
  SetToolActive(m_angleTool.Get(), value == MeasurementToolType::Angle);
  SetSelection(value == MeasurementToolType::None);
  // Raised last, so a handler that asks Current() or looks at the tools finds the change complete.
  m_toolChanged.Raise();
}

void MeasurementTools::SubscribeToTools() {
  if (QvCommon::IQvE* editor = Editor()) {
    m_editorToolChanged = editor->Tools()->ToolChanged().Subscribe([this] { OnEditorToolChanged(); });
  }
}

void MeasurementTools::OnSystemOfMeasurementChanged() {
  QvCommon::ISettingsComponent* settings = m_settingsComponent.Get();
  if (settings && m_distanceTool) {
    m_distanceTool->SetMetric(settings->SystemOfMeasurement() == QvCommon::SystemOfMeasurement::Metric);
  }
}

void MeasurementTools::OnActiveWindowChanged(QvCommon::RuntimeWindow*) {
  // Selection is given back while the reference still points at the old window; after the next
  // line SetSelection would do nothing.
  if (m_selectionComponentState) SetSelection(true);
  m_selectionComponentState = {};
  QvCommon::IQvE* editor = Editor();
  QvCommon::RuntimeWindow* active = editor ? editor->ActiveWindow() : nullptr;
  if (!active || active->WindowType() != QvCommon::RuntimeWindowType::Scene) return;
  m_selectionComponentState = QvCommon::InterfaceRef<QvCommon::ISelectionComponentState>(
      active->IOCContainer().Resolve<QvCommon::ISelectionComponentState>());
  // A tool that stays current across a window change blocks selection in the new window too.
  if (m_current != MeasurementToolType::None) SetSelection(false);
}

void MeasurementTools::SetSelection(bool enabled) {
  QvCommon::ISelectionComponentState* state = m_selectionComponentState.Get();
  if (!state) return;
  // Switching off and switching on again pass the same caller pointer.
  const void* caller = this;
  state->IsBoxSelectionEnabled(caller, enabled);
  state->CanSelect(caller, enabled);
  state->CanSelectAll(caller, enabled);
}

}  // namespace Arbelt::DaRevadi
