#pragma once
// The phone header's state and commands: delete, undo, redo and save offered by the editor's state, play mode and
// the main menu switched from it. Save is offered while the scene differs from its file, not merely while there is
// something to undo: undoing back to an empty history still leaves a scene to save, and a save leaves none.

#include "platform/engine/Connection.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi {

class MobileHeaderViewModel : public ViewModels::ViewModel {
 public:
  // ---- Bindable properties ----
  bool IsCreating() const { return m_isCreating; }
  void SetIsCreating(bool value) { SetProperty(m_isCreating, value, "IsCreating"); }
  bool CanDelete() const { return m_canDelete; }
  bool CanUndo() const { return m_canUndo; }
  bool CanRedo() const { return m_canRedo; }
  bool CanSave() const { return m_canSave; }
  bool IsPlaying() const { return m_isPlaying; }
  // Enters or leaves play mode.
  void SetIsPlaying(bool value);
  bool IsMainMenuOpened() const { return m_isMainMenuOpened; }
  // Opens or closes the phone editor model's main menu, when there is a model.
  void SetIsMainMenuOpened(bool value);

  // ---- Bindable commands ----
  // Deletes the selected objects; nothing without a selection.
  void OnDelete() override;
  void OnUndo();
  void OnRedo();
  void OnSave();
  void OnOpenMainMenu() { SetIsMainMenuOpened(true); }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void ReadSelection();
  void ReadUndo();
  void ReadSceneChanged();

  bool m_isCreating = false;
  bool m_canDelete = false;
  bool m_canUndo = false;
  bool m_canRedo = false;
  bool m_canSave = false;
  bool m_isPlaying = false;
  bool m_isMainMenuOpened = false;
  VornEngine::ScopedConnection m_playmodeChanged;
  VornEngine::ScopedConnection m_selectionChanged;
  VornEngine::ScopedConnection m_undoCompleted;
  VornEngine::ScopedConnection m_redoCompleted;
  VornEngine::ScopedConnection m_undoStateChanged;
  VornEngine::ScopedConnection m_sceneChanged;
  VornEngine::ScopedConnection m_mainMenuChanged;
};

}  // namespace Arbelt::DaRevadi
