/*
 * Enters the UI controls' types and their named members in the reflection registry, so that
 * bindings and views can reach them by string. RegisterUIControlsTypes is the single entry point:
 * it guards against repeated calls, has the libraries underneath register their types, opens the
 * module and passes its builder through seven registration functions. Four of them stand here; the
 * dock panel, the list and tree types and the menus have their own. The order matters to a reader
 * adding a type, because base classes are entered by earlier steps than the types that derive from
 * them. The guard flag is the only state kept here between calls.
 */
#include "ui_controls/RegisterUIControlsTypes.h"

#include <utility>

#include "core/RegisterCoreTypes.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "platform/reflection/RegisterReflectionTypes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUITypes.h"
#include "ui_controls/DragAndDropListener.h"
#include "ui_controls/EatPointerEvents.h"
#include "ui_controls/InputProvider.h"
#include "ui_controls/InputProviderAdapter.h"
#include "ui_controls/ItemContainer.h"
#include "ui_controls/ItemDropMarker.h"
#include "ui_controls/ItemsControl.h"
#include "ui_controls/LayoutElementResizer.h"
#include "ui_controls/ListBox.h"
#include "ui_controls/ListBoxItem.h"
#include "ui_controls/MultiToggle.h"
#include "ui_controls/MultiToggleLayer.h"
#include "ui_controls/MultiTogglePanel.h"
#include "ui_controls/MultiselectDropdown.h"
#include "ui_controls/PointerEnterExitListener.h"
#include "ui_controls/ProgressBar.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/RegisterDockPanelTypes.h"
#include "ui_controls/RegisterListAndTreeTypes.h"
#include "ui_controls/RegisterMenuTypes.h"
#include "ui_controls/RowEditField.h"
#include "ui_controls/TransformChildrenChangeListener.h"
#include "ui_controls/TreeView.h"
#include "ui_controls/TreeViewDropMarker.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/TreeViewItem.h"
#include "ui_controls/UIStyle.h"
#include "ui_controls/VirtualizingItemContainer.h"
#include "ui_controls/VirtualizingItemDropMarker.h"
#include "ui_controls/VirtualizingItemsControlInputProvider.h"
#include "ui_controls/VirtualizingItemsControlOf.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {

