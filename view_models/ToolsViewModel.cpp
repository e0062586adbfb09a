/*
 * Translates between the toolbar's bindable properties and the editor's tools, play mode and undo.
 * A setter passes its value on and then announces the property, whose getter asks the editor
 * again, so no copy of the state is held here. From OnEnable to OnDisable, subscriptions do the
 * same for changes made elsewhere. Without an editor the tool, pivot and play getters read false.
 */
#include "view_models/ToolsViewModel.h"

#include "core/IRuntimeUndo.h"
#include "core/RuntimeTools.h"
#include "editor_shell/IQvStudio.h"
#include "editor_shell/ToolbarRules.h"

namespace Arbelt::DaRevadi::ViewModels {

using QvCommon::RuntimeTool;

bool ToolsViewModel::IsTool(RuntimeTool tool) const { return Editor() && Editor()->Tools()->Current() == tool; }

void ToolsViewModel::SetTool(RuntimeTool tool, bool value) {
  if (value && Editor()) Editor()->Tools()->SetCurrent(tool);
  RaiseToolNames();
}

void ToolsViewModel::RaiseToolNames() {
  // All five, as one change touches two toggles: going from Move to Rotate turns IsMove false and
  // IsRotate true.
  for (const char* name : {"IsView", "IsMove", "IsRotate", "IsScale", "IsRect"}) RaisePropertyChanged(name);
}

bool ToolsViewModel::IsPivotRotation() const {
  // ToolbarRules decides which rotation counts as on, both here and in the setter, so the two
  // directions have to agree there.
  return Editor() && ToolbarRules::IsPivotRotationOn(Editor()->Tools()->PivotRotation());
}

void ToolsViewModel::SetIsPivotRotation(bool value) {
  if (Editor()) Editor()->Tools()->SetPivotRotation(ToolbarRules::PivotRotationFor(value));
  RaisePropertyChanged("IsPivotRotation");
}

bool ToolsViewModel::IsPivotMode() const {
  return Editor() && ToolbarRules::IsPivotModeOn(Editor()->Tools()->PivotMode());
}

void ToolsViewModel::SetIsPivotMode(bool value) {
  if (Editor()) Editor()->Tools()->SetPivotMode(ToolbarRules::PivotModeFor(value));
  RaisePropertyChanged("IsPivotMode");
}

bool ToolsViewModel::IsPlay() const { return Editor() && Editor()->IsPlaying(); }

void ToolsViewModel::SetIsPlay(bool value) {
  if (Editor()) Editor()->SetIsPlaying(value);
  // The getter reads the play state back, so the toggle shows the mode the editor is in rather
  // than the value asked for.
  RaisePropertyChanged("IsPlay");
}

bool ToolsViewModel::IsUndoInteractable() const { return Undo() && Undo()->CanUndo(); }
bool ToolsViewModel::IsRedoInteractable() const { return Undo() && Undo()->CanRedo(); }

void ToolsViewModel::OnUndo() {
  // The outer Undo() fetches the undo service, the inner one performs the step; the buttons are
  // refreshed by the subscriptions, not here.
  if (Undo()) Undo()->Undo();
}

void ToolsViewModel::OnRedo() {
  if (Undo()) Undo()->Redo();
}

void ToolsViewModel::UpdateUndoRedoButtonsState() {
  RaisePropertyChanged("IsUndoInteractable");
  RaisePropertyChanged("IsRedoInteractable");
}

void ToolsViewModel::OnEnable() {
  ViewModel::OnEnable();
  QvCommon::IQvStudio* editor = Editor();
  // Nothing is subscribed without an editor, and only another OnEnable tries again.
  if (!editor) return;
  QvCommon::RuntimeTools* tools = editor->Tools();
  m_subscriptions.emplace_back(tools->ToolChanged().Subscribe([this] { RaiseToolNames(); }));
  m_subscriptions.emplace_back(
      tools->PivotRotationChanged().Subscribe([this] { RaisePropertyChanged("IsPivotRotation"); }));
  m_subscriptions.emplace_back(tools->PivotModeChanged().Subscribe([this] { RaisePropertyChanged("IsPivotMode"); }));
  m_subscriptions.emplace_back(editor->PlaymodeStateChanged().Subscribe([this] { RaisePropertyChanged("IsPlay"); }));
  if (QvCommon::IRuntimeUndo* undo = Undo()) {
    m_subscriptions.emplace_back(undo->UndoCompleted().Subscribe([this] { UpdateUndoRedoButtonsState(); }));
    m_subscriptions.emplace_back(undo->RedoCompleted().Subscribe([this] { UpdateUndoRedoButtonsState(); }));
    m_subscriptions.emplace_back(undo->StateChanged().Subscribe([this] { UpdateUndoRedoButtonsState(); }));
  }
  // Outside the undo check on purpose of the getters: they call Undo() at each read, so this
  // refresh works even if there was none at enabling.
  m_subscriptions.emplace_back(editor->SceneLoaded().Subscribe([this] { UpdateUndoRedoButtonsState(); }));
  m_subscriptions.emplace_back(editor->SceneSaved().Subscribe([this] { UpdateUndoRedoButtonsState(); }));
}

// Dropping the connections ends callbacks that capture this, and an empty list keeps the next
// OnEnable from subscribing twice.
void ToolsViewModel::OnDisable() { m_subscriptions.clear(); }

}  // namespace Arbelt::DaRevadi::ViewModels
