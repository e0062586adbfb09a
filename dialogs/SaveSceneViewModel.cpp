/*
 * Presents the scene-saving logic as a bindable tree, name and focus request, and holds the view's
 * side of that focus request. The first frame creates the logic, wires OK to it and binds the tree
 * before selecting the root. Selecting a scene copies its name into the field, which in turn
 * enables or disables OK. The view focuses its input field at the end of the frame, and not at all
 * on touch devices.
 */
#include "dialogs/SaveSceneViewModel.h"

#include <algorithm>
#include <utility>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/ITouchInput.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/YieldInstructions.h"

namespace Arbelt::DaRevadi::ViewModels {

using ItemPtr = SaveSceneViewModel::ItemPtr;

const std::shared_ptr<DialogViewModel>& SaveSceneViewModel::ParentDialog() const {
  if (!m_parentDialog) m_parentDialog = std::make_shared<DialogViewModel>();
  return m_parentDialog;
}

// Falls back to false silently after the notice, so that each later request counts as a change
// again.
void SaveSceneViewModel::SetActivateInputField(bool value) {
  if (m_activateInputField == value) return;
  m_activateInputField = value;
  RaisePropertyChanged("ActivateInputField");
  m_activateInputField = false;
}

void SaveSceneViewModel::SetSceneName(const std::string& value) {
  if (m_sceneName == value) return;
  m_sceneName = value;
  RaisePropertyChanged("SceneName");
  // A name set before the frame exists is taken into account by OnFirstFrame.
  if (m_parentDialog) m_parentDialog->SetIsOkInteractable(!m_sceneName.empty());
}

void SaveSceneViewModel::OnFirstFrame() {
  m_logic = std::make_shared<SaveSceneLogic>(static_cast<SaveSceneLogic::Form&>(*this));
  auto settings = std::make_shared<DialogViewModel::Settings>();
  settings->OkText = m_logic->Text("ID_DaRevadi_SaveSceneDialog_Save", "Save");
  settings->CancelText = m_logic->Text("ID_DaRevadi_SaveSceneDialog_Cancel", "Cancel");
  ParentDialog()->SetDialogSettings(std::move(settings));
  // A false result becomes Cancel, which keeps the dialog open, for example while the overwrite
  // question is shown.
  m_ok = ParentDialog()->Ok.Subscribe(
      [this](DialogViewModel*, DialogViewModel::CancelEventArgs& args) { args.Cancel = !TryToApplyChanges(); });
  ParentDialog()->SetIsOkInteractable(!m_sceneName.empty());
  m_rootItems.clear();
  if (ItemPtr root = ProjectRootFolder()) m_rootItems.push_back(std::move(root));
  BindData();
  if (!m_rootItems.empty()) {
    SetSelectedItem(m_rootItems.front());
    Expand(m_rootItems.front());
  }
  SetActivateInputField(true);
}

void SaveSceneViewModel::OnDestroy() {
  // The handler captures this object by raw pointer, so it is disconnected before anything it uses
  // is released.
  m_ok.Disconnect();
  m_parentDialog.reset();
  m_rootItems.clear();
  // An open question or a running overwrite may still own the logic; detaching stops it from
  // calling back into this form.
  if (m_logic) m_logic->Detach();
  m_logic.reset();
  Base::OnDestroy();
}

std::optional<std::vector<ItemPtr>> SaveSceneViewModel::GetChildren(const ItemPtr& parent) {
  if (!parent) return m_rootItems;
  return SaveSceneLogic::ChildrenOf(parent);
}

// Gives the position by pointer identity, or -1 when the item isn't among the parent's children.
int SaveSceneViewModel::IndexOf(const ItemPtr& parent, const ItemPtr& item) {
  const std::vector<ItemPtr> children = *GetChildren(parent);
  const auto found = std::find(children.begin(), children.end(), item);
  return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

void SaveSceneViewModel::OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) {
  Base::OnSelectedItemsChanged(oldItems, newItems);
  if (!newItems || newItems->empty()) return;
  // A folder leaves the typed name alone, yet any non-empty selection returns the focus to the
  // name field.
  if (const ItemPtr& first = newItems->front(); SaveSceneLogic::IsScene(first)) SetSceneName(first->Name().value_or(""));
  SetActivateInputField(true);
}

void SaveSceneViewModel::OnItemDoubleClick() {
  Base::OnItemDoubleClick();
  if (const ItemPtr& target = TargetItem()) Expand(target);
  SetActivateInputField(true);
}

}  // namespace Arbelt::DaRevadi::ViewModels

namespace Arbelt::DaRevadi::Views {

void SaveSceneView::SetActivateInputField(bool value) {
  QvCommon::IQvE* editor = Editor();
  // A missing editor or touch service counts as no touch support, so the field is still focused
  // then.
  if (QvCommon::ITouchInput* touch = editor ? editor->TouchInput() : nullptr; touch && touch->IsTouchSupported()) return;
  VornEngine::UI::Vesk_InputField* field = m_inputField.Get();
  if (!field) return;
  if (!value) {
    field->DeactivateInputField();
  } else if (IsActiveAndEnabled()) {
    // Routines need an active, enabled component; otherwise the field is activated at once.
    StartRoutine(CoFocusAtEndOfFrame());
  } else {
    field->ActivateInputField();
  }
}

VornEngine::Routine SaveSceneView::CoFocusAtEndOfFrame() {
  co_yield VornEngine::WaitForEndOfFrame{};
  // Looked up again after the wait, because the field may have been destroyed during the frame.
  if (VornEngine::UI::Vesk_InputField* field = m_inputField.Get()) field->ActivateInputField();
}

}  // namespace Arbelt::DaRevadi::Views