namespace {

constexpr const char* kControlsNamespace = "Arbelt.UIControls";

// Options for components placed on a UI rectangle, naming RectTransform as a required component. A
// registration that leaves them out states no such requirement, as with UIStyle,
// TransformChildrenChangeListener, RowEditInputField and the input providers.
VornEngine::EngineTypeOptions ControlsOnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

void RegisterSmallControls(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  // Derives from ScriptBehaviour, not UIBehaviour, and takes no rectangle options, so a style can
  // be described for an object without a RectTransform.
  module.Component<UIStyle, VornEngine::ScriptBehaviour>(kControlsNamespace, "UIStyle").Field("Name", &UIStyle::Name);
  module.Component<RectTransformChangeListener, UIBehaviour>(kControlsNamespace, "RectTransformChangeListener", ControlsOnRect())
      .Event("RectTransformChanged", &RectTransformChangeListener::RectTransformChanged);
  // Registered without the rectangle options, unlike RectTransformChangeListener above: watching a
  // transform's children does not depend on having a rectangle.
  module.Component<TransformChildrenChangeListener, UIBehaviour>(kControlsNamespace, "TransformChildrenChangeListener")
      .Event("TransformChildrenChanged", &TransformChildrenChangeListener::TransformChildrenChanged);
  module.Component<PointerEnterExitListener, UIBehaviour>(kControlsNamespace, "PointerEnterExitListener", ControlsOnRect());
  module.Component<DragAndDropListener, UIBehaviour>(kControlsNamespace, "DragAndDropListener", ControlsOnRect());
  module.Component<EatPointerEvents, UIBehaviour>(kControlsNamespace, "EatPointerEvents", ControlsOnRect());
  // The four entries are plain fields, so a new sign or size limit is stored without any resizer
  // code running at that moment. HasMaxSize is separate from MaxSize, so a limit can be described
  // as absent without reserving a special size for it.
  module.Component<LayoutElementResizer, UIBehaviour>(kControlsNamespace, "LayoutElementResizer", ControlsOnRect())
      .Field("XSign", &LayoutElementResizer::XSign)
      .Field("YSign", &LayoutElementResizer::YSign)
      .Field("MaxSize", &LayoutElementResizer::MaxSize)
      .Field("HasMaxSize", &LayoutElementResizer::HasMaxSize);
  module.Component<MultiToggleLayer, UIBehaviour>(kControlsNamespace, "MultiToggleLayer", ControlsOnRect());
  module.Component<MultiTogglePanel, UIBehaviour>(kControlsNamespace, "MultiTogglePanel", ControlsOnRect());
  module.Component<MultiToggle, UIBehaviour>(kControlsNamespace, "MultiToggle", ControlsOnRect());
  module.Component<MultiselectDropdown, UIBehaviour>(kControlsNamespace, "MultiselectDropdown", ControlsOnRect());
  module.Component<ProgressBar, UIBehaviour>(kControlsNamespace, "ProgressBar", ControlsOnRect())
      .Field("Speed", &ProgressBar::Speed)
      .Field("IsInProgress", &ProgressBar::IsInProgress);
  // The m_ prefix is part of the registered names as well, so a lookup by name has to include it.
  module.Component<RowEditInputField, VornEngine::ScriptBehaviour>(kControlsNamespace, "RowEditInputField")
      .Field("m_itemContainer", &RowEditInputField::m_itemContainer)
      .Field("m_inputField", &RowEditInputField::m_inputField);
}

// Both concrete providers name InputProvider as their base, which is why it is entered first. They
// are registered by type alone: no members are listed for lookup by name.
void RegisterInputProviders(Reflection::ModuleBuilder& module) {
  module.Component<InputProvider, VornEngine::ScriptBehaviour>(kControlsNamespace, "InputProvider");
  module.Component<InputProviderAdapter, InputProvider>(kControlsNamespace, "InputProviderAdapter");
  module.Component<VirtualizingItemsControlInputProvider, InputProvider>(kControlsNamespace,
                                                                         "VirtualizingItemsControlInputProvider");
}

// The members bindings and views address by name.
void RegisterItemsControl(Reflection::ClassBuilder<VirtualizingItemsControl> control) {
  using C = VirtualizingItemsControl;
  // Property entries run the control's accessors, while Field entries read and write the member
  // directly. Assigning SelectedIndex by name therefore goes through SetSelectedIndex, but
  // assigning CanEdit just changes the stored value. For Items, the getter returns an empty
  // optional when the control has no list and otherwise a copy, so "no list" and "empty list" stay
  // distinct and editing the returned list leaves the control untouched until it is assigned back.
  // The Items setter passes true as the second argument of SetItems.
  control
      .Property(
          "Items", [](const C& c) { return c.Items() ? std::optional<ItemList>(*c.Items()) : std::nullopt; },
          [](C& c, const std::optional<ItemList>& items) { c.SetItems(items, true); })
      .Property(
          "SelectedItems", [](const C& c) { return c.SelectedItems(); },
          [](C& c, const std::optional<ItemList>& items) { c.SetSelectedItems(items); })
      .Property("SelectedItem", &C::SelectedItem, &C::SetSelectedItem)
      .Property("SelectedIndex", &C::SelectedIndex, &C::SetSelectedIndex)
      .Property("IsFocused", &C::IsFocused, &C::SetIsFocused)
      .Property("ItemsCount", &C::ItemsCount)
      .Property("SelectedItemsCount", &C::SelectedItemsCount)
      .Field("SelectOnPointerUp", &C::SelectOnPointerUp)
      .Field("SelectUsingLeftButtonOnly", &C::SelectUsingLeftButtonOnly)
      .Field("CanUnselectAll", &C::CanUnselectAll)
      .Field("CanSelectAll", &C::CanSelectAll)
      .Field("CanMultiSelect", &C::CanMultiSelect)
      .Field("CanEdit", &C::CanEdit)
      .Field("CanRemove", &C::CanRemove)
      .Field("CanDrag", &C::CanDrag)
      .Field("CanReorder", &C::CanReorder)
      .Field("ExpandChildrenWidth", &C::ExpandChildrenWidth)
      .Field("ExpandChildrenHeight", &C::ExpandChildrenHeight)
      .Event("SelectionChanged", &C::SelectionChanged)
      .Event("ItemsChanged", &C::ItemsChanged)
      .Event("IsFocusedChanged", &C::IsFocusedChanged);
}

void RegisterVirtualizingControls(Reflection::ModuleBuilder& module) {
  // Index and NormalizedIndex are two writable views of the scroll position. ItemsCount and
  // VisibleItemsCount have getters alone, so code working by name can read them but cannot resize
  // the list through them.
  module.Component<VirtualizingScrollRect, VornEngine::UI::ScrollRect>(kControlsNamespace, "VirtualizingScrollRect", ControlsOnRect())
      .Property("Index", &VirtualizingScrollRect::Index, &VirtualizingScrollRect::SetIndex)
      .Property("NormalizedIndex", &VirtualizingScrollRect::NormalizedIndex,
                &VirtualizingScrollRect::SetNormalizedIndex)
      .Property("ItemsCount", &VirtualizingScrollRect::ItemsCount)
      .Property("VisibleItemsCount", &VirtualizingScrollRect::VisibleItemsCount);
  // This is the base of the list box and tree view rows that RegisterListAndTreeTypes enters
  // later. Item is wrapped in lambdas that fix the exact signature: it is written as a
  // Reflection::Value, so one property serves items of different types.
  module
      .Component<VirtualizingItemContainer, VornEngine::UI::UIBehaviour>(kControlsNamespace, "VirtualizingItemContainer",
                                                                         ControlsOnRect())
      .Property("IsEditing", &VirtualizingItemContainer::IsEditing, &VirtualizingItemContainer::SetIsEditing)
      .Property("IsSelected", &VirtualizingItemContainer::IsSelected, &VirtualizingItemContainer::SetIsSelected)
      .Property("CanEdit", &VirtualizingItemContainer::CanEdit, &VirtualizingItemContainer::SetCanEdit)
      .Property("CanDrag", &VirtualizingItemContainer::CanDrag, &VirtualizingItemContainer::SetCanDrag)
      .Property("CanBeParent", &VirtualizingItemContainer::CanBeParent, &VirtualizingItemContainer::SetCanBeParent)
      .Property("CanChangeParent", &VirtualizingItemContainer::CanChangeParent,
                &VirtualizingItemContainer::SetCanChangeParent)
      .Property("CanSelect", &VirtualizingItemContainer::CanSelect, &VirtualizingItemContainer::SetCanSelect)
      .Property(
          "Item", [](const VirtualizingItemContainer& row) { return row.Item(); },
          [](VirtualizingItemContainer& row, const Reflection::Value& item) { row.SetItem(item); });
  // Entered here because VirtualizingTreeViewDropMarker names it as its base when
  // RegisterListAndTreeTypes runs.
  module.Component<VirtualizingItemDropMarker, VornEngine::UI::UIBehaviour>(kControlsNamespace, "VirtualizingItemDropMarker",
                                                                            ControlsOnRect());
  // Component returns the class builder, which is handed straight to RegisterItemsControl. That
  // function takes the builder for VirtualizingItemsControl specifically, so the member list is
  // written once on this base and not on its template instances.
  RegisterItemsControl(module.Component<VirtualizingItemsControl, VornEngine::UI::Selectable>(
      kControlsNamespace, "VirtualizingItemsControl", ControlsOnRect()));
  // A template instance needs a name that tells its argument apart: `1 gives the number of type
  // arguments and the brackets name it, as in .NET type names. VirtualizingListBox uses this
  // instance as its base.
  module.Component<VirtualizingItemsControlOf<ItemDataBindingArgs>, VirtualizingItemsControl>(
      kControlsNamespace, "VirtualizingItemsControl`1[ItemDataBindingArgs]", ControlsOnRect());
}

void RegisterSimpleControls(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  // CanDrag, CanEdit and CanDrop are fields here, whereas VirtualizingItemContainer has its
  // switches as properties. Only IsEditing runs a setter when it is assigned by name.
  module.Component<ItemContainer, UIBehaviour>(kControlsNamespace, "ItemContainer", ControlsOnRect())
      .Field("CanDrag", &ItemContainer::CanDrag)
      .Field("CanEdit", &ItemContainer::CanEdit)
      .Field("CanDrop", &ItemContainer::CanDrop)
      .Property("IsEditing", &ItemContainer::IsEditing, &ItemContainer::SetIsEditing);
  module.Component<ListBoxItem, ItemContainer>(kControlsNamespace, "ListBoxItem", ControlsOnRect());
  module.Component<TreeViewItem, ItemContainer>(kControlsNamespace, "TreeViewItem", ControlsOnRect());
  // IsOn and CanExpand are properties, so changing either by name goes through the expander's own
  // setter.
  module.Component<TreeViewExpander, UIBehaviour>(kControlsNamespace, "TreeViewExpander", ControlsOnRect())
      .Property("IsOn", &TreeViewExpander::IsOn, &TreeViewExpander::SetIsOn)
      .Property("CanExpand", &TreeViewExpander::CanExpand, &TreeViewExpander::SetCanExpand);
  module.Component<ItemDropMarker, UIBehaviour>(kControlsNamespace, "ItemDropMarker", ControlsOnRect());
  module.Component<TreeViewDropMarker, ItemDropMarker>(kControlsNamespace, "TreeViewDropMarker", ControlsOnRect());
  // The base of the non-virtualizing controls is a UIBehaviour, while its virtualizing counterpart
  // is a Selectable. The list properties accept an optional, which lets a caller pass no list at
  // all as well as an empty one. The lambdas fix the parameter type, and the Items setter calls
  // SetItems with the list alone, without the second argument used for the virtualizing control.
  module.Component<ItemsControl, UIBehaviour>(kControlsNamespace, "ItemsControl", ControlsOnRect())
      .Property("SelectedIndex", &ItemsControl::SelectedIndex, &ItemsControl::SetSelectedIndex)
      .Property("SelectedItem", &ItemsControl::SelectedItem, &ItemsControl::SetSelectedItem)
      .Property(
          "SelectedItems", [](const ItemsControl& c) { return c.SelectedItems(); },
          [](ItemsControl& c, const std::optional<ItemList>& items) { c.SetSelectedItems(items); })
      .Property(
          "Items", [](const ItemsControl& c) { return c.Items(); },
          [](ItemsControl& c, const std::optional<ItemList>& items) { c.SetItems(items); })
      .Field("CanDrag", &ItemsControl::CanDrag)
      .Field("CanReorder", &ItemsControl::CanReorder)
      .Field("CanEdit", &ItemsControl::CanEdit)
      .Field("CanUnselectAll", &ItemsControl::CanUnselectAll);
  // ListBox hangs below this instance and TreeView below the TreeViewItemDataBindingArgs one. The
  // two share ItemsControl and its members but differ in the arguments used for data binding.
  module.Component<ItemsControlOf<ItemDataBindingArgs>, ItemsControl>(kControlsNamespace, "ItemsControl`1[ItemDataBindingArgs]",
                                                                      ControlsOnRect());
  module.Component<ListBox, ItemsControlOf<ItemDataBindingArgs>>(kControlsNamespace, "ListBox", ControlsOnRect());
  module.Component<ItemsControlOf<TreeViewItemDataBindingArgs>, ItemsControl>(
      kControlsNamespace, "ItemsControl`1[TreeViewItemDataBindingArgs]", ControlsOnRect());
  // Adds three fields to what ItemsControl already offers; being fields, a new Indent or
  // AutoExpand value is stored without a setter running.
  module.Component<TreeView, ItemsControlOf<TreeViewItemDataBindingArgs>>(kControlsNamespace, "TreeView", ControlsOnRect())
      .Field("Indent", &TreeView::Indent)
      .Field("CanReparent", &TreeView::CanReparent)
      .Field("AutoExpand", &TreeView::AutoExpand);
}

}  // namespace

