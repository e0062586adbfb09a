/*
 * Describes the view models, views, value adapters and layout models to the type registry. One
 * public function does the work: it starts the libraries whose types are needed here, opens the
 * "Arbelt.DaRevadi" module once and hands that builder to the local helpers and to registration
 * functions from other headers. Each entry ties a C++ type to a registered name given as text,
 * then adds its base, interfaces, attributes and members. A type that serves as a base is entered
 * before the types in this code that derive from it, and new entries should keep to that order.
 */
#include "view_models/RegisterViewModelsTypes.h"

#include <memory>
#include <utility>

#include "animation/RegisterAnimationTypes.h"
#include "editor_shell/RegisterEditorShellTypes.h"
#include "inspector/RegisterInspectorTypes.h"
#include "platform/binding/AdapterAttribute.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/IAdapter.h"
#include "platform/binding/RegisterBindingTypes.h"
#include "platform/reflection/ModuleBuilder.h"
#include "project_store/ImportStatus.h"
#include "platform/ui/OptionData.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/RegisterUIControlsTypes.h"
#include "view_models/ActivateInputFieldOnBeginEdit.h"
#include "view_models/AnimationSelectPropertiesView.h"
#include "view_models/AnimationViewBinding.h"
#include "view_models/AnimationViewModel.h"
#include "view_models/BaseLayoutStorageModel.h"
#include "view_models/BoolToImageAlphaConverter.h"
#include "view_models/ContextMenuEventArgs.h"
#include "view_models/ContextMenuView.h"
#include "view_models/DelayedTextUpdater.h"
#include "view_models/GroupingModel.h"
#include "view_models/ImporterModel.h"
#include "view_models/IListOfStringToListOfVesk_DropdownOptionData.h"
#include "view_models/HierarchicalDataView.h"
#include "view_models/HierarchyView.h"
#include "view_models/HierarchyViewModel.h"
#include "view_models/IsActiveProperty.h"
#include "view_models/MenuItemInfoToMenuItemViewModelAdapter.h"
#include "view_models/MenuItemViewModel.h"
#include "view_models/MenuItemViewModelToMenuItemInfoAdapter.h"
#include "view_models/PlacementModel.h"
#include "view_models/ProjectFileImporterAsync.h"
#include "view_models/PlayerPrefsLayoutStorageModel.h"
#include "view_models/ProjectFolderView.h"
#include "view_models/ProjectFolderViewModel.h"
#include "view_models/ProjectItemAdapterOptions.h"
#include "view_models/ProjectItemAdapters.h"
#include "view_models/ProjectItemIconSelector.h"
#include "view_models/ProjectTreeViewModel.h"
#include "view_models/ProjectView.h"
#include "view_models/ProjectViewModel.h"
#include "view_models/RegisterEditorWindowTypes.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"
#include "view_models/RegisterProceduralUITypes.h"
#include "view_models/SceneView.h"
#include "view_models/SceneViewModel.h"
#include "view_models/SelectInputFieldOnStart.h"
#include "view_models/View.h"
#include "view_models/ViewBinding.h"
#include "view_models/ViewInput.h"
#include "view_models/ViewModel.h"
#include "view_models/base/RegisterViewModelsBaseTypes.h"

