#pragma once
// The generic layer of the simple list family: rows are bound through a TDataBindingArgs record, whose switches
// the row takes, and rows entering or leaving edit mode are reported with such a record.

#include <type_traits>

#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemDataBindingArgs.h"
#include "ui_controls/ItemsControl.h"

namespace Arbelt::UIControls {

template <class TDataBindingArgs>
class ItemsControlOf : public ItemsControl {
  static_assert(std::is_base_of_v<ItemDataBindingArgs, TDataBindingArgs>,
                "bind records derive from ItemDataBindingArgs");

 public:
  ItemEvent<TDataBindingArgs> ItemDataBinding;
  ItemEvent<TDataBindingArgs> ItemBeginEdit;
  ItemEvent<TDataBindingArgs> ItemEndEdit;

 protected:
  void DataBindItem(const Reflection::Value& item, ItemContainer& row) override {
    ItemsControl::DataBindItem(item, row);
    TDataBindingArgs args = ArgsFor(row);
    ItemDataBinding.Raise(this, args);
    row.CanEdit = args.CanEdit();
    row.CanDrag = args.CanDrag();
    row.CanDrop = args.CanBeParent();
    AfterBinding(row, args);
  }

  // What a derived control takes from the record besides the three switches.
  virtual void AfterBinding(ItemContainer&, const TDataBindingArgs&) {}

  void OnItemBeginEdit(VornEngine::Object* sender) override { RaiseEdit(sender, ItemBeginEdit); }
  void OnItemEndEdit(VornEngine::Object* sender) override { RaiseEdit(sender, ItemEndEdit); }

 private:
  void RaiseEdit(VornEngine::Object* sender, ItemEvent<TDataBindingArgs>& event) {
    const auto* row = dynamic_cast<const ItemContainer*>(sender);
    if (!row || !CanHandleEvent(sender) || !event.HasSubscribers()) return;
    TDataBindingArgs args = ArgsFor(*row);
    event.Raise(this, args);
  }

  static TDataBindingArgs ArgsFor(const ItemContainer& row) {
    TDataBindingArgs args;
    args.Item = row.Item;
    args.ItemPresenter = row.ItemPresenterObject();
    args.EditorPresenter = row.EditorPresenterObject();
    return args;
  }
};

}  // namespace Arbelt::UIControls