// Can be called from several places, as calls after the first do nothing. Code that registers its
// own tree data types has to call it beforehand, because HierarchicalDataDefinition() throws until
// the generic definition has been entered.
void RegisterUIControlsTypes() {
  static bool registered = false;
  // std::exchange returns the old value and stores true in one step. The first call gets false and
  // goes on; the second gets true and returns. The flag is set before any work is done, so a
  // nested call made during registration returns at once instead of recursing, and it stays set
  // even if a later step throws.
  if (std::exchange(registered, true)) return;
  // The libraries underneath come first, since the types below build on theirs: ScriptBehaviour
  // from the engine, Attribute from reflection, UIBehaviour and Selectable from the UI library and
  // MemberBinding from binding.
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterReflectionTypes();
  VornEngine::UI::RegisterUITypes();
  Binding::RegisterBindingTypes();
  Arbelt::QvCommon::RegisterCoreTypes();
  // One builder is shared by the seven calls below, which take it by reference, so their types end
  // up in the same module. It is opened after the other libraries have registered.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.UIControls");
  RegisterSmallControls(module);
  RegisterInputProviders(module);
  // Has to stay ahead of RegisterListAndTreeTypes, whose list box, rows, tree base and drop marker
  // derive from types entered here.
  RegisterVirtualizingControls(module);
  RegisterSimpleControls(module);
  RegisterDockPanelTypes(module);
  // Enters ControlBinding, the base of DialogBinding, and therefore precedes RegisterMenuTypes.
  RegisterListAndTreeTypes(module);
  RegisterMenuTypes(module);
}

}  // namespace Arbelt::UIControls
