#include "phone_layout/RegisterPhoneLayoutTypes.h"

#include <memory>
#include <utility>

#include "dialogs/RegisterDialogsTypes.h"
#include "editor_shell/dialog_windows/RegisterEditorShellDialogWindowsTypes.h"
#include "inspector/descriptors/RegisterInspectorDescriptorsTypes.h"
#include "inspector/IVector3Editor.h"
#include "inspector/PropertyEditor.h"
#include "phone_layout/CreatorItemViewModel.h"
#include "phone_layout/LowMemoryTrigger.h"
#include "phone_layout/MobileCreatorTrigger.h"
#include "phone_layout/MobileCreatorView.h"
#include "phone_layout/MobileCreatorViewModel.h"
#include "phone_layout/MobileEditorsInit.h"
#include "phone_layout/MobileLayoutInit.h"
#include "phone_layout/MobileVectorEditors.h"
#include "phone_layout/MobileWindowInits.h"
#include "platform/binding/BindableAttribute.h"
#include "platform/reflection/ModuleBuilder.h"
#include "ui_controls/ControlBinding.h"
#include "view_models/RegisterHierarchicalDataViewModel.h"
#include "view_models/RegisterViewModelsTypes.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi {

void RegisterPhoneLayoutTypes() {
  static bool registered = false;
  if (std::exchange(registered, true)) return;
  RegisterEditorShellDialogWindowsTypes();
  ViewModels::RegisterViewModelsTypes();
  RegisterDialogsTypes();
  RegisterInspectorDescriptorsTypes();

  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.DaRevadi.PhoneLayout");
  using L = MobileLayoutInit;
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
  module.Component<MobileVector3Editor, PropertyEditor>(kNamespace, "MobileVector3Editor").Implements<IVector3Editor>();
  module.Component<MobileEditorsInit, QvCommon::EditorExtension>(kNamespace, "MobileEditorsInit")
      .Field("m_vector3Editor", &MobileEditorsInit::m_vector3Editor)
      .Field("m_vector2Editor", &MobileEditorsInit::m_vector2Editor);

  using Item = CreatorItemViewModel;
  module.Class<Item>(kNamespace, "CreatorItemViewModel")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("DisplayName", &Item::DisplayName)
      .Property("Path", &Item::Path)
      .Property("Parent", &Item::Parent)
      .Property("Children", &Item::Children)
      .Property("HasChildren", &Item::HasChildren);
  ViewModels::RegisterHierarchicalDataViewModel<Item::Ptr>(module);
  using C = MobileCreatorViewModel;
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
  using T = MobileCreatorTrigger;
  module.Component<T, VornEngine::ScriptBehaviour>(kNamespace, "MobileCreatorTrigger")
      .Attribute(std::make_shared<::Binding::BindableAttribute>())
      .Property("Creating", &T::Creating, &T::SetCreating)
      .Field("m_createPopup", &T::m_createPopup)
      .Field("m_tooltip", &T::m_tooltip);
}

}  // namespace Arbelt::DaRevadi
