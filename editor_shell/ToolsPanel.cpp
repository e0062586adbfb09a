/*
 * Keeps a strip of toggles and buttons in step with the editor in both directions. OnEnable
 * resolves the services, paints the controls from the current state, subscribes to the editor's
 * events and then attaches the control listeners; OnDisable takes both sets of connections down
 * again. A user's change runs from a control handler into the editor or its tools, and the
 * editor's events run back through the mirror methods. The tool toggles also share
 * m_handleValueChange, which keeps changes made by code from being taken for the user's.
 */
#include "editor_shell/ToolsPanel.h"

#include "core/IOC.h"
#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "editor_shell/ToolbarRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Delegate.h"

namespace Arbelt::DaRevadi {

using QvCommon::RuntimeTool;
using VornEngine::Delegate;
using VornEngine::UI::Toggle;

// OnEnable and OnDisable both walk this table, so a control added here is attached and detached
// alike. Entries are member pointers rather than object pointers, which lets one static table
// serve every panel. A pointer to a virtual handler still reaches a derived panel's override.
const std::vector<ToolsPanel::ToggleHandler>& ToolsPanel::ToggleHandlers() {
  // VertexSnappingToggle is paired with the bounding-box handler, which drives the tools'
  // IsSnapping flag.
  static const std::vector<ToggleHandler> handlers = {
      {&ToolsPanel::ViewToggle, &ToolsPanel::OnViewToggleValueChanged},
      {&ToolsPanel::MoveToggle, &ToolsPanel::OnMoveToggleValueChanged},
      {&ToolsPanel::RotateToggle, &ToolsPanel::OnRotateToggleValueChanged},
      {&ToolsPanel::ScaleToggle, &ToolsPanel::OnScaleToggleValueChanged},
      {&ToolsPanel::RectToggle, &ToolsPanel::OnRectToggleValueChanged},
      {&ToolsPanel::PivotRotationToggle, &ToolsPanel::OnPivotRotationToggleValueChanged},
      {&ToolsPanel::PivotModeToggle, &ToolsPanel::OnPivotModeToggleValueChanged},
      {&ToolsPanel::WireframeToggle, &ToolsPanel::OnWireframeToggleValueChanged},
      {&ToolsPanel::UnitSnappingToggle, &ToolsPanel::OnUnitSnappingToggleValueChanged},
      {&ToolsPanel::VertexSnappingToggle, &ToolsPanel::OnBoundingBoxSnappingToggleValueChanged},
      {&ToolsPanel::AutoFocusToggle, &ToolsPanel::OnAutoFocusToggleValueChanged},
      {&ToolsPanel::PlayToggle, &ToolsPanel::OnPlayToggleValueChanged},
  };
  return handlers;
}

const std::vector<ToolsPanel::ButtonHandler>& ToolsPanel::ButtonHandlers() {
  static const std::vector<ButtonHandler> handlers = {
      {&ToolsPanel::BtnSave, &ToolsPanel::OnSaveClick},   {&ToolsPanel::BtnSaveAs, &ToolsPanel::OnSaveAsClick},
      {&ToolsPanel::BtnNew, &ToolsPanel::OnNewClick},     {&ToolsPanel::BtnUndo, &ToolsPanel::OnUndoClick},
      {&ToolsPanel::BtnRedo, &ToolsPanel::OnRedoClick},
  };
  return handlers;
}

void ToolsPanel::AwakeOverride() {
  // Set ahead of the base step, so the base already finds the window type in place.
  SetWindowType(QvCommon::RuntimeWindowType::ToolsPanel);
  RuntimeWindow::AwakeOverride();
}

void ToolsPanel::OnEnable() {
  RuntimeWindow::OnEnable();
  // Resolved on each enable, so a panel switched off and on again picks up the services registered
  // at that time. Any of the three may be empty, and the methods below check before use.
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvStudio>(QvCommon::IOC::Resolve<QvCommon::IQvStudio>());
  m_wm = QvCommon::InterfaceRef<QvCommon::IWindowManager>(QvCommon::IOC::Resolve<QvCommon::IWindowManager>());

  // The controls are painted before their listeners are attached further down, so this first pass
  // does not run the panel's own toggle handlers. Without an editor the toggles keep the state
  // they had.
  OnRuntimeToolChanged();
  OnPivotRotationChanged();
  OnPivotModeChanged();
  OnBoundingBoxSnappingChanged();
  OnUnitSnappingChanged();
  OnAutoFocusChanged();
  OnPlaymodeStateChanged();
  UpdateUndoRedoButtonsState();

  // Each lambda captures this, so the connections are collected in m_connections and must be cut
  // in OnDisable before the panel goes away.
  if (QvCommon::IQvStudio* editor = m_editor.Get()) {
    QvCommon::RuntimeTools* tools = editor->Tools();
    m_connections.push_back(tools->ToolChanged().Subscribe([this] { OnRuntimeToolChanged(); }));
    m_connections.push_back(tools->PivotRotationChanged().Subscribe([this] { OnPivotRotationChanged(); }));
    m_connections.push_back(tools->PivotModeChanged().Subscribe([this] { OnPivotModeChanged(); }));
    m_connections.push_back(tools->AutoFocusChanged().Subscribe([this] { OnAutoFocusChanged(); }));
    m_connections.push_back(tools->IsSnappingChanged().Subscribe([this] { OnBoundingBoxSnappingChanged(); }));
    m_connections.push_back(tools->UnitSnappingChanged().Subscribe([this] { OnUnitSnappingChanged(); }));
    m_connections.push_back(editor->PlaymodeStateChanged().Subscribe([this] { OnPlaymodeStateChanged(); }));
    m_connections.push_back(editor->SceneSaved().Subscribe([this] { OnSceneSaved(); }));
    m_connections.push_back(editor->SceneLoaded().Subscribe([this] { OnSceneLoaded(); }));
  }
  UpdateLoadSaveButtonsState();
  // The undo service is checked separately, because an editor may be present without one.
  if (QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr) {
    m_connections.push_back(undo->UndoCompleted().Subscribe([this] { OnUndoCompleted(); }));
    m_connections.push_back(undo->RedoCompleted().Subscribe([this] { OnRedoCompleted(); }));
    m_connections.push_back(undo->StateChanged().Subscribe([this] { OnStateChanged(); }));
  }

  for (const ToggleHandler& entry : ToggleHandlers())
    if (Toggle* toggle = (this->*entry.toggle).Get())
      toggle->OnValueChanged().AddListener(Delegate<void(bool)>::Bind(this, entry.handler));
  for (const ButtonHandler& entry : ButtonHandlers())
    if (VornEngine::UI::Button* button = (this->*entry.button).Get())
      button->OnClick().AddListener(Delegate<void()>::Bind(this, entry.handler));
}

void ToolsPanel::OnDisable() {
  RuntimeWindow::OnDisable();
  // Emptying the list after disconnecting means that the next OnEnable starts afresh and no event
  // is handled twice.
  for (VornEngine::Connection& connection : m_connections) connection.Disconnect();
  m_connections.clear();
  // A delegate built from the same object and handler as in OnEnable identifies the listener, so
  // the delegates themselves need not be stored.
  for (const ToggleHandler& entry : ToggleHandlers())
    if (Toggle* toggle = (this->*entry.toggle).Get())
      toggle->OnValueChanged().RemoveListener(Delegate<void(bool)>::Bind(this, entry.handler));
  for (const ButtonHandler& entry : ButtonHandlers())
    if (VornEngine::UI::Button* button = (this->*entry.button).Get())
      button->OnClick().RemoveListener(Delegate<void()>::Bind(this, entry.handler));
}

// ---- Tool toggles ----

void ToolsPanel::OnToolToggleValueChanged(Toggle* toggle, RuntimeTool tool, bool value) {
  // While the flag is down, the toggles are being switched by code and the tool is already
  // settled.
  if (!m_handleValueChange || !m_editor) return;
  QvCommon::RuntimeTools* tools = m_editor->Tools();
  if (value) {
    tools->SetCurrent(tool);
    // The toggles act as a radio group. If View is on and the user switches Move on, the tool
    // becomes Move and View is then switched off; with the flag down, View's own change notice
    // returns at the top instead of being handled as a user's choice.
    m_handleValueChange = false;
    for (Toggle* other : {ViewToggle.Get(), MoveToggle.Get(), RotateToggle.Get(), ScaleToggle.Get(), RectToggle.Get()})
      if (other && other != toggle) other->SetIsOn(false);
    m_handleValueChange = true;
  } else if (tools->Current() == tool) {
    toggle->SetIsOn(true);  // a tool toggle cannot be switched off by itself
  }
}

void ToolsPanel::OnViewToggleValueChanged(bool value) { OnToolToggleValueChanged(ViewToggle.Get(), RuntimeTool::View, value); }
void ToolsPanel::OnMoveToggleValueChanged(bool value) { OnToolToggleValueChanged(MoveToggle.Get(), RuntimeTool::Move, value); }
void ToolsPanel::OnRotateToggleValueChanged(bool value) {
  OnToolToggleValueChanged(RotateToggle.Get(), RuntimeTool::Rotate, value);
}
void ToolsPanel::OnScaleToggleValueChanged(bool value) {
  OnToolToggleValueChanged(ScaleToggle.Get(), RuntimeTool::Scale, value);
}
void ToolsPanel::OnRectToggleValueChanged(bool value) { OnToolToggleValueChanged(RectToggle.Get(), RuntimeTool::Rect, value); }

void ToolsPanel::OnRuntimeToolChanged() {
  // A tool change that arrives while the toggles are being switched by code is ignored here, which
  // stops the two directions from chasing each other.
  if (!m_handleValueChange || !m_editor) return;
  const RuntimeTool current = m_editor->Tools()->Current();
  // Switching the toggles here must not set the tool again.
  m_handleValueChange = false;
  // All five are compared with one value, so at most one ends up on, and a tool outside these five
  // leaves them all off.
  SetToggle(ViewToggle.Get(), current == RuntimeTool::View);
  SetToggle(MoveToggle.Get(), current == RuntimeTool::Move);
  SetToggle(RotateToggle.Get(), current == RuntimeTool::Rotate);
  SetToggle(ScaleToggle.Get(), current == RuntimeTool::Scale);
  SetToggle(RectToggle.Get(), current == RuntimeTool::Rect);
  m_handleValueChange = true;
}

void ToolsPanel::SetToggle(Toggle* toggle, bool on) {
  // Controls are optional, so the mirrors can pass an unset reference's null straight in.
  if (toggle) toggle->SetIsOn(on);
}

// ---- Other toggles and their mirrors ----

void ToolsPanel::OnPivotRotationToggleValueChanged(bool value) {
  if (m_editor)
    m_editor->Tools()->SetPivotRotation(ToolbarRules::PivotRotationFor(value));
}
void ToolsPanel::OnPivotModeToggleValueChanged(bool value) {
  if (m_editor)
    m_editor->Tools()->SetPivotMode(ToolbarRules::PivotModeFor(value));
}
void ToolsPanel::OnWireframeToggleValueChanged(bool) {}
void ToolsPanel::OnAutoFocusToggleValueChanged(bool value) {
  if (m_editor) m_editor->Tools()->SetAutoFocus(value);
}
void ToolsPanel::OnUnitSnappingToggleValueChanged(bool value) {
  if (m_editor) m_editor->Tools()->SetUnitSnapping(value);
}
void ToolsPanel::OnBoundingBoxSnappingToggleValueChanged(bool value) {
  if (m_editor) m_editor->Tools()->SetIsSnapping(value);
}
void ToolsPanel::OnPlayToggleValueChanged(bool value) {
  // When the play state changes, the editor's event comes back through OnPlaymodeStateChanged,
  // which sets the toggle and refreshes the scene buttons.
  if (m_editor) m_editor->SetIsPlaying(value);
}

void ToolsPanel::OnPivotRotationChanged() {
  if (m_editor)
    SetToggle(PivotRotationToggle.Get(), ToolbarRules::IsPivotRotationOn(m_editor->Tools()->PivotRotation()));
}
void ToolsPanel::OnPivotModeChanged() {
  if (m_editor) SetToggle(PivotModeToggle.Get(), ToolbarRules::IsPivotModeOn(m_editor->Tools()->PivotMode()));
}
void ToolsPanel::OnAutoFocusChanged() {
  if (m_editor) SetToggle(AutoFocusToggle.Get(), m_editor->Tools()->AutoFocus());
}
void ToolsPanel::OnUnitSnappingChanged() {
  if (m_editor) SetToggle(UnitSnappingToggle.Get(), m_editor->Tools()->UnitSnapping());
}
void ToolsPanel::OnBoundingBoxSnappingChanged() {
  if (m_editor) SetToggle(VertexSnappingToggle.Get(), m_editor->Tools()->IsSnapping());
}
void ToolsPanel::OnPlaymodeStateChanged() {
  if (m_editor) SetToggle(PlayToggle.Get(), m_editor->IsPlaying());
  // Play mode blocks creating and saving scenes, so those buttons must follow each change of it.
  UpdateLoadSaveButtonsState();
}

// ---- Buttons ----

void ToolsPanel::UpdateLoadSaveButtonsState() {
  // Saving needs a project, some undo or redo history and no play mode; a new scene needs no
  // history. With a project, CanUndo false and CanRedo true outside play mode, all three buttons
  // are enabled; entering play mode disables all three.
  const bool playing = m_editor && m_editor->IsPlaying();
  QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr;
  // Redo counts as well: after undoing every step CanUndo is false, yet the steps waiting to be
  // redone still keep saving available.
  const bool changed = undo && (undo->CanUndo() || undo->CanRedo());
  const bool store = static_cast<bool>(m_project);
  if (BtnSave) BtnSave->SetInteractable(store && changed && !playing);
  if (BtnSaveAs) BtnSaveAs->SetInteractable(store && changed && !playing);
  if (BtnNew) BtnNew->SetInteractable(store && !playing);
}

void ToolsPanel::UpdateUndoRedoButtonsState() {
  QvCommon::IRuntimeUndo* undo = m_editor ? m_editor->Undo() : nullptr;
  // Depends on the history alone; play mode is not considered. Without an undo service both
  // buttons are disabled.
  if (BtnUndo) BtnUndo->SetInteractable(undo && undo->CanUndo());
  if (BtnRedo) BtnRedo->SetInteractable(undo && undo->CanRedo());
}

void ToolsPanel::OnSaveClick() {
  if (!m_editor) return;
  // Checked here as well as in the button state, since this virtual method can also be reached
  // without the button. The message box gets an empty callback because nothing follows its
  // closing.
  if (m_editor->IsPlaying()) {
    if (m_wm) m_wm->MessageBox("Save Scene", "Scene can not be saved in playmode", {});
    return;
  }
  m_editor->SaveScene();
}

void ToolsPanel::OnSaveAsClick() {
  if (m_editor) m_editor->SaveSceneAs();
}

void ToolsPanel::OnNewClick() {
  if (!m_editor) return;
  if (m_editor->IsPlaying()) {
    if (m_wm) m_wm->MessageBox("Create Scene", "Scene can not be create in playmode", {});
    return;
  }
  // Unlike the play mode case this is only logged, with no message to the user.
  if (!m_project) {
    VornEngine::Debug::LogError("Project Manager is null");
    return;
  }
  m_editor->NewScene(true);
}

void ToolsPanel::OnUndoClick() {
  // The first Undo() fetches the history service, which may be null, and the second performs the
  // step.
  if (m_editor && m_editor->Undo()) m_editor->Undo()->Undo();
}
void ToolsPanel::OnRedoClick() {
  if (m_editor && m_editor->Undo()) m_editor->Undo()->Redo();
}

// ---- Undo history and scene notices ----

void ToolsPanel::UpdateAfterHistoryChange() {
  // Both groups are refreshed because the save buttons also depend on CanUndo and CanRedo.
  UpdateUndoRedoButtonsState();
  UpdateLoadSaveButtonsState();
}
// The five notices share one refresh but stay separate virtual methods, so a derived panel can
// extend one without touching the others.
void ToolsPanel::OnStateChanged() { UpdateAfterHistoryChange(); }
void ToolsPanel::OnRedoCompleted() { UpdateAfterHistoryChange(); }
void ToolsPanel::OnUndoCompleted() { UpdateAfterHistoryChange(); }
void ToolsPanel::OnSceneSaved() { UpdateAfterHistoryChange(); }
void ToolsPanel::OnSceneLoaded() { UpdateAfterHistoryChange(); }

}  // namespace Arbelt::DaRevadi
