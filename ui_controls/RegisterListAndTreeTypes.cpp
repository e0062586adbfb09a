/*
 * Describes the virtualizing list box and tree view to the reflection registry, together with the
 * enums of the tree data contract and the binding components that connect controls to view models.
 * RegisterListAndTreeTypes is the entry point: it enters the data contract, then the bindings,
 * then the controls and their rows. The functions share no state beyond the module builder passed
 * through them. Several bases used here, such as VirtualizingItemsControl and
 * VirtualizingItemContainer, are entered by RegisterVirtualizingControls, which
 * RegisterUIControlsTypes runs first. The strings are the names by which members are looked up, so
 * they are kept apart from the C++ identifiers.
 */
#include "ui_controls/RegisterListAndTreeTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxBinding.h"
#include "ui_controls/VirtualizingTreeViewBinding.h"
#include "ui_controls/VirtualizingListBoxItem.h"
#include "platform/binding/MemberBinding.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/HierarchicalDataChangedAction.h"
#include "ui_controls/IsActivePropertyBinding.h"
#include "ui_controls/SelectableBinding.h"
#include "ui_controls/SetIsActiveBinding.h"
#include "ui_controls/HierarchicalDataFlags.h"
#include "ui_controls/HierarchicalDataItemFlags.h"
#include "ui_controls/RegisterHierarchicalData.h"
#include "ui_controls/TreeViewExpander.h"
#include "ui_controls/VirtualizingTreeView.h"
#include "ui_controls/VirtualizingTreeViewDropMarker.h"
#include "ui_controls/VirtualizingTreeViewItem.h"

