/*
 * Fills one reflection module with the phone layout's view models, views, control bindings, window
 * set-up components and menu commands. RegisterPhoneLayoutTypes is the way in: it registers the
 * linked libraries, opens the module and passes it by reference to the helpers that add a group
 * apiece. An entry ties a C++ type to a string name and lists members as a string with a pointer;
 * the compiler checks the pointer but not the string, so a renamed member needs both changed. The
 * Empty sprite goes to Resources, not to the module.
 */
#include "phone_layout/RegisterPhoneLayoutTypes.h"

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/RegisterDialogsTypes.h"
#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"
#include "inspector/IVector3Editor.h"
#include "inspector/PropertyEditor.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "phone_layout/CreatorItemViewModel.h"
#include "phone_layout/LowMemoryTrigger.h"
#include "phone_layout/MobileAddComponentView.h"
#include "phone_layout/MobileAddComponentViewModel.h"
#include "phone_layout/MobileComponentView.h"
#include "phone_layout/MobileComponentViewModel.h"
#include "phone_layout/MobileContextMenu.h"
#include "phone_layout/MobileContextMenuTrigger.h"
#include "phone_layout/MobileContextPanel.h"
#include "phone_layout/MobileContextPanelPositionUpdater.h"
#include "phone_layout/MobileContextPanelToggle.h"
#include "phone_layout/MobileContextPanelViewModel.h"
#include "phone_layout/MobileCreatorTrigger.h"
#include "phone_layout/MobileCreatorView.h"
#include "phone_layout/MobileCreatorViewModel.h"
#include "phone_layout/MobileEditorModel.h"
#include "phone_layout/MobileGameObjectView.h"
#include "phone_layout/MobileGameObjectViewModel.h"
#include "phone_layout/MobileEditorsInit.h"
#include "phone_layout/MobileFooterViewModel.h"
#include "phone_layout/MobileHeaderView.h"
#include "phone_layout/MobileHeaderViewModel.h"
#include "phone_layout/MobileLayoutInit.h"
#include "phone_layout/MobileMainMenuDefinition.h"
#include "phone_layout/MobileMenuView.h"
#include "phone_layout/MobileMenuViewModel.h"
#include "phone_layout/MobileVectorEditors.h"
#include "phone_layout/MobileWindowInits.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/binding/ObservableCollection.h"
#include "platform/engine/Resources.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Text.h"
#include "platform/reflection/ModuleBuilder.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuDefinitionAttribute.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi {

