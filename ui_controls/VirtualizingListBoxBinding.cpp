/*
 * Carries values between a list box and the view model. Connect first pushes the options to the
 * box, then subscribes to its notices, then starts the syncs; Disconnect takes this down again and
 * forgets the box. View-model items go straight to the box's own property, while the selection and
 * the target are stored here and act as the view ends of their syncs, so they are assigned before
 * SyncFromView is called. Setters called without a box still store their value.
 */
#include "ui_controls/VirtualizingListBoxBinding.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/PresenterTemplates.h"
#include "ui_controls/SequenceItems.h"
#include "ui_controls/VirtualizingListBox.h"

namespace Arbelt::UIControls {

using Reflection::Value;
using VornEngine::Object;

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The lambda takes unsigned
// char because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// Copies events, names, adapters and options. The selection, target, syncs, subscriptions and box
// reference stay those of this object, as they belong to its own connection. Options are written
// to the fields directly, so a box connected already does not hear of them here.
VirtualizingListBoxBinding& VirtualizingListBoxBinding::operator=(const VirtualizingListBoxBinding& other) {
  ControlBinding::operator=(other);
  ItemHold = other.ItemHold;
  ItemLeftClick = other.ItemLeftClick;
  ItemRightClick = other.ItemRightClick;
  ItemDoubleLeftClick = other.ItemDoubleLeftClick;
  ItemDoubleRightClick = other.ItemDoubleRightClick;
  ViewModelItemsPropertyName = other.ViewModelItemsPropertyName;
  ItemsViewModelToUIAdapter = other.ItemsViewModelToUIAdapter;
  ItemsUIToViewModelAdapter = other.ItemsUIToViewModelAdapter;
  ViewModelSelectedItemsPropertyName = other.ViewModelSelectedItemsPropertyName;
  SelectedItemsViewModelToUIAdapter = other.SelectedItemsViewModelToUIAdapter;
  SelectedItemsUIToViewModelAdapter = other.SelectedItemsUIToViewModelAdapter;
  ViewModelTargetPropertyName = other.ViewModelTargetPropertyName;
  m_canSelect = other.m_canSelect;
  m_canReorder = other.m_canReorder;
  m_canRemove = other.m_canRemove;
  m_selectOnPointerUp = other.m_selectOnPointerUp;
  m_canUnselectAll = other.m_canUnselectAll;
  m_scrollSelectedIntoView = other.m_scrollSelectedIntoView;
  return *this;
}

// ---- Connection ----

void VirtualizingListBoxBinding::Connect() {
  ControlBinding::Connect();
  VirtualizingListBox* box = GetComponent<VirtualizingListBox>();
  m_listBox = box;
  // Without a list box neither a subscription nor a sync is set up, and the setters then just
  // store their values.
  if (!box) return;
  box->CanDrag = m_canReorder;
  box->CanReorder = m_canReorder;
  box->CanRemove = m_canRemove;
  // This binding allows one selected item at a time, so both ways of selecting several are
  // switched off.
  box->CanSelectAll = false;
  box->CanMultiSelect = false;
  box->SelectOnPointerUp = m_selectOnPointerUp;
  box->CanUnselectAll = m_canUnselectAll;
  using Self = VirtualizingListBoxBinding;
  using Control = VirtualizingItemsControl;
  // The subscriptions come before the first sync, so rows bound while the items arrive already
  // pass through OnItemDataBinding. The vector owns the connections until Disconnect clears it.
  m_subscriptions.emplace_back(box->ItemsChanged.Subscribe(Control::Notice::Handler::Bind(this, &Self::OnItemsChanged)));
  m_subscriptions.emplace_back(box->ItemDataBinding.Subscribe(
      Control::ItemEvent<ItemDataBindingArgs>::Handler::Bind(this, &Self::OnItemDataBinding)));
  m_subscriptions.emplace_back(box->SelectionChanged.Subscribe(
      Control::ItemEvent<SelectionChangedArgs>::Handler::Bind(this, &Self::OnSelectionChanged)));
  m_subscriptions.emplace_back(
      box->ItemsRemoved.Subscribe(Control::ItemEvent<ItemsRemovedArgs>::Handler::Bind(this, &Self::OnItemsRemoved)));
  m_subscriptions.emplace_back(box->ItemHold.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemHold)));
  m_subscriptions.emplace_back(box->ItemClick.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemClick)));
  m_subscriptions.emplace_back(
      box->ItemDoubleClick.Subscribe(Control::ItemEvent<ItemArgs>::Handler::Bind(this, &Self::OnItemDoubleClick)));

  // The view end is the box's own Items property; the other two syncs use properties of this
  // binding instead.
  m_itemsSync.Start(MakeViewModelEndPoint(ViewModelItemsPropertyName, ItemsUIToViewModelAdapter, nullptr),
                    ::Binding::PropertyEndPoint(Value(box), "Items", MakeAdapter(ItemsViewModelToUIAdapter), nullptr,
                                                ::Binding::EndPointKind::View, this));
  // Items go in before the selection: SetSelectedItems may scroll to the selected item, and
  // ScrollIntoView throws for an item that the list does not hold.
  m_itemsSync.SyncFromViewModel();
  if (!IsBlank(ViewModelSelectedItemsPropertyName)) {
    m_selectedItemsSync.Start(
        MakeViewModelEndPoint(ViewModelSelectedItemsPropertyName, SelectedItemsUIToViewModelAdapter, nullptr),
        ::Binding::PropertyEndPoint(Value(this), "SelectedItems", MakeAdapter(SelectedItemsViewModelToUIAdapter),
                                    nullptr, ::Binding::EndPointKind::View, this));
    m_selectedItemsSync.SyncFromViewModel();
  }
  // No first read from the view model follows, because the target originates here and is written
  // out by SetTarget.
  if (!ViewModelTargetPropertyName.empty()) {
    m_targetSync.Start(MakeViewModelEndPoint(ViewModelTargetPropertyName, "", nullptr),
                       ::Binding::PropertyEndPoint(Value(this), "Target", nullptr, nullptr,
                                                   ::Binding::EndPointKind::View, this),
                       false);
  }
}