namespace Arbelt::DaRevadi::ViewModels {

namespace {

// Enters the menu item data, the view that shows the menu and the adapters between the two menu
// item list types. No entry here derives from a view or view-model base of this module, so its
// place in the calling order is not tied to them.
void RegisterContextMenuTypes(Reflection::ModuleBuilder& module) {
  constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
  // The leading :: on Binding is needed. Inside Arbelt::DaRevadi an unqualified Binding would find
  // Arbelt::DaRevadi::Binding, which holds the adapters and ViewBinding, instead of the global
  // binding library. Text, Icon and Command go through getters and setters, while TypeIndex and
  // Path are entered as plain fields, so a write to those two runs no setter.
  module.Class<MenuItemViewModel>(kViewModels, "MenuItemViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Field("TypeIndex", &MenuItemViewModel::TypeIndex)
      .Field("Path", &MenuItemViewModel::Path)
      .Property("Text", &MenuItemViewModel::Text, &MenuItemViewModel::SetText)
      .Property("Icon", &MenuItemViewModel::Icon, &MenuItemViewModel::SetIcon)
      .Property("Command", &MenuItemViewModel::Command, &MenuItemViewModel::SetCommand);
  // The dotted name of a nested type is written by hand. Renaming the C++ type leaves the
  // registered name as it is, so the two have to be changed together.
  module.Class<MenuItemViewModel::ValidationArgs>(kViewModels, "MenuItemViewModel.ValidationArgs")
      .Field("IsValid", &MenuItemViewModel::ValidationArgs::IsValid);
  // Entered by name alone, with no base, attribute or member, so a lookup finds the type but none
  // of its contents.
  module.Class<ContextMenuEventArgs>(kViewModels, "ContextMenuEventArgs");
  using Views::ContextMenuView;
  // This view carries the bindable attribute itself, which the entry for View does not.
  // IsOpenedChanged stands beside IsOpened so that a binding has something to listen to when the
  // menu opens or closes on the view's side.
  module.Component<ContextMenuView, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Views", "ContextMenuView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("IsOpenedChanged", &ContextMenuView::IsOpenedChanged)
      .Property("MenuItems", &ContextMenuView::MenuItems, &ContextMenuView::SetMenuItems)
      .Property("IsOpened", &ContextMenuView::IsOpened, &ContextMenuView::SetIsOpened);
  constexpr const char* kAdapters = "Arbelt.DaRevadi.Binding.Adapters";
  using namespace ::Arbelt::DaRevadi::Binding::Adapters;
  // The attribute takes the source type first and the target second. This entry covers
  // MenuItemViewModelList to UIControls::MenuItemList, and a binding that also writes back needs
  // the entry after it.
  module.Class<MenuItemViewModelToMenuItemInfoAdapter>(kAdapters, "MenuItemViewModelToMenuItemInfoAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(MenuItemViewModelList), typeid(UIControls::MenuItemList)));
  // The same two types with their places swapped. If both entries gave them in one order, that
  // direction would have two adapters and the other none.
  module.Class<MenuItemInfoToMenuItemViewModelAdapter>(kAdapters, "MenuItemInfoToMenuItemViewModelAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(UIControls::MenuItemList), typeid(MenuItemViewModelList)));
}

// Apart from the shell's Hierarchy window, "Arbelt.DaRevadi.HierarchyView".
void RegisterHierarchyTypes(Reflection::ModuleBuilder& module) {
  using Item = HierarchyViewModel::Item;
  // Enters the base instantiation for this item type before HierarchyViewModel names it as its
  // base. The project types make the same call for their own item type.
  RegisterHierarchicalDataViewModel<Item>(module);
  constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
  // Only FilterText is listed, because the hooks and drag properties are already entered on
  // ViewModel.
  module.Component<HierarchyViewModel, HierarchicalDataViewModel<Item>>(kViewModels, "HierarchyViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("FilterText", &HierarchyViewModel::FilterText, &HierarchyViewModel::SetFilterText);
  using Row = HierarchyViewModel::ExposeToEditorViewModel;
  // These are plain fields, so a write through the registry goes straight into the row and runs no
  // code of the class.
  module.Class<Row>(kViewModels, "HierarchyViewModel.ExposeToEditorViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Field("ActiveInHierarchy", &Row::ActiveInHierarchy)
      .Field("ActiveSelf", &Row::ActiveSelf)
      .Field("Name", &Row::Name);
  using Views::HierarchyView;
  // Needs HierarchicalDataView to be entered already, which RegisterViewModelsTypes does before it
  // calls this helper. The two colours go through setters, while m_activeSelfToColorOptions is a
  // field registered under its member name.
  module.Component<HierarchyView, Views::HierarchicalDataView>("Arbelt.DaRevadi.Views", "HierarchyView")
      .Field("m_activeSelfToColorOptions", &HierarchyView::m_activeSelfToColorOptions)
      .Property("EnabledItemColor", &HierarchyView::EnabledItemColor, &HierarchyView::SetEnabledItemColor)
      .Property("DisabledItemColor", &HierarchyView::DisabledItemColor, &HierarchyView::SetDisabledItemColor);
  constexpr const char* kAdapters = "Arbelt.DaRevadi.Binding.Adapters";
  using namespace ::Arbelt::DaRevadi::Binding::Adapters;
  // Naming ::Binding::Sequence as the base ties this type to the one that the adapter below gives
  // as its source.
  module.Class<ExposeToEditorSequence>(kAdapters, "ExposeToEditorSequence").Base<::Binding::Sequence>();
  // The target is a vector of raw pointers, so the vector does not own the objects in it and they
  // have to outlive its use.
  module.Class<IEnumerableToIEnumerableOfExposeToEditorAdapter>(kAdapters, "IEnumerableToIEnumerableOfExposeToEditorAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(::Binding::Sequence),
                                                               typeid(std::vector<QvCommon::ExposeToEditor*>)));
}

// Enters the project window's view models and views first, then the adapters and the icon
// component that work on single project items. It relies on ViewModel, View and
// HierarchicalDataView being in the module already.
void RegisterProjectTypes(Reflection::ModuleBuilder& module) {
  using Item = std::shared_ptr<QvSL::ProjectItem>;
  // One call serves both ProjectTreeViewModel and ProjectFolderViewModel, since they share this
  // instantiation as their base. The item type is a shared pointer, so an item stays alive for as
  // long as something holds a copy of it.
  RegisterHierarchicalDataViewModel<Item>(module);
  // The interface comes from Models although the class belongs to ViewModels, so code can depend
  // on the tree through IProjectTreeModel without naming this class. The folder view model below
  // is entered the same way with its own interface.
  module.Component<ProjectTreeViewModel, HierarchicalDataViewModel<Item>>("Arbelt.DaRevadi.ViewModels",
                                                                          "ProjectTreeViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Implements<Models::IProjectTreeModel>();
  module.Component<ProjectFolderViewModel, HierarchicalDataViewModel<Item>>("Arbelt.DaRevadi.ViewModels",
                                                                            "ProjectFolderViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Implements<Models::IProjectFolderViewModel>();
  // Apart from the shell's window, "Arbelt.DaRevadi.ProjectFolderView".
  module.Component<Views::ProjectFolderView, Views::HierarchicalDataView>("Arbelt.DaRevadi.Views", "ProjectFolderView");
  // FilterText can be read and written. ProjectTree and ProjectFolder are given a getter only, so
  // a binding can read them but cannot put another object in their place.
  module.Component<ProjectViewModel, ViewModel>("Arbelt.DaRevadi.ViewModels", "ProjectViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("FilterText", &ProjectViewModel::FilterText, &ProjectViewModel::SetFilterText)
      .Property("ProjectTree", &ProjectViewModel::ProjectTree)
      .Property("ProjectFolder", &ProjectViewModel::ProjectFolder);
  // Apart from the shell's window, "Arbelt.DaRevadi.ProjectView".
  module.Component<Views::ProjectView, Views::View>("Arbelt.DaRevadi.Views", "ProjectView");
  constexpr const char* kAdapters = "Arbelt.DaRevadi.Binding.Adapters";
  using namespace ::Arbelt::DaRevadi::Binding::Adapters;
  // This component has a folder and a scene icon, while ProjectItemIconSelector below has a folder
  // and an asset icon, so the two sets of fields are not interchangeable.
  module.Component<ProjectItemAdapterOptions, ::Binding::AdapterOptions>(kAdapters, "ProjectItemAdapterOptions")
      .Field("m_folderIcon", &ProjectItemAdapterOptions::m_folderIcon)
      .Field("m_sceneIcon", &ProjectItemAdapterOptions::m_sceneIcon);
  module.Class<ProjectItemSequence>(kAdapters, "ProjectItemSequence").Base<::Binding::Sequence>();
  // The source type is the same ::Binding::Sequence as in the hierarchy's adapter. Only the target
  // type tells the two apart, so it has to stay distinct.
  module.Class<IEnumerableToIEnumerableOfProjectItemAdapter>(kAdapters, "IEnumerableToIEnumerableOfProjectItemAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(::Binding::Sequence), typeid(QvSL::ProjectItems)));
  // The source is ProjectItem itself, not the shared pointer that the view models use as their
  // item type. To typeid these are two different types, so a lookup made with the pointer type
  // would not match this entry.
  module.Class<ProjectItemToImportStatusAdapter>(kAdapters, "ProjectItemToImportStatusAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(QvSL::ProjectItem), typeid(QvSL::ImportStatus)));
  // Shares its source type with the import status adapter, so the wanted target, Sprite or
  // ImportStatus, decides between them.
  module.Class<ProjectItemToSpriteAdapter>(kAdapters, "ProjectItemToSpriteAdapter")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(QvSL::ProjectItem), typeid(VornEngine::Sprite)));
  using Views::ProjectItemIconSelector;
  // Assigning ProjectItem through the registry runs SetProjectItem. The image and the two icons
  // are fields, so writing them runs no code of the component.
  module.Component<ProjectItemIconSelector, VornEngine::ScriptBehaviour>("Arbelt.DaRevadi.Views", "ProjectItemIconSelector")
      .Field("m_image", &ProjectItemIconSelector::m_image)
      .Field("m_folderIcon", &ProjectItemIconSelector::m_folderIcon)
      .Field("m_assetIcon", &ProjectItemIconSelector::m_assetIcon)
      .Property("ProjectItem", &ProjectItemIconSelector::ProjectItem, &ProjectItemIconSelector::SetProjectItem);
}

// The small components view templates attach to their controls, and the names-to-options adapter.
void RegisterViewUtilityTypes(Reflection::ModuleBuilder& module) {
  // The components in this helper derive straight from ScriptBehaviour. They have none of View's
  // events or properties and do not depend on its entry.
  constexpr const char* kViews = "Arbelt.DaRevadi.Views";
  using namespace ::Arbelt::DaRevadi::Views;
  // The event is registered as "onCommit" with a small first letter although the member is
  // OnCommit. A lookup by name has to use the registered spelling.
  module.Component<ActivateInputFieldOnBeginEdit, VornEngine::ScriptBehaviour>(kViews, "ActivateInputFieldOnBeginEdit")
      .Field("m_itemContainer", &ActivateInputFieldOnBeginEdit::m_itemContainer)
      .Field("m_inputField", &ActivateInputFieldOnBeginEdit::m_inputField)
      .Event("onCommit", &ActivateInputFieldOnBeginEdit::OnCommit);
  // The same state can be reached in two ways: a write to the field m_value only stores the number
  // or flag, while a write to the property Value runs SetValue.
  module.Component<BoolToImageAlphaConverter, VornEngine::ScriptBehaviour>(kViews, "BoolToImageAlphaConverter")
      .Field("m_trueValue", &BoolToImageAlphaConverter::m_trueValue)
      .Field("m_falseValue", &BoolToImageAlphaConverter::m_falseValue)
      .Field("m_value", &BoolToImageAlphaConverter::m_value)
      .Field("m_targetImage", &BoolToImageAlphaConverter::m_targetImage)
      .Property("Value", &BoolToImageAlphaConverter::Value, &BoolToImageAlphaConverter::SetValue);
  // Text and TextChanged belong together, the property to be read and written and the event to be
  // listened to. The delay is a plain field with no change event.
  module.Component<DelayedTextUpdater, VornEngine::ScriptBehaviour>(kViews, "DelayedTextUpdater")
      .Field("m_delay", &DelayedTextUpdater::m_delay)
      .Event("TextChanged", &DelayedTextUpdater::TextChanged)
      .Property("Text", &DelayedTextUpdater::Text, &DelayedTextUpdater::SetText);
  // Has fields only, so there is no property or event here for a binding to use.
  module.Component<SelectInputFieldOnStart, VornEngine::ScriptBehaviour>(kViews, "SelectInputFieldOnStart")
      .Field("m_inputField", &SelectInputFieldOnStart::m_inputField)
      .Field("m_ignoreIfTouchInputSupported", &SelectInputFieldOnStart::m_ignoreIfTouchInputSupported);
  using ::Arbelt::DaRevadi::Binding::Adapters::IListOfStringToListOfVesk_DropdownOptionData;
  // Both sides are exact container types. A std::vector<std::string> matches this entry, but
  // another container of strings, or a vector of another text type, has a different typeid and
  // would need an adapter of its own.
  module.Class<IListOfStringToListOfVesk_DropdownOptionData>("Arbelt.DaRevadi.Binding.Adapters",
                                                             "IListOfStringToListOfVesk_DropdownOptionData")
      .Implements<::Binding::IAdapter>()
      .Attribute(std::make_shared<::Binding::AdapterAttribute>(typeid(std::vector<std::string>),
                                                               typeid(std::vector<VornEngine::UI::OptionData>)));
}

}  // namespace

// Runs in a fixed sequence: the guard, the linked libraries, the view-model and view bases, then
// what derives from them, and the layout and import models last. A new type goes after its base,
// and a new library call goes before the module is opened.
void RegisterViewModelsTypes() {
  static bool registered = false;
  // std::exchange stores true and returns the old value, so the first call sees false and goes on
  // while the second sees true and returns. The flag is set before any work starts, so a call that
  // comes back here from one of the libraries below also ends at once instead of recursing. It is
  // a plain bool with no lock, so calls must not overlap on different threads.
  if (std::exchange(registered, true)) return;
  ::Binding::RegisterBindingTypes();
  // The entries below use types from these libraries, for example UIControls::ControlBinding as
  // the base of ViewBinding, so the library calls come first.
  Arbelt::UIControls::RegisterUIControlsTypes();
  Arbelt::QvCommon::RegisterEditorShellTypes();
  Arbelt::DaRevadi::Models::RegisterViewModelsBaseTypes();
  Arbelt::DaRevadi::RegisterInspectorTypes();
  Arbelt::QvCommon::RegisterAnimationTypes();
  constexpr const char* kViewModels = "Arbelt.DaRevadi.ViewModels";
  // One builder is passed by reference to each helper, so their entries land in this module. The
  // "Arbelt.DaRevadi.Views" style strings are namespaces inside it, not modules of their own.
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi");
  // The two binding interfaces are attached at the root of the view models, and the derived
  // entries below do not repeat them.
  module.Component<ViewModelBase, VornEngine::ScriptBehaviour>(kViewModels, "ViewModelBase")
      .Abstract()
      .Implements<::Binding::INotifyPropertyChanged>()
      .Implements<::Binding::IViewModelProvider>();
  // The hooks are entered once, through pointers to ViewModel's members. Calling a virtual method
  // through such a pointer reaches the override, so "OnDelete" on a SceneViewModel runs
  // SceneViewModel::OnDelete although that class lists no methods. The bindable attribute, by
  // contrast, is given again on each concrete view model entered here.
  module.Component<ViewModel, ViewModelBase>(kViewModels, "ViewModel")
      .Abstract()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("CanDropExternalObjects", &ViewModel::CanDropExternalObjects, &ViewModel::SetCanDropExternalObjects)
      .Property("ExternalDragObjects", &ViewModel::ExternalDragObjects, &ViewModel::SetExternalDragObjects)
      .Method("OnActivated", &ViewModel::OnActivated, ::Binding::Bindable())
      .Method("OnDeactivated", &ViewModel::OnDeactivated, ::Binding::Bindable())
      .Method("OnSelectAll", &ViewModel::OnSelectAll, ::Binding::Bindable())
      .Method("OnDelete", &ViewModel::OnDelete, ::Binding::Bindable())
      .Method("OnDuplicate", &ViewModel::OnDuplicate, ::Binding::Bindable())
      .Method("OnExternalObjectEnter", &ViewModel::OnExternalObjectEnter, ::Binding::Bindable())
      .Method("OnExternalObjectLeave", &ViewModel::OnExternalObjectLeave, ::Binding::Bindable())
      .Method("OnExternalObjectDrag", &ViewModel::OnExternalObjectDrag, ::Binding::Bindable())
      .Method("OnExternalObjectDrop", &ViewModel::OnExternalObjectDrop, ::Binding::Bindable());
  constexpr const char* kViews = "Arbelt.DaRevadi.Views";
  using Views::View;
  // The events match the bindable hooks of ViewModel: SelectAll goes with OnSelectAll, DragEnter
  // with OnExternalObjectEnter, Drop with OnExternalObjectDrop. DragObjectsChanged has no hook, as
  // it reports a change of the DragObjects property.
  module.Component<View, VornEngine::ScriptBehaviour>(kViews, "View")
      .Event("SelectAll", &View::SelectAll)
      .Event("Duplicate", &View::Duplicate)
      .Event("Delete", &View::Delete)
      .Event("DragEnter", &View::DragEnter)
      .Event("DragLeave", &View::DragLeave)
      .Event("Drag", &View::Drag)
      .Event("Drop", &View::Drop)
      .Event("DragObjectsChanged", &View::DragObjectsChanged)
      .Event("Activated", &View::Activated)
      .Event("Deactivated", &View::Deactivated)
      .Property("DragObjects", &View::DragObjects, &View::SetDragObjects)
      .Property("CanDropExternalObjects", &View::CanDropExternalObjects, &View::SetCanDropExternalObjects);
  using Views::HierarchicalDataView;
  // Has to stay after View, its base, and before the calls to RegisterProjectTypes and
  // RegisterHierarchyTypes, whose ProjectFolderView and HierarchyView derive from it.
  module.Component<HierarchicalDataView, View>(kViews, "HierarchicalDataView")
      .Property("CanDropItems", &HierarchicalDataView::CanDropItems, &HierarchicalDataView::SetCanDropItems)
      .Property("IsEditing", &HierarchicalDataView::IsEditing, &HierarchicalDataView::SetIsEditing);
  // No members are needed, because views call it directly: SceneView, for one, runs HandleInput
  // from its own update.
  module.Component<Views::ViewInput, VornEngine::ScriptBehaviour>(kViews, "ViewInput");
  using ViewBinding = ::Arbelt::DaRevadi::Binding::ViewBinding;
  // Two of these properties carry the names of view-model properties as text. They have to match
  // the registered spelling, such as "ExternalDragObjects" or "CanDropExternalObjects" on
  // ViewModel.
  module.Component<ViewBinding, UIControls::ControlBinding>("Arbelt.DaRevadi.Binding", "ViewBinding")
      .Property("DragObjects", &ViewBinding::DragObjects, &ViewBinding::SetDragObjects)
      .Property("ViewModelDragObjectsPropertyName", &ViewBinding::ViewModelDragObjectsPropertyName,
                &ViewBinding::SetViewModelDragObjectsPropertyName)
      .Property("ViewModelCanDropObjectsPropertyName", &ViewBinding::ViewModelCanDropObjectsPropertyName,
                &ViewBinding::SetViewModelCanDropObjectsPropertyName);
  // The type is written out in full because this function, unlike the helpers above, has no using
  // directive for the adapters' namespace.
  module.Component<::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty, VornEngine::ScriptBehaviour>(
            "Arbelt.DaRevadi.Binding.Adapters", "IsActiveProperty")
      .Property("IsActive", &::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty::IsActive,
                &::Arbelt::DaRevadi::Binding::Adapters::IsActiveProperty::SetIsActive);
  RegisterContextMenuTypes(module);
  // The clip methods are marked bindable one by one and come on top of the hooks that ViewModel
  // already lists.
  module.Component<AnimationViewModel, ViewModel>(kViewModels, "AnimationViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("TargetGameObject", &AnimationViewModel::TargetGameObject, &AnimationViewModel::SetTargetGameObject)
      .Property("Target", &AnimationViewModel::Target, &AnimationViewModel::SetTarget)
      .Property("CurrentClip", &AnimationViewModel::CurrentClip, &AnimationViewModel::SetCurrentClip)
      .Property("IsEditing", &AnimationViewModel::IsEditing, &AnimationViewModel::SetIsEditing)
      .Method("OnSaveCurrentClip", &AnimationViewModel::OnSaveCurrentClip, ::Binding::Bindable())
      .Method("OnClipBeginModify", &AnimationViewModel::OnClipBeginModify, ::Binding::Bindable())
      .Method("OnClipModified", &AnimationViewModel::OnClipModified, ::Binding::Bindable());
  // Adds no members of its own, so the properties listed for ControlBinding are what a template
  // can set.
  module.Component<::Arbelt::DaRevadi::Binding::AnimationViewBinding, UIControls::ControlBinding>(
      "Arbelt.DaRevadi.Binding", "AnimationViewBinding");
  module.Component<AnimationSelectPropertiesViewModel, ViewModel>(kViewModels, "AnimationSelectPropertiesViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>());
  // The view itself implements the dialog interface, so code that opens the dialog can hold
  // IAnimationSelectPropertiesDialog and leave the view class unnamed.
  module.Component<Views::AnimationSelectPropertiesView, Views::View>("Arbelt.DaRevadi.Views",
                                                                      "AnimationSelectPropertiesView")
      .Implements<IAnimationSelectPropertiesDialog>();
  // Pointer and CameraTransform have the same names here and on SceneView, whose events tell a
  // binding when to copy them across.
  module.Component<SceneViewModel, ViewModel>(kViewModels, "SceneViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Pointer", &SceneViewModel::Pointer, &SceneViewModel::SetPointer)
      .Property("CameraTransform", &SceneViewModel::CameraTransform, &SceneViewModel::SetCameraTransform)
      .Property("PrefabInstance", &SceneViewModel::PrefabInstance, &SceneViewModel::SetPrefabInstance)
      .Property("DragPlane", &SceneViewModel::DragPlane, &SceneViewModel::SetDragPlane);
  // Apart from the shell's Scene window, "Arbelt.DaRevadi.SceneView".
  using Views::SceneView;
  // PointerChanged is raised when a drag enters and on each drag step, CameraTransformChanged on
  // entry only, so a bound camera stays the same for the whole drag.
  module.Component<SceneView, View>(kViews, "SceneView")
      .Event("PointerChanged", &SceneView::PointerChanged)
      .Event("CameraTransformChanged", &SceneView::CameraTransformChanged)
      .Property("Pointer", &SceneView::Pointer, &SceneView::SetPointer)
      .Property("CameraTransform", &SceneView::CameraTransform, &SceneView::SetCameraTransform);
  // The project and hierarchy helpers name View, ViewModel or HierarchicalDataView as bases, so
  // they run only now that those are entered.
  RegisterProjectTypes(module);
  RegisterHierarchyTypes(module);
  RegisterViewUtilityTypes(module);
  RegisterEditorWindowTypes(module);
  UI::RegisterProceduralUITypes(module);
  // The layout storage keeps the shell's names for its models.
  constexpr const char* kModels = "Arbelt.DaRevadi.Models";
  // The storage interface is attached to the abstract base, so the PlayerPrefs model entered after
  // it gets the interface through its base.
  module.Component<Models::BaseLayoutStorageModel, VornEngine::ScriptBehaviour>(kModels, "BaseLayoutStorageModel")
      .Abstract()
      .Implements<Models::ILayoutStorageModel>();
  module.Component<Models::PlayerPrefsLayoutStorageModel, Models::BaseLayoutStorageModel>(
      kModels, "PlayerPrefsLayoutStorageModel");
  // Before most components, so that the fallback is in place when they start.
  module.Component<Models::GroupingModel, VornEngine::ScriptBehaviour>(kModels, "GroupingModel",
                                                                         {.executionPriority = -100})
      .Implements<Models::IGroupingModel>();
  // SceneViewModel resolves IPlacementModel when it is enabled and takes its drag planes and
  // selection component from it.
  module.Component<Models::PlacementModel, VornEngine::ScriptBehaviour>(kModels, "PlacementModel")
      .Implements<Models::IPlacementModel>();
  module.Component<Models::ImporterModel, VornEngine::ScriptBehaviour>(kModels, "ImporterModel")
      .Implements<Models::IImporterModel>();
  // Entered as a class with a base, not as a component, because it is a plain object that is not
  // attached to a scene object.
  module.Class<Models::ProjectFileImporterAsync>(kModels, "ProjectFileImporterAsync")
      .Base<Models::FileImporterAsync>();
}

}  // namespace Arbelt::DaRevadi::ViewModels
