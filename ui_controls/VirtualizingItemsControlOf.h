/*
 * Each bind builds a short-lived record from the row, lets handlers adjust it, then copies its
 * switches back to the row and shows the presenter that fits the edit state. It extends the base
 * control by overriding its bind and edit hooks. The edit hooks ignore senders that are not rows
 * or that CanHandleEvent rejects. No state is kept here besides the event subscriptions, so
 * handlers must not hold on to a record after the call.
 */
#pragma once
// The generic layer of the virtualizing items control: rows are bound through a TDataBindingArgs record
// (ItemDataBindingArgs or a record derived from it), which ItemDataBinding handlers fill and whose switches the
// row takes, and rows of this control entering or leaving edit mode are reported with such a record.

#include <type_traits>

#include "ui_controls/ItemDataBindingArgs.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemsControl.h"

namespace Arbelt::UIControls {

template <class TDataBindingArgs>
class VirtualizingItemsControlOf : public VirtualizingItemsControl {
  // The record must also be default-constructible, since ArgsFor starts from an empty one.
  static_assert(std::is_base_of_v<ItemDataBindingArgs, TDataBindingArgs>,
                "bind records derive from ItemDataBindingArgs");

 public:
  ItemEvent<TDataBindingArgs> ItemDataBinding;
  ItemEvent<TDataBindingArgs> ItemBeginEdit;
  ItemEvent<TDataBindingArgs> ItemEndEdit;

  using VirtualizingItemsControl::DataBindItem;

 protected:
  // DataBindItem calls this for every non-empty item, subscribers or not, so an override can fill
  // the record itself.
  virtual void RaiseItemDataBinding(TDataBindingArgs& args) {
    if (ItemDataBinding.HasSubscribers()) ItemDataBinding.Raise(this, args);
  }

  void DataBindItem(const Reflection::Value& item, VirtualizingItemContainer* row) override {
    VirtualizingItemsControl::DataBindItem(item, row);
    TDataBindingArgs args = ArgsFor(*row);
    args.Item = item;
    // Clearing before the handlers run keeps it from undoing what they set up.
    row->Clear();
    if (item.IsEmpty()) {
      row->SetCanEdit(false);
      row->SetCanDrag(false);
      row->SetCanBeParent(false);
      row->SetCanChangeParent(false);
      row->SetCanSelect(false);
    } else {
      RaiseItemDataBinding(args);
      // Copied after the handlers, so the record decides: a switch that a handler sets directly on
      // the row is overwritten here.
      row->SetCanEdit(args.CanEdit());
      row->SetCanDrag(args.CanDrag());
      row->SetCanBeParent(args.CanBeParent());
      row->SetCanChangeParent(args.CanChangeParent());
      row->SetCanSelect(args.CanSelect());
    }
    VornEngine::SceneObject* itemPresenter = row->ItemPresenterObject();
    VornEngine::SceneObject* editorPresenter = row->EditorPresenterObject();
    // A single object serving both roles stays active. Without this exit, the two calls below
    // would switch it on and then off while the row is being edited.
    if (itemPresenter == editorPresenter) {
      if (itemPresenter) itemPresenter->SetActive(true);
      return;
    }
    const bool hasItem = !item.IsEmpty();
    // At most one presenter is active, and neither is for an empty item.
    if (editorPresenter) editorPresenter->SetActive(hasItem && row->IsEditing());
    if (itemPresenter) itemPresenter->SetActive(hasItem && !row->IsEditing());
  }

  void OnItemBeginEdit(VornEngine::Object* sender) override {
    const auto* row = dynamic_cast<const VirtualizingItemContainer*>(sender);
    if (!row || !CanHandleEvent(sender) || !ItemBeginEdit.HasSubscribers()) return;
    TDataBindingArgs args = ArgsFor(*row);
    ItemBeginEdit.Raise(this, args);
  }

  void OnItemEndEdit(VornEngine::Object* sender) override {
    const auto* row = dynamic_cast<const VirtualizingItemContainer*>(sender);
    if (!row || !CanHandleEvent(sender)) return;
    // Only the event depends on subscribers; the base handling below must run either way, and it
    // runs after the handlers.
    if (ItemEndEdit.HasSubscribers()) {
      TDataBindingArgs args = ArgsFor(*row);
      ItemEndEdit.Raise(this, args);
    }
    VirtualizingItemsControl::OnItemEndEdit(sender);
  }

 private:
  static TDataBindingArgs ArgsFor(const VirtualizingItemContainer& row) {
    TDataBindingArgs args;
    args.Item = row.Item();
    args.ItemPresenter = row.ItemPresenterObject();
    args.EditorPresenter = row.EditorPresenterObject();
    return args;
  }
};

}  // namespace Arbelt::UIControls
