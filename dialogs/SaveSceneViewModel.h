#pragma once
// The save-scene dialog's content in view-model form: the open project's folders and scenes as a tree under its root
// folder, the typed SceneName, and the ActivateInputField pulse the view turns into focus; OK is SaveSceneLogic's,
// shared with the window form. OK is interactable exactly while a name is typed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/SelectOnlyList.h"
#include "dialogs/SaveSceneLogic.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Vesk_InputField.h"
#include "project_store/ProjectItem.h"
#include "view_models/HierarchicalDataViewModel.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::ViewModels {

class SaveSceneViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectItem>>,
                           private SaveSceneLogic::Form {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Base = HierarchicalDataViewModel<ItemPtr>;

  SaveSceneViewModel() = default;
  SaveSceneViewModel(const SaveSceneViewModel&) = delete;
  SaveSceneViewModel& operator=(const SaveSceneViewModel&) = delete;

  // ---- Bindable properties ----
  // A pulse: true only while its notice runs, a request to focus the name field.
  bool ActivateInputField() const { return m_activateInputField; }
  void SetActivateInputField(bool value);
  const std::string& SceneName() const { return m_sceneName; }
  void SetSceneName(const std::string& value);
  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;
  const std::vector<ItemPtr>& RootItems() const { return m_rootItems; }
  // The first selected item (the tree's and the logic's question alike).
  ItemPtr SelectedItem() const override { return Base::SelectedItem(); }
  // The dialog's OK, from the first frame to destruction (false without it).
  bool TryToApplyChanges() { return m_logic && m_logic->TryToApplyChanges(); }

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return SelectOnlyListFlags(); }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ItemPtr&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  ItemPtr GetParent(const ItemPtr& item) override { return item ? item->Parent.lock() : nullptr; }
  bool HasChildren(const ItemPtr& parent) override { return !parent || SaveSceneLogic::HasShownChildren(parent); }
  std::optional<std::vector<ItemPtr>> GetChildren(const ItemPtr& parent) override;
  int IndexOf(const ItemPtr& parent, const ItemPtr& item) override;

  void OnItemDoubleClick() override;

 protected:
  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- SaveSceneLogic::Form ----
  std::string TypedName() const override { return m_sceneName; }
  void FocusName() override { SetActivateInputField(true); }
  void CloseWithoutResult() override { ParentDialog()->Close(std::nullopt); }

  bool m_activateInputField = false;
  std::string m_sceneName;
  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::vector<ItemPtr> m_rootItems;
  std::shared_ptr<SaveSceneLogic> m_logic;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels

namespace Arbelt::DaRevadi::Views {

// Focuses the name field when the view model asks (bound to its ActivateInputField); never on a touch device, where
// focus would raise the on-screen keyboard over the tree.
class SaveSceneView : public View {
 public:
  VornEngine::Ref<VornEngine::UI::Vesk_InputField> m_inputField;

  bool ActivateInputField() const { return false; }
  void SetActivateInputField(bool value);

 private:
  VornEngine::Routine CoFocusAtEndOfFrame();
};

}  // namespace Arbelt::DaRevadi::Views