void VirtualizingListBoxBinding::Disconnect() {
  ControlBinding::Disconnect();
  m_itemsSync.Dispose();
  m_selectedItemsSync.Dispose();
  m_targetSync.Dispose();
  m_subscriptions.clear();
  // From here on the option setters and SetSelectedItems find no box and stop after storing.
  m_listBox = nullptr;
}

// ---- Bound values ----

void VirtualizingListBoxBinding::SetSelectedItems(Items items) {
  // Compares references, not contents: an equal but separate sequence passes, while the same
  // sequence changed in place does not. A selection that TakeSelection stored and that comes back
  // as the same reference also stops here.
  if (items == m_selectedItems) return;
  m_selectedItems = std::move(items);
  VirtualizingListBox* box = m_listBox.Get();
  if (!box) return;
  box->SetSelectedItems(ToItemList(m_selectedItems));
  const Value selected = box->SelectedItem();
  // A selected item already in view leaves the scroll position alone, and an empty selection has
  // nothing to scroll to.
  if (m_scrollSelectedIntoView && !selected.IsEmpty() && !box->IsInViewport(selected)) box->ScrollIntoView(selected);
}

void VirtualizingListBoxBinding::SetTarget(const Value& target) {
  // Two empty targets count as equal without comparing their values. Repeating the current target
  // writes nothing to the view model.
  if (target.IsEmpty() ? m_target.IsEmpty() : target == m_target) return;
  m_target = target;
  m_targetSync.SyncFromView();
}

// Assigns the field directly instead of using SetSelectedItems, which would send the user's
// selection back to the box. Without a box or a selection the stored value becomes null, and that
// is written out too.
void VirtualizingListBoxBinding::TakeSelection() {
  const VirtualizingListBox* box = m_listBox.Get();
  m_selectedItems = box && box->SelectedItems() ? ::Binding::Sequence::Of(*box->SelectedItems()) : nullptr;
  m_selectedItemsSync.SyncFromView();
}

