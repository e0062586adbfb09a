#pragma once
// Binds the list box on its object to three view-model properties (the items, the selected items and a target
// item) and turns the list box's clicks, double clicks and holds into parameterless UI events; each event's item is
// the Target while the event runs, so the view-model method it calls knows what it is about. The selection the
// user makes goes to the view model only; the view model's selection goes to the list box.

#include <memory>
#include <string>
#include <vector>

#include "platform/binding/Sequence.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/VornEvent.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/ItemArgs.h"
#include "ui_controls/ItemDataBindingArgs.h"
#include "ui_controls/ItemsRemovedArgs.h"
#include "ui_controls/SelectionChangedArgs.h"
#include "ui_controls/ViewModelSync.h"

namespace Arbelt::UIControls {

class VirtualizingListBox;

class VirtualizingListBoxBinding : public ControlBinding {
 public:
  using Items = std::shared_ptr<const ::Binding::Sequence>;

  // ---- UI events ----
  VornEngine::UI::VornEvent<> ItemHold;
  VornEngine::UI::VornEvent<> ItemLeftClick;
  VornEngine::UI::VornEvent<> ItemRightClick;
  VornEngine::UI::VornEvent<> ItemDoubleLeftClick;
  VornEngine::UI::VornEvent<> ItemDoubleRightClick;

  // ---- View-model references ("<type>.<property>") and adapter type names ----
  std::string ViewModelItemsPropertyName;
  std::string ItemsViewModelToUIAdapter;
  std::string ItemsUIToViewModelAdapter;
  // A blank name binds no selection.
  std::string ViewModelSelectedItemsPropertyName;
  std::string SelectedItemsViewModelToUIAdapter;
  std::string SelectedItemsUIToViewModelAdapter;
  std::string ViewModelTargetPropertyName;

  // ---- Bound values ----
  const Items& SelectedItems() const { return m_selectedItems; }
  // Another reference goes to the list box's selection (and into view when asked).
  void SetSelectedItems(Items items);
  const Reflection::Value& Target() const { return m_target; }
  // Another reference goes to the view model at once.
  void SetTarget(const Reflection::Value& target);

  // ---- Options (after connection they act on the list box) ----
  bool CanSelect() const { return m_canSelect; }
  void SetCanSelect(bool value) { m_canSelect = value; }
  bool CanReorder() const { return m_canReorder; }
  void SetCanReorder(bool value);
  bool CanRemove() const { return m_canRemove; }
  void SetCanRemove(bool value);
  bool SelectOnPointerUp() const { return m_selectOnPointerUp; }
  void SetSelectOnPointerUp(bool value);
  bool CanUnselectAll() const { return m_canUnselectAll; }
  void SetCanUnselectAll(bool value);
  bool ScrollSelectedIntoView() const { return m_scrollSelectedIntoView; }
  void SetScrollSelectedIntoView(bool value) { m_scrollSelectedIntoView = value; }

  VornEngine::Object* TargetControl() override { return this; }
  VirtualizingListBoxBinding& operator=(const VirtualizingListBoxBinding& other);

 protected:
  void Connect() override;
  void Disconnect() override;

 private:
  void OnItemsChanged(VornEngine::Object* sender);
  void OnItemDataBinding(VornEngine::Object* sender, ItemDataBindingArgs& args);
  void OnSelectionChanged(VornEngine::Object* sender, SelectionChangedArgs& args);
  void OnItemsRemoved(VornEngine::Object* sender, ItemsRemovedArgs& args);
  void OnItemHold(VornEngine::Object* sender, ItemArgs& args);
  void OnItemClick(VornEngine::Object* sender, ItemArgs& args);
  void OnItemDoubleClick(VornEngine::Object* sender, ItemArgs& args);
  // The list box's selection, stored as it is and written to the view model.
  void TakeSelection();
  // Target is the item while the event runs.
  void RaiseFor(const ItemArgs& args, VornEngine::UI::VornEvent<>& event);

  ViewModelSync m_itemsSync;
  ViewModelSync m_selectedItemsSync;
  ViewModelSync m_targetSync;
  Items m_selectedItems;
  Reflection::Value m_target;
  bool m_canSelect = true;
  bool m_canReorder = true;
  bool m_canRemove = true;
  bool m_selectOnPointerUp = true;
  bool m_canUnselectAll = true;
  bool m_scrollSelectedIntoView = false;
  VornEngine::Ref<VirtualizingListBox> m_listBox;
  std::vector<VornEngine::ScopedConnection> m_subscriptions;
};

}  // namespace Arbelt::UIControls