namespace Arbelt::UIControls {

namespace {

constexpr const char* kListAndTreeNamespace = "Arbelt.UIControls";

// Options for the controls and rows that live on a UI rectangle: they name RectTransform as a
// required component. The bindings below are registered without them, so they state no such
// requirement.
VornEngine::EngineTypeOptions ListAndTreeOnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

void RegisterHierarchicalDataTypes(Reflection::ModuleBuilder& module) {
  using F = HierarchicalDataFlags;
  // The trailing true is passed for the two flags enums and left out for
  // HierarchicalDataChangedAction. Default is entered as a named value of its own beside the
  // single capabilities, so it can be found by name like them.
  module.Enum<F>(kListAndTreeNamespace, "HierarchicalDataFlags",
                 {{"None", F::None},
                  {"CanMultiSelect", F::CanMultiSelect},
                  {"CanSelectAll", F::CanSelectAll},
                  {"CanUnselectAll", F::CanUnselectAll},
                  {"CanEdit", F::CanEdit},
                  {"CanRemove", F::CanRemove},
                  {"CanReorder", F::CanReorder},
                  {"CanChangeParent", F::CanChangeParent},
                  {"CanDrag", F::CanDrag},
                  {"Default", F::Default}},
                 true);
  using I = HierarchicalDataItemFlags;
  module.Enum<I>(kListAndTreeNamespace, "HierarchicalDataItemFlags",
                 {{"None", I::None},
                  {"CanSelect", I::CanSelect},
                  {"CanEdit", I::CanEdit},
                  {"CanRemove", I::CanRemove},
                  {"CanChangeParent", I::CanChangeParent},
                  {"CanDrag", I::CanDrag},
                  {"CanBeParent", I::CanBeParent},
                  {"Default", I::Default}},
                 true);
  using A = HierarchicalDataChangedAction;
  // An enumerator added to HierarchicalDataChangedAction has to be added here too, since the table
  // is written by hand and an omitted name is not reported by the compiler.
  module.Enum<A>(kListAndTreeNamespace, "HierarchicalDataChangedAction",
                 {{"Add", A::Add},
                  {"Insert", A::Insert},
                  {"Remove", A::Remove},
                  {"RemoveSelected", A::RemoveSelected},
                  {"SetNextSibling", A::SetNextSibling},
                  {"SetPrevSibling", A::SetPrevSibling},
                  {"ChangeParent", A::ChangeParent},
                  {"Expand", A::Expand},
                  {"Collapse", A::Collapse},
                  {"Select", A::Select},
                  {"Reset", A::Reset},
                  {"DataBindVisible", A::DataBindVisible}});
  // Enters the definition that RegisterHierarchicalData<T> looks up. A data source's own
  // registration therefore has to come after this call, or HierarchicalDataDefinition() throws
  // InvalidOperationException.
  RegisterHierarchicalDataDefinition(module);
}

void RegisterBindingSupport(Reflection::ModuleBuilder& module) {
  // Marked abstract because it serves as a base: the selectable, list box and tree view bindings
  // below name it, and so does DialogBinding in RegisterMenuTypes, which runs after this function.
  module.Component<ControlBinding, ::Binding::MemberBinding>(kListAndTreeNamespace, "ControlBinding").Abstract();
  module.Component<SelectableBinding, ControlBinding>(kListAndTreeNamespace, "SelectableBinding");
  using Active = SetIsActiveBinding;
  // Derives from MemberBinding directly, not from ControlBinding. IsActive is a property, so
  // writing it by name runs SetIsActive, whereas the two name strings are plain fields and are
  // written without any code running.
  module.Component<Active, ::Binding::MemberBinding>(kListAndTreeNamespace, "SetIsActiveBinding")
      .Field("ViewAdapterTypeName", &Active::ViewAdapterTypeName)
      .Field("ViewModelPropertyName", &Active::ViewModelPropertyName)
      .Property("IsActive", &Active::IsActive, &Active::SetIsActive);
  using List = VirtualizingListBoxBinding;
  // Items and selected items each have a view model property name and two adapter names, one per
  // direction: ViewModelToUI for values coming in and UIToViewModel for values going back. The
  // target has a property name but no adapter. The Can... switches are properties here, so setting
  // one through the binding goes through its setter.
  module.Component<List, ControlBinding>(kListAndTreeNamespace, "VirtualizingListBoxBinding")
      .Event("ItemHold", &List::ItemHold)
      .Event("ItemLeftClick", &List::ItemLeftClick)
      .Event("ItemRightClick", &List::ItemRightClick)
      .Event("ItemDoubleLeftClick", &List::ItemDoubleLeftClick)
      .Event("ItemDoubleRightClick", &List::ItemDoubleRightClick)
      .Field("ViewModelItemsPropertyName", &List::ViewModelItemsPropertyName)
      .Field("ItemsViewModelToUIAdapter", &List::ItemsViewModelToUIAdapter)
      .Field("ItemsUIToViewModelAdapter", &List::ItemsUIToViewModelAdapter)
      .Field("ViewModelSelectedItemsPropertyName", &List::ViewModelSelectedItemsPropertyName)
      .Field("SelectedItemsViewModelToUIAdapter", &List::SelectedItemsViewModelToUIAdapter)
      .Field("SelectedItemsUIToViewModelAdapter", &List::SelectedItemsUIToViewModelAdapter)
      .Field("ViewModelTargetPropertyName", &List::ViewModelTargetPropertyName)
      .Property("SelectedItems", &List::SelectedItems, &List::SetSelectedItems)
      .Property("Target", &List::Target, &List::SetTarget)
      .Property("CanSelect", &List::CanSelect, &List::SetCanSelect)
      .Property("CanReorder", &List::CanReorder, &List::SetCanReorder)
      .Property("CanRemove", &List::CanRemove, &List::SetCanRemove)
      .Property("SelectOnPointerUp", &List::SelectOnPointerUp, &List::SetSelectOnPointerUp)
      .Property("CanUnselectAll", &List::CanUnselectAll, &List::SetCanUnselectAll)
      .Property("ScrollSelectedIntoView", &List::ScrollSelectedIntoView, &List::SetScrollSelectedIntoView);
  using TreeBinding = VirtualizingTreeViewBinding;
  // Unlike the list box binding, source items have an adapter name for the UI-to-view-model
  // direction alone. The events cover selection, dragging inside the tree, drags from outside (the
  // External... group), editing and clicks; a handler attached by name depends on the exact
  // string, so changing one breaks stored bindings even when the C++ member keeps its name.
  module.Component<TreeBinding, ControlBinding>(kListAndTreeNamespace, "VirtualizingTreeViewBinding")
      .Event("SelectionChanged", &TreeBinding::SelectionChanged)
      .Event("ItemsBeginDrag", &TreeBinding::ItemsBeginDrag)
      .Event("ItemsDrag", &TreeBinding::ItemsDrag)
      .Event("ItemsSetLastChild", &TreeBinding::ItemsSetLastChild)
      .Event("ItemsSetNextSibling", &TreeBinding::ItemsSetNextSibling)
      .Event("ItemsSetPrevSibling", &TreeBinding::ItemsSetPrevSibling)
      .Event("ItemsCancelDrop", &TreeBinding::ItemsCancelDrop)
      .Event("ItemsBeginDrop", &TreeBinding::ItemsBeginDrop)
      .Event("ItemsDrop", &TreeBinding::ItemsDrop)
      .Event("ItemsEndDrag", &TreeBinding::ItemsEndDrag)
      .Event("ExternalBeginDrag", &TreeBinding::ExternalBeginDrag)
      .Event("ExternalDrag", &TreeBinding::ExternalDrag)
      .Event("ExternalDrop", &TreeBinding::ExternalDrop)
      .Event("ItemsRemoved", &TreeBinding::ItemsRemoved)
      .Event("ItemDragEnter", &TreeBinding::ItemDragEnter)
      .Event("ItemDragExit", &TreeBinding::ItemDragExit)
      .Event("ItemBeginEdit", &TreeBinding::ItemBeginEdit)
      .Event("ItemEndEdit", &TreeBinding::ItemEndEdit)
      .Event("ItemHold", &TreeBinding::ItemHold)
      .Event("ItemLeftClick", &TreeBinding::ItemLeftClick)
      .Event("ItemRightClick", &TreeBinding::ItemRightClick)
      .Event("ItemDoubleLeftClick", &TreeBinding::ItemDoubleLeftClick)
      .Event("ItemDoubleRightClick", &TreeBinding::ItemDoubleRightClick)
      .Event("Hold", &TreeBinding::Hold)
      .Event("LeftClick", &TreeBinding::LeftClick)
      .Event("RightClick", &TreeBinding::RightClick)
      .Field("ViewModelPropertyName", &TreeBinding::ViewModelPropertyName)
      .Field("ViewModelSourceItemsPropertyName", &TreeBinding::ViewModelSourceItemsPropertyName)
      .Field("SourceItemsUIToViewModelAdapter", &TreeBinding::SourceItemsUIToViewModelAdapter)
      .Field("ViewModelTargetPropertyName", &TreeBinding::ViewModelTargetPropertyName)
      .Property("SourceItems", &TreeBinding::SourceItems, &TreeBinding::SetSourceItems)
      .Property("Target", &TreeBinding::Target, &TreeBinding::SetTarget);
  using Property = IsActivePropertyBinding;
  // Adds one field to SetIsActiveBinding. The adapter name, the view model property name and
  // IsActive are entered on that base above and are not repeated here.
  module.Component<Property, Active>(kListAndTreeNamespace, "IsActivePropertyBinding")
      .Field("ViewPropertyName", &Property::ViewPropertyName);
}

}  // namespace

void RegisterListAndTreeTypes(Reflection::ModuleBuilder& module) {
  // Comes first so that the contract's enums and generic definition are in the registry before the
  // bindings and controls are entered.
  RegisterHierarchicalDataTypes(module);
  RegisterBindingSupport(module);
  // The base is the instance for ItemDataBindingArgs, which RegisterVirtualizingControls has
  // already entered. The list box adds no named members of its own; items, selection and the
  // Can... switches are listed on VirtualizingItemsControl.
  module.Component<VirtualizingListBox, VirtualizingItemsControlOf<ItemDataBindingArgs>>(kListAndTreeNamespace,
                                                                                          "VirtualizingListBox", ListAndTreeOnRect());
  module.Component<VirtualizingListBoxItem, VirtualizingItemContainer>(kListAndTreeNamespace, "VirtualizingListBoxItem", ListAndTreeOnRect());
  module.Component<TreeViewExpander, VornEngine::UI::UIBehaviour>(kListAndTreeNamespace, "TreeViewExpander", ListAndTreeOnRect());
  using Tree = VirtualizingTreeView;
  // The tree has its own binding arguments and so needs a separate instance of the control
  // template between VirtualizingItemsControl and the tree. Its registered name uses angle
  // brackets, not the `1[...] form of the ItemDataBindingArgs instance, and a search by name must
  // use this spelling.
  module.Component<Tree::Base, VirtualizingItemsControl>(
      kListAndTreeNamespace, "VirtualizingItemsControl<VirtualizingTreeViewItemDataBindingArgs>", ListAndTreeOnRect());
  module.Component<Tree, Tree::Base>(kListAndTreeNamespace, "VirtualizingTreeView", ListAndTreeOnRect())
      .Field("Indent", &Tree::Indent)
      .Field("CanReparent", &Tree::CanReparent)
      .Field("AutoExpand", &Tree::AutoExpand);
  using Row = VirtualizingTreeViewItem;
  // CanExpand and IsExpanded can be written by name. Indent and HasChildren are given a getter and
  // no setter, so through reflection they can be read but not assigned.
  module.Component<Row, VirtualizingItemContainer>(kListAndTreeNamespace, "VirtualizingTreeViewItem", ListAndTreeOnRect())
      .Property("CanExpand", &Row::CanExpand, &Row::SetCanExpand)
      .Property("IsExpanded", &Row::IsExpanded, &Row::SetIsExpanded)
      .Property("Indent", &Row::Indent)
      .Property("HasChildren", &Row::HasChildren);
  module.Component<VirtualizingTreeViewDropMarker, VirtualizingItemDropMarker>(kListAndTreeNamespace,
                                                                              "VirtualizingTreeViewDropMarker", ListAndTreeOnRect());
}

}  // namespace Arbelt::UIControls