// ---- Options ----

void VirtualizingListBoxBinding::SetCanReorder(bool value) {
  if (value == m_canReorder) return;
  m_canReorder = value;
  if (VirtualizingListBox* box = m_listBox.Get()) box->CanDrag = value;
}

void VirtualizingListBoxBinding::SetCanRemove(bool value) {
  if (value == m_canRemove) return;
  m_canRemove = value;
  if (VirtualizingListBox* box = m_listBox.Get()) box->CanRemove = value;
}

void VirtualizingListBoxBinding::SetSelectOnPointerUp(bool value) {
  if (value == m_selectOnPointerUp) return;
  m_selectOnPointerUp = value;
  if (VirtualizingListBox* box = m_listBox.Get()) box->SelectOnPointerUp = value;
}

void VirtualizingListBoxBinding::SetCanUnselectAll(bool value) {
  if (value == m_canUnselectAll) return;
  m_canUnselectAll = value;
  if (VirtualizingListBox* box = m_listBox.Get()) box->CanUnselectAll = value;
}

// ---- List box notices ----

void VirtualizingListBoxBinding::OnItemsChanged(Object*) { m_itemsSync.SyncFromView(); }

// Options are read each time a row is bound, so a changed CanSelect reaches a row at its next
// binding.
void VirtualizingListBoxBinding::OnItemDataBinding(Object*, ItemDataBindingArgs& args) {
  args.SetCanDrag(m_canReorder);
  args.SetCanSelect(m_canSelect);
  InitPresenterTemplates(args.ItemPresenter.Get(), args.EditorPresenter.Get(), args.Item);
}

void VirtualizingListBoxBinding::OnSelectionChanged(Object*, SelectionChangedArgs&) { TakeSelection(); }
// A removed item may have been selected, so the selection is read again.
void VirtualizingListBoxBinding::OnItemsRemoved(Object*, ItemsRemovedArgs&) { TakeSelection(); }

// The order matters: SetTarget asks the sync to write the item out before the handlers run, as the
// event itself carries no argument. Clearing it afterwards makes a second click on the same item a
// change again, so SetTarget does not skip it. An empty item list still raises the event, with an
// empty target.
void VirtualizingListBoxBinding::RaiseFor(const ItemArgs& args, VornEngine::UI::VornEvent<>& event) {
  SetTarget(args.Items.empty() ? Value() : args.Items.front());
  event.Invoke();
  SetTarget(Value());
}

void VirtualizingListBoxBinding::OnItemHold(Object*, ItemArgs& args) {
  // Holds without pointer data, or from a pointer with another id, raise nothing.
  if (args.PointerEventData && args.PointerEventData->PointerId() == 0) RaiseFor(args, ItemHold);
}

void VirtualizingListBoxBinding::OnItemClick(Object*, ItemArgs& args) {
  using Button = VornEngine::UI::PointerEventData::InputButton;
  // Both checks below read the button, so an event without pointer data is dropped first. Buttons
  // other than left and right raise nothing.
  if (!args.PointerEventData) return;
  if (args.PointerEventData->Button() == Button::Left) RaiseFor(args, ItemLeftClick);
  if (args.PointerEventData->Button() == Button::Right) RaiseFor(args, ItemRightClick);
}

void VirtualizingListBoxBinding::OnItemDoubleClick(Object*, ItemArgs& args) {
  using Button = VornEngine::UI::PointerEventData::InputButton;
  if (!args.PointerEventData) return;
  if (args.PointerEventData->Button() == Button::Left) RaiseFor(args, ItemDoubleLeftClick);
  if (args.PointerEventData->Button() == Button::Right) RaiseFor(args, ItemDoubleRightClick);
}

}  // namespace Arbelt::UIControls