namespace {

using UIControls::MenuCommandAttribute;

// Wraps a menu path and an icon name in a MenuCommandAttribute and returns it as the options of a
// registered method. The last two arguments are fixed here, so commands built this way differ just
// in path and icon.
Reflection::MemberOptions Command(std::string path, std::string icon) {
  return {.attributes = {std::make_shared<MenuCommandAttribute>(std::move(path), std::move(icon), INT_MAX, false)}};
}

void RegisterMenuViewModel(Reflection::ModuleBuilder& module, const char* ns) {
  using Row = MobileMenuRow;
  // Row::Command is the row's own data member and has nothing to do with the Command helper above.
  module.Class<Row>(ns, "MobileMenuRow")
      .Field("Text", &Row::Text)
      .Field("Icon", &Row::Icon)
      .Field("Command", &Row::Command);
  // Two instantiations of a template are unrelated types in C++, so the hierarchical base is
  // registered for this row pointer separately, ahead of the view model that names it as its base.
  // The component types and the creator's items do the same.
  ViewModels::RegisterHierarchicalDataViewModel<Row::Ptr>(module);
  using VM = MobileMenuViewModel;
  // IsActionExecuted has a setter here and in the view below, so its value can be written on
  // either side.
  module.Component<VM, ViewModels::HierarchicalDataViewModel<Row::Ptr>>(ns, "MobileMenuViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("IsActionExecuted", &VM::IsActionExecuted, &VM::SetIsActionExecuted)
      .Property("CanClose", &VM::CanClose, &VM::SetCanClose)
      .Method("OnClose", &VM::OnClose, ::Binding::Bindable());
  using V = MobileMenuView;
  module.Component<V, Views::View>(ns, "MobileMenuView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("ItemClick", &V::ItemClick)
      .Property("IsActionExecuted", &V::IsActionExecuted, &V::SetIsActionExecuted);
  module.Component<MobileMenuViewBinding, UIControls::ControlBinding>(ns, "MobileMenuViewBinding");
  // The template arguments give the class and its base; an interface is not among them, so
  // Implements has to state IContextMenu.
  module.Component<MobileContextMenu, VornEngine::ScriptBehaviour>(ns, "MobileContextMenu")
      .Implements<QvCommon::IContextMenu>();
}

// Ties the main menu's methods to menu paths. The method string and the path are separate:
// SaveSceneAs is the registered name, /Save Scene As... the menu path. A method added without
// Command would be registered but get no path.
void RegisterMainMenu(Reflection::ModuleBuilder& module, const char* ns) {
  using M = MobileMainMenuDefinition;
  module.Component<M, HideBuiltinMenu>(ns, "MobileMainMenuDefinition")
      .Attribute(std::make_shared<UIControls::MenuDefinitionAttribute>(0))
      .Method("NewScene", &M::NewScene, Command("/New Scene", "QvE_NewScene"))
      .Method("SaveScene", &M::SaveScene, Command("/Save Scene", "QvE_Save"))
      .Method("SaveSceneAs", &M::SaveSceneAs, Command("/Save Scene As...", "QvE_Dialog_SaveAs"))
      .Method("ImportAssets", &M::ImportAssets, Command("/Import Assets", "QvE_Dialog_Import"))
      .Method("ImportFromUrl", &M::ImportFromUrl, Command("/Import From Url...", "QvE_Dialog_ImportFile"))
      .Method("ManageProjects", &M::ManageProjects, Command("/Manage Projects", "QvE_Dialog_OpenProject"))
      .Method("Settings", &M::Settings, Command("/Settings", "QvE_Settings"))
      .Method("Quit", &M::Quit, Command("/Quit", ""));
}

void RegisterBars(Reflection::ModuleBuilder& module, const char* ns) {
  using H = MobileHeaderViewModel;
  // CanDelete, CanUndo, CanRedo and CanSave have no setter: a button bound to one, as Undo is to
  // CanUndo, can follow it but not write it. The three Is properties have setters, so a toggle can
  // write back what the user switched.
  module.Component<H, ViewModels::ViewModel>(ns, "MobileHeaderViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("IsCreating", &H::IsCreating, &H::SetIsCreating)
      .Property("CanDelete", &H::CanDelete)
      .Property("CanUndo", &H::CanUndo)
      .Property("CanRedo", &H::CanRedo)
      .Property("CanSave", &H::CanSave)
      .Property("IsPlaying", &H::IsPlaying, &H::SetIsPlaying)
      .Property("IsMainMenuOpened", &H::IsMainMenuOpened, &H::SetIsMainMenuOpened)
      .Method("OnUndo", &H::OnUndo, ::Binding::Bindable())
      .Method("OnRedo", &H::OnRedo, ::Binding::Bindable())
      .Method("OnSave", &H::OnSave, ::Binding::Bindable())
      .Method("OnOpenMainMenu", &H::OnOpenMainMenu, ::Binding::Bindable());
  using V = MobileHeaderView;
  // IsCreatingChanged tells a binding that the view's side moved, as when the create mode ends at
  // the scene window's trigger, so the view model and the header's toggle go off with it.
  module.Component<V, VornEngine::ScriptBehaviour>(ns, "MobileHeaderView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("IsCreatingChanged", &V::IsCreatingChanged)
      .Property("IsCreating", &V::IsCreating, &V::SetIsCreating);
  // MobileViewBinding is a template, so each view it serves gives a separate class that needs a
  // name of its own. The component pane, the object pane and the text label use it as well.
  module.Component<MobileViewBinding<V>, UIControls::ControlBinding>(ns, "MobileHeaderViewBinding");
  using F = MobileFooterViewModel;
  // A binding matches a change notice by its property string, so these strings must equal the
  // names the view model raises. The four tool switches form a group: choosing rotation raises
  // IsPositionHandle, IsRotationHandle, IsScaleHandle and IsRectTool, so the one that was on goes
  // off in the bar too.
  module.Component<F, ViewModels::ViewModelBase>(ns, "MobileFooterViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("IsRootSelection", &F::IsRootSelection, &F::SetIsRootSelection)
      .Property("IsLocalPivotMode", &F::IsLocalPivotMode, &F::SetIsLocalPivotMode)
      .Property("IsGlobalPivotRotation", &F::IsGlobalPivotRotation, &F::SetIsGlobalPivotRotation)
      .Property("IsPositionHandle", &F::IsPositionHandle, &F::SetIsPositionHandle)
      .Property("IsRotationHandle", &F::IsRotationHandle, &F::SetIsRotationHandle)
      .Property("IsScaleHandle", &F::IsScaleHandle, &F::SetIsScaleHandle)
      .Property("IsRectTool", &F::IsRectTool, &F::SetIsRectTool)
      .Property("IsInspectorVisible", &F::IsInspectorVisible, &F::SetIsInspectorVisible)
      .Property("CanOpenInspector", &F::CanOpenInspector);
}

void RegisterAddComponent(Reflection::ModuleBuilder& module, const char* ns) {
  using Item = ComponentTypeViewModel;
  // Plain objects held through a pointer are registered with Class and no base; Component is for
  // types that live on a scene object.
  module.Class<Item>(ns, "ComponentTypeViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("DisplayName", &Item::DisplayName);
  ViewModels::RegisterHierarchicalDataViewModel<Item::Ptr>(module);
  using VM = MobileAddComponentViewModel;
  // A change of FilterText narrows the list and clears the selected item. OnAddComponent works on
  // the selected item, so with nothing selected it adds nothing.
  module.Component<VM, ViewModels::HierarchicalDataViewModel<Item::Ptr>>(ns, "MobileAddComponentViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("FilterText", &VM::FilterText, &VM::SetFilterText)
      .Property("IsFilterTextEmpty", &VM::IsFilterTextEmpty)
      .Method("OnAddComponent", &VM::OnAddComponent, ::Binding::Bindable());
  using V = MobileAddComponentView;
  module.Component<V, Views::View>(ns, "MobileAddComponentView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("AddComponent", &V::AddComponent);
  module.Component<MobileAddComponentViewBinding, UIControls::ControlBinding>(ns, "MobileAddComponentViewBinding");
  // The entry's components pass to the pane through a binding.
  module.List<VornEngine::Ref<VornEngine::Component>>();
  using E = MobileComponentViewModel;
  // The registered name Components differs from the C++ getter GetComponents; bindings go by the
  // string. This side has no setter while the pane's Components below has one, so the list passes
  // from the entry to the pane.
  module.Class<E>(ns, "MobileComponentViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Components", &E::GetComponents)
      .Property("Name", &E::Name)
      .Property("Icon", &E::Icon)
      .Property("CanPin", &E::CanPin);
  using P = MobileComponentView;
  module.Component<P, VornEngine::ScriptBehaviour>(ns, "MobileComponentView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Components", &P::GetComponents, &P::SetComponents)
      .Method("Pin", &P::Pin)
      .Field("m_iconImage", &P::m_iconImage)
      .Field("m_enabledEditor", &P::m_enabledEditor)
      .Field("m_headerText", &P::m_headerText)
      .Field("m_resetButton", &P::m_resetButton)
      .Field("m_removeButton", &P::m_removeButton)
      .Field("m_pinButton", &P::m_pinButton)
      .Field("m_headerPanel", &P::m_headerPanel)
      .Field("m_editorPanel", &P::m_editorPanel);
  module.Component<MobileViewBinding<P>, UIControls::ControlBinding>(ns, "MobileComponentViewBinding");
}

void RegisterGameObjectPane(Reflection::ModuleBuilder& module, const char* ns) {
  // The selected objects pass from the view to its view model through a binding.
  module.List<VornEngine::Ref<VornEngine::SceneObject>>();
  using VM = MobileGameObjectViewModel;
  // SelectedGameObjects needs its setter, as the view's selection is written in through it. The
  // Can properties stand beside the On commands, CanUngroup with OnUngroup for one, so a button
  // can take its enabled state from one and its action from the other.
  module.Component<VM, ViewModels::ViewModelBase>(ns, "MobileGameObjectViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("SelectedGameObjects", &VM::SelectedGameObjects, &VM::SetSelectedGameObjects)
      .Property("Name", &VM::Name, &VM::SetName)
      .Property("Layers", &VM::Layers, &VM::SetLayers)
      .Property("CanCreatePrefab", &VM::CanCreatePrefab)
      .Property("CanGroup", &VM::CanGroup)
      .Property("CanGroupLocal", &VM::CanGroupLocal)
      .Property("CanUngroup", &VM::CanUngroup)
      .Method("OnCreatePrefab", &VM::OnCreatePrefab, ::Binding::Bindable())
      .Method("OnCreateGroup", &VM::OnCreateGroup, ::Binding::Bindable())
      .Method("OnCreateGroupLocal", &VM::OnCreateGroupLocal, ::Binding::Bindable())
      .Method("OnUngroup", &VM::OnUngroup, ::Binding::Bindable());
  using V = MobileGameObjectView;
  // SelectedGameObjectsChanged is the signal for a binding to read the selection again and hand it
  // to the view model.
  module.Component<V, VornEngine::ScriptBehaviour>(ns, "MobileGameObjectView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("SelectedGameObjectsChanged", &V::SelectedGameObjectsChanged)
      .Property("SelectedGameObjects", &V::SelectedGameObjects, &V::SetSelectedGameObjects)
      .Property("Layers", &V::Layers, &V::SetLayers)
      .Field("m_layersEditorRoot", &V::m_layersEditorRoot)
      .Field("m_layersEditor", &V::m_layersEditor)
      .Field("m_isActiveEditor", &V::m_isActiveEditor);
  module.Component<MobileViewBinding<V>, UIControls::ControlBinding>(ns, "MobileGameObjectViewBinding");
}

// Menu rows without an icon show this clear one, so every row's text starts in the same column.
void RegisterContextPanel(Reflection::ModuleBuilder& module, const char* ns) {
  using P = MobileContextPanel;
  module.Component<P, VornEngine::ScriptBehaviour>(ns, "MobileContextPanel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("IsInView", &P::IsInView, &P::SetIsInView)
      .Property("IsActive", &P::IsActive, &P::SetIsActive)
      .Field("m_background", &P::m_background)
      .Field("m_gameObjectSection", &P::m_gameObjectSection);
  using U = MobileContextPanelPositionUpdater;
  // Margins and spacing are properties, so a write runs the class's setter; the panel references
  // are fields, written straight to the member.
  module.Component<U, VornEngine::ScriptBehaviour>(ns, "MobileContextPanelPositionUpdater")
      .Property("MarginLeft", &U::MarginLeft, &U::SetMarginLeft)
      .Property("MarginRight", &U::MarginRight, &U::SetMarginRight)
      .Property("MarginTop", &U::MarginTop, &U::SetMarginTop)
      .Property("MarginBottom", &U::MarginBottom, &U::SetMarginBottom)
      .Property("Spacing", &U::Spacing, &U::SetSpacing)
      .Field("m_panelTransform", &U::m_panelTransform)
      .Field("m_panelCanvasGroup", &U::m_panelCanvasGroup)
      .Field("m_panel", &U::m_panel);
  using M = MobileContextMenuTrigger;
  module.Component<M, VornEngine::UI::UIBehaviour>(ns, "MobileContextMenuTrigger")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("OnContextMenu", &M::OnContextMenu);
}

// Hands Resources a function that builds the sprite, so the texture is made when Resources calls
// it, not by this line. Empty is the key to ask for it by.
void RegisterEmptyIcon() {
  VornEngine::Resources::Register<VornEngine::Sprite>("Empty", [] {
    // One constant sets the texture, the pixel count and the sprite's rectangle, which have to
    // agree: 16 by 16 gives 256 pixels.
    constexpr int kSize = 16;
    VornEngine::Texture2D* texture = VornEngine::Texture2D::Create(kSize, kSize);
    texture->SetName("Empty");
    // The fourth colour value is the alpha: 0 makes a pixel fully clear, so the icon takes up room
    // without showing.
    texture->SetPixels(std::vector<VornEngine::Color>(kSize * kSize, VornEngine::Color{0, 0, 0, 0}));
    texture->Apply();
    // The rectangle covers the whole texture, and the pivot is a fraction of it, so 0.5, 0.5 is
    // the centre at 8, 8.
    VornEngine::Sprite* sprite = VornEngine::Sprite::Create(texture, {0, 0, kSize, kSize}, {0.5f, 0.5f});
    sprite->SetName("Empty");
    return sprite;
  });
}

}  // namespace

void RegisterPhoneLayoutTypes() {
  static bool registered = false;
  // exchange sets the flag and returns its old value: false on the first call, which goes on, and
  // true on later ones, which return. As the flag is set before the work starts, a call that comes
  // back here from a library's registration ends at once instead of looping.
  if (std::exchange(registered, true)) return;
  // Classes below derive from types outside the phone layout, such as Views::View,
  // ViewModels::ViewModelBase and PropertyEditor, so the libraries register ahead of them.
  RegisterEditorShellDialogWindowsTypes();
  ViewModels::RegisterViewModelsTypes();
  RegisterDialogsTypes();
  RegisterInspectorDescriptorsTypes();

  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  Reflection::ModuleBuilder module = Reflection::Registry::Module(kPhoneLayoutModule);
  using L = MobileLayoutInit;
  // The one type in this module given an execution priority; the rest keep the default. Its
  // prefabs, icons, windows and bars are fields, so the layout is put together from parts assigned
  // to the component.
  module.Component<L, LayoutExtension>(kNamespace, "MobileLayoutInit", {.executionPriority = -91})
      .Field("m_regionPrefab", &L::m_regionPrefab)
      .Field("m_tabPrefab", &L::m_tabPrefab)
      .Field("m_componentWindowIcon", &L::m_componentWindowIcon)
      .Field("m_contextMenuWindowIcon", &L::m_contextMenuWindowIcon)
      .Field("m_creatorWindowIcon", &L::m_creatorWindowIcon)
      .Field("m_importWindowIcon", &L::m_importWindowIcon)
      .Field("m_gameObjectWindow", &L::m_gameObjectWindow)
      .Field("m_componentWindow", &L::m_componentWindow)
      .Field("m_addComponentWindow", &L::m_addComponentWindow)
      .Field("m_contextMenuWindow", &L::m_contextMenuWindow)
      .Field("m_mainMenuWindow", &L::m_mainMenuWindow)
      .Field("m_creatorWindow", &L::m_creatorWindow)
      .Field("m_sceneWindow", &L::m_sceneWindow)
      .Field("m_importerWindow", &L::m_importerWindow)
      .Field("m_headerPanel", &L::m_headerPanel)
      .Field("m_footerPanel", &L::m_footerPanel)
      .Field("m_hideMainMenu", &L::m_hideMainMenu)
      .Field("m_hideFooter", &L::m_hideFooter)
      .Field("m_setUIScale", &L::m_setUIScale)
      .Field("m_uiScaleOverride", &L::m_uiScaleOverride);
  // The four window inits share RuntimeWindowExtension as their base and differ in the parts they
  // take: a layer prefab for the scene, item prefabs for the hierarchy and project windows, and no
  // field for the animation window.
  module.Component<MobileSceneWindowInit, RuntimeWindowExtension>(kNamespace, "MobileSceneWindowInit")
      .Field("m_mobileLayerPrefab", &MobileSceneWindowInit::m_mobileLayerPrefab)
      .Field("m_hideSceneSettings", &MobileSceneWindowInit::m_hideSceneSettings);
  module.Component<MobileHierarchyWindowInit, RuntimeWindowExtension>(kNamespace, "MobileHierarchyWindowInit")
      .Field("m_treeViewItemPrefab", &MobileHierarchyWindowInit::m_treeViewItemPrefab);
  module.Component<MobileProjectWindowInit, RuntimeWindowExtension>(kNamespace, "MobileProjectWindowInit")
      .Field("m_treeViewItemPrefab", &MobileProjectWindowInit::m_treeViewItemPrefab)
      .Field("m_listBoxItemPrefab", &MobileProjectWindowInit::m_listBoxItemPrefab);
  module.Component<MobileAnimationWindowInit, RuntimeWindowExtension>(kNamespace, "MobileAnimationWindowInit");
  module.Component<LowMemoryTrigger, VornEngine::ScriptBehaviour>(kNamespace, "LowMemoryTrigger");
  module.Component<MobileVector2Editor, PropertyEditor>(kNamespace, "MobileVector2Editor");
  // The Vector3 editor also states IVector3Editor, so it can be used through the interface; the
  // Vector2 one has just the PropertyEditor base.
  module.Component<MobileVector3Editor, PropertyEditor>(kNamespace, "MobileVector3Editor").Implements<IVector3Editor>();
  module.Component<MobileEditorsInit, QvCommon::EditorExtension>(kNamespace, "MobileEditorsInit")
      .Field("m_vector3Editor", &MobileEditorsInit::m_vector3Editor)
      .Field("m_vector2Editor", &MobileEditorsInit::m_vector2Editor);
  module.Component<MobileEditorModel, VornEngine::ScriptBehaviour>(kNamespace, "MobileEditorModel");
  RegisterMainMenu(module, kNamespace);
  RegisterMenuViewModel(module, kNamespace);
  RegisterEmptyIcon();

  using Item = CreatorItemViewModel;
  // Creator items form a tree, with Parent leading up and Children leading down. None of these
  // properties has a setter, so a binding can show the tree but not alter it.
  module.Class<Item>(kNamespace, "CreatorItemViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("DisplayName", &Item::DisplayName)
      .Property("Path", &Item::Path)
      .Property("Parent", &Item::Parent)
      .Property("Children", &Item::Children)
      .Property("HasChildren", &Item::HasChildren);
  ViewModels::RegisterHierarchicalDataViewModel<Item::Ptr>(module);
  using C = MobileCreatorViewModel;
  // IsObjectCreated is read here and has its setter in the view below, so it runs from the view
  // model to the view. OnCreateGameObject goes the other way, as a target for the view's
  // CreateGameObject event.
  module.Component<C, ViewModels::HierarchicalDataViewModel<Item::Ptr>>(kNamespace, "MobileCreatorViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("FilterText", &C::FilterText, &C::SetFilterText)
      .Property("IsFilterTextEmpty", &C::IsFilterTextEmpty)
      .Property("IsObjectCreated", &C::IsObjectCreated)
      .Method("OnCreateGameObject", &C::OnCreateGameObject, ::Binding::Bindable());
  using V = MobileCreatorView;
  module.Component<V, Views::View>(kNamespace, "MobileCreatorView")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Event("CreateGameObject", &V::CreateGameObject)
      .Property("IsObjectCreated", &V::IsObjectCreated, &V::SetIsObjectCreated)
      .Field("m_inputField", &V::m_inputField)
      .Field("m_treeView", &V::m_treeView);
  module.Component<MobileCreatorViewBinding, UIControls::ControlBinding>(kNamespace, "MobileCreatorViewBinding");
  RegisterBars(module, kNamespace);
  // This also registers MobileComponentViewModel, the element type of the observable collection
  // below, so it comes before that.
  RegisterAddComponent(module, kNamespace);
  RegisterGameObjectPane(module, kNamespace);
  ::Binding::RegisterObservableCollection<MobileComponentViewModel::Ptr>(
      module, kNamespace, "ObservableCollection<MobileComponentViewModel>");
  using CP = MobileContextPanelViewModel;
  // The base is ScriptBehaviour and not one of the view-model bases, so the change-notice
  // interface is stated here; a binding needs it to hear of a new value.
  module.Component<CP, VornEngine::ScriptBehaviour>(kNamespace, "MobileContextPanelViewModel")
      .Implements<::Binding::INotifyPropertyChanged>()
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Components", &CP::Components, &CP::SetComponents)
      .Property("GameObjectName", &CP::GameObjectName)
      .Property("IsInspectorVisible", &CP::IsInspectorVisible, &CP::SetIsInspectorVisible);
  // A label following a view-model text.
  module.Component<MobileViewBinding<VornEngine::UI::Text>, UIControls::ControlBinding>(kNamespace, "MobileTextBinding");
  using G = MobileContextPanelToggle;
  module.Component<G, VornEngine::ScriptBehaviour>(kNamespace, "MobileContextPanelToggle")
      .Field("m_toggle", &G::m_toggle)
      .Field("m_windowName", &G::m_windowName)
      .Field("m_regionMinHeight", &G::m_regionMinHeight)
      .Field("m_contentPadding", &G::m_contentPadding);
  RegisterContextPanel(module, kNamespace);
  using T = MobileCreatorTrigger;
  // Creating can be turned on from outside, but the trigger refuses while another owner holds the
  // cursor, so whoever sets it has to read it back. The header's IsCreating follows this property.
  module.Component<T, VornEngine::ScriptBehaviour>(kNamespace, "MobileCreatorTrigger")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Creating", &T::Creating, &T::SetCreating)
      .Field("m_createPopup", &T::m_createPopup)
      .Field("m_tooltip", &T::m_tooltip);
}

}  // namespace Arbelt::DaRevadi
