/*
 * Copies editor, selection and undo state into bindable flags and turns the header's commands into
 * calls on those services. Subscriptions made on the first frame mostly lead to the Read methods,
 * which ask the service afresh and let SetProperty store and report the result. Play mode and the
 * main menu also run the other way: their setters change the local flag first, then the service.
 */
#include "phone_layout/MobileHeaderViewModel.h"

#include "core/IOC.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "editor_shell/IQvStudio.h"
#include "phone_layout/IMobileEditorModel.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

void MobileHeaderViewModel::OnFirstFrame() {
  if (QvCommon::IQvStudio* editor = Editor()) {
    m_playmodeChanged = editor->PlaymodeStateChanged().Subscribe([this] { SetProperty(m_isPlaying, Editor()->IsPlaying(), "IsPlaying"); });
    m_sceneChanged = editor->IsSceneChangedChanged().Subscribe([this] { ReadSceneChanged(); });
    m_isPlaying = editor->IsPlaying();
  }
  if (QvCommon::IRuntimeSelection* selection = Selection())
    m_selectionChanged = selection->SelectionChanged().Subscribe([this](const auto&) { ReadSelection(); });
  if (QvCommon::IRuntimeUndo* undo = Undo()) {
    m_undoCompleted = undo->UndoCompleted().Subscribe([this] { ReadUndo(); });
    m_redoCompleted = undo->RedoCompleted().Subscribe([this] { ReadUndo(); });
    m_undoStateChanged = undo->StateChanged().Subscribe([this] { ReadUndo(); });
  }
  // The subscriptions report only later changes, so the present values are read once here. A
  // missing service leaves its flags false.
  ReadSelection();
  ReadUndo();
  ReadSceneChanged();
  if (auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>()) {
    m_mainMenuChanged = model->IsMainMenuOpenedChanged().Subscribe(
        [this](IMobileEditorModel*, const QvCommon::ValueChangedArgs<bool>& args) {
          SetProperty(m_isMainMenuOpened, args.NewValue(), "IsMainMenuOpened");
        });
    m_isMainMenuOpened = model->IsMainMenuOpened();
  }
}

void MobileHeaderViewModel::OnDestroy() {
  // The handlers capture this, so every connection is dropped before the base class tears down.
  m_playmodeChanged = {};
  m_selectionChanged = {};
  m_undoCompleted = {};
  m_redoCompleted = {};
  m_undoStateChanged = {};
  m_sceneChanged = {};
  m_mainMenuChanged = {};
  ViewModel::OnDestroy();
}

void MobileHeaderViewModel::ReadSelection() {
  QvCommon::IRuntimeSelection* selection = Selection();
  SetProperty(m_canDelete, selection && selection->ActiveObject(), "CanDelete");
}

void MobileHeaderViewModel::ReadUndo() {
  QvCommon::IRuntimeUndo* undo = Undo();
  SetProperty(m_canUndo, undo && undo->CanUndo(), "CanUndo");
  SetProperty(m_canRedo, undo && undo->CanRedo(), "CanRedo");
}

void MobileHeaderViewModel::ReadSceneChanged() {
  QvCommon::IQvStudio* editor = Editor();
  SetProperty(m_canSave, editor && editor->IsSceneChanged(), "CanSave");
}

void MobileHeaderViewModel::SetIsPlaying(bool value) {
  // The flag already holds the new value when the editor reports the change, so the handler's
  // SetProperty finds nothing to change and the round trip ends here.
  if (SetProperty(m_isPlaying, value, "IsPlaying") && Editor()) Editor()->SetIsPlaying(value);
}

void MobileHeaderViewModel::SetIsMainMenuOpened(bool value) {
  // A value already held stops here and does not reach the model.
  if (!SetProperty(m_isMainMenuOpened, value, "IsMainMenuOpened")) return;
  if (auto* model = QvCommon::IOC::Resolve<IMobileEditorModel>()) model->SetIsMainMenuOpened(value);
}

void MobileHeaderViewModel::OnDelete() {
  QvCommon::IRuntimeSelection* selection = Selection();
  if (!Editor() || !selection || !selection->ActiveObject()) return;
  QvCommon::GameObjectArray objects;
  // Empty references are skipped: three selected objects with one gone pass two to Delete, and if
  // none is left Delete is not called.
  for (const auto& object : selection->GameObjects())
    if (object) objects.push_back(object.Get());
  if (!objects.empty()) Editor()->Delete(objects);
}

void MobileHeaderViewModel::OnUndo() {
  if (QvCommon::IRuntimeUndo* undo = Undo()) undo->Undo();
}

void MobileHeaderViewModel::OnRedo() {
  if (QvCommon::IRuntimeUndo* undo = Undo()) undo->Redo();
}

void MobileHeaderViewModel::OnSave() {
  if (Editor()) Editor()->SaveScene();
}

}  // namespace Arbelt::DaRevadi
