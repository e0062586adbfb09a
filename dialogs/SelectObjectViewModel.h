#pragma once
// The select-object dialog's content in view-model form: a flat list of the rows SelectObjectLogic offers (the assets
// tab or the scene tab, filtered by FilterText), whose selection becomes the choice once the previews exist; OK
// ("Select") closes only with a choice (CanClose). The fallback ISelectObjectDialog from creation to destruction, so an
// opener can set ObjectType right after creating the window; the listing starts on the first frame.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogViewModel.h"
#include "dialogs/SelectObjectLogic.h"
#include "dialogs/SelectOnlyList.h"
#include "dialogs/base/ISelectObjectDialog.h"
#include "platform/engine/Connection.h"
#include "project_store/ProjectItem.h"
#include "view_models/HierarchicalDataViewModel.h"

namespace Arbelt::DaRevadi::ViewModels {

class SelectObjectViewModel : public HierarchicalDataViewModel<std::shared_ptr<QvSL::ProjectItem>>,
                              public ISelectObjectDialog,
                              private SelectObjectLogic::Form {
 public:
  using ItemPtr = std::shared_ptr<QvSL::ProjectItem>;
  using Base = HierarchicalDataViewModel<ItemPtr>;

  SelectObjectViewModel();
  SelectObjectViewModel(const SelectObjectViewModel&) = delete;
  SelectObjectViewModel& operator=(const SelectObjectViewModel&) = delete;

  // ---- ISelectObjectDialog ----
  const Reflection::TypeInfo* ObjectType() const override { return m_logic->ObjectType(); }
  void SetObjectType(const Reflection::TypeInfo* type) override { m_logic->SetObjectType(type); }
  bool IsNoneSelected() const override { return m_logic->IsNoneSelected(); }
  VornEngine::Object* SelectedObject() const override { return m_logic->SelectedObject(); }

  // ---- Bindable properties ----
  // Made on the first read.
  const std::shared_ptr<DialogViewModel>& ParentDialog() const;
  bool IsAssetsTabSelected() const { return m_logic->IsAssetsTabSelected(); }
  void SetIsAssetsTabSelected(bool value);
  const std::string& FilterText() const { return m_logic->FilterText(); }
  void SetFilterText(const std::string& value);
  bool CanClose() const { return m_logic->CanClose(); }
  // The rows' previews exist: the choice follows the selection.
  bool PreviewsCreated() const { return m_logic->PreviewsCreated(); }

  // ---- Data source ----
  UIControls::HierarchicalDataFlags GetFlags() override { return SelectOnlyListFlags(); }
  UIControls::HierarchicalDataItemFlags GetItemFlags(const ItemPtr&) override {
    return UIControls::HierarchicalDataItemFlags::CanSelect;
  }
  bool HasChildren(const ItemPtr& parent) override { return !parent; }
  std::optional<std::vector<ItemPtr>> GetChildren(const ItemPtr& parent) override;
  int IndexOf(const ItemPtr& parent, const ItemPtr& item) override;

  void OnItemDoubleClick() override;

 protected:
  void OnCreate() override;
  void OnSelectedItemsChanged(const Items& oldItems, const Items& newItems) override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // ---- SelectObjectLogic::Form ----
  void Rebind() override { BindData(); }
  ItemPtr SelectedRow() const override { return SelectedItem(); }
  void SetOkInteractable(bool value) override { ParentDialog()->SetIsOkInteractable(value); }
  void RunRoutine(VornEngine::Routine routine) override { StartRoutine(std::move(routine)); }
  void CloseWithOk() override { ParentDialog()->Close(true); }

  mutable std::shared_ptr<DialogViewModel> m_parentDialog;
  std::shared_ptr<SelectObjectLogic> m_logic;
  VornEngine::Connection m_ok;
};

}  // namespace Arbelt::DaRevadi::ViewModels
