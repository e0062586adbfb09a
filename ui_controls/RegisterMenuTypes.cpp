/*
 * Describes the menus and dialogs to the reflection registry: the records that carry menu item
 * data and validation results, the attributes that mark menu definitions and commands, the menu
 * components, and the binding that exposes a dialog to a view model. RegisterMenuTypes runs the
 * three groups in that order on one shared module builder. It relies on RegisterListAndTreeTypes
 * having entered ControlBinding, the base of DialogBinding, which RegisterUIControlsTypes ensures
 * by its call order.
 */
#include "ui_controls/RegisterMenuTypes.h"

#include "platform/reflection/Attribute.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/ContextMenuTrigger.h"
#include "ui_controls/ControlBinding.h"
#include "ui_controls/DialogBinding.h"
#include "ui_controls/DialogSettingsFields.h"
#include "ui_controls/MainMenuButton.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuCommandAttribute.h"
#include "ui_controls/MenuCreatingEventArgs.h"
#include "ui_controls/MenuCreator.h"
#include "ui_controls/MenuDefinitionAttribute.h"
#include "ui_controls/MenuItem.h"
#include "ui_controls/MenuItemInfo.h"
#include "ui_controls/MenuItemValidationArgs.h"

namespace Arbelt::UIControls {

namespace {

constexpr const char* kMenuNamespace = "Arbelt.UIControls";

// Options for the five menu components, naming RectTransform as a required component.
// DialogBinding is registered without them.
VornEngine::EngineTypeOptions MenuOnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

void RegisterMenuRecords(Reflection::ModuleBuilder& module) {
  using V = MenuItemValidationArgs;
  // Entered as a struct, while the records after it are classes. A handler reports its answer by
  // writing the fields IsValid, HasChildren and IsVisible, with Command telling which item is
  // asked about.
  module.Struct<V>(kMenuNamespace, "MenuItemValidationArgs")
      .Field("IsValid", &V::IsValid)
      .Field("HasChildren", &V::HasChildren)
      .Field("IsVisible", &V::IsVisible)
      .Field("Command", &V::Command);
  using I = MenuItemInfo;
  // Action and Validate are entered as events, so handlers are attached to them by name; the
  // remaining members are fields that are read and written directly, with no setter to react to a
  // change.
  module.Class<I>(kMenuNamespace, "MenuItemInfo")
      .Field("Path", &I::Path)
      .Field("Text", &I::Text)
      .Field("Icon", &I::Icon)
      .Field("TemplateIndex", &I::TemplateIndex)
      .Field("Command", &I::Command)
      .Event("Action", &I::Action)
      .Event("Validate", &I::Validate)
      .Field("IsHidden", &I::IsHidden)
      .Field("IsOn", &I::IsOn)
      .Field("IsVisible", &I::IsVisible);
  using C = MenuCreatingEventArgs;
  module.Class<C>(kMenuNamespace, "MenuCreatingEventArgs").Field("MenuName", &C::MenuName);
  using D = MenuDefinitionAttribute;
  module.Class<D>(kMenuNamespace, "MenuDefinitionAttribute")
      .Base<::Reflection::Attribute>()
      .Field("Order", &D::Order)
      .Field("SceneName", &D::SceneName);
  using M = MenuCommandAttribute;
  // RequiresInstance is the one member here that is a property with a getter alone: it can be
  // queried through reflection but not assigned, unlike the five fields.
  module.Class<M>(kMenuNamespace, "MenuCommandAttribute")
      .Base<::Reflection::Attribute>()
      .Field("Path", &M::Path)
      .Field("IconPath", &M::IconPath)
      .Field("Validate", &M::Validate)
      .Field("Hide", &M::Hide)
      .Field("Priority", &M::Priority)
      .Property("RequiresInstance", &M::RequiresInstance);
}

void RegisterMenuControls(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  // Depth can be set by name, while IsOpened and ActualItemsCount have no setter and report state.
  // Opening or closing a menu is thus not possible by assigning IsOpened.
  module.Component<Menu, UIBehaviour>(kMenuNamespace, "Menu", MenuOnRect())
      .Field("FadeInSpeed", &Menu::FadeInSpeed)
      .Property("Depth", &Menu::Depth, &Menu::SetDepth)
      .Property("IsOpened", &Menu::IsOpened)
      .Property("ActualItemsCount", &Menu::ActualItemsCount);
  module.Component<MenuItem, UIBehaviour>(kMenuNamespace, "MenuItem", MenuOnRect())
      .Field("SelectionColor", &MenuItem::SelectionColor)
      .Field("TextColor", &MenuItem::TextColor)
      .Field("DisabledSelectionColor", &MenuItem::DisabledSelectionColor)
      .Field("DisableTextColor", &MenuItem::DisableTextColor)
      .Property("Depth", &MenuItem::Depth, &MenuItem::SetDepth)
      .Property("HasChildren", &MenuItem::HasChildren)
      .Property("IsPointerOver", &MenuItem::IsPointerOver);
  // The text and the three colours go through setters here, whereas MenuItem exposes its colours
  // as plain fields. Code that sets colours by name runs control code in the one case and none in
  // the other.
  module.Component<MainMenuButton, UIBehaviour>(kMenuNamespace, "MainMenuButton", MenuOnRect())
      .Property("Text", &MainMenuButton::Text, &MainMenuButton::SetText)
      .Property("PointerOverColor", &MainMenuButton::PointerOverColor, &MainMenuButton::SetPointerOverColor)
      .Property("FocusedColor", &MainMenuButton::FocusedColor, &MainMenuButton::SetFocusedColor)
      .Property("NormalColor", &MainMenuButton::NormalColor, &MainMenuButton::SetNormalColor);
  module.Component<ContextMenuTrigger, UIBehaviour>(kMenuNamespace, "ContextMenuTrigger", MenuOnRect());
  module.Component<MenuCreator, UIBehaviour>(kMenuNamespace, "MenuCreator", MenuOnRect());
}

void RegisterDialogBinding(Reflection::ModuleBuilder& module) {
  using S = DialogBinding::Settings;
  // The struct's builder is passed on to a helper that enters the fields, so the field list is
  // kept there. The plus sign in the name marks Settings as nested in DialogBinding, as in .NET
  // reflection names.
  RegisterDialogSettingsFields(module.Struct<S>(kMenuNamespace, "DialogBinding+Settings"));
  using B = DialogBinding;
  // Result, IsCancelled, DialogSettings and IsInteractable are all writable properties, so a bound
  // view model can set them as well as read them.
  module.Component<B, ControlBinding>(kMenuNamespace, "DialogBinding")
      .Event("Ok", &B::Ok)
      .Event("Cancel", &B::Cancel)
      .Event("Closed", &B::Closed)
      .Event("ResultChanged", &B::ResultChanged)
      .Property("Result", &B::Result, &B::SetResult)
      .Property("IsCancelled", &B::IsCancelled, &B::SetIsCancelled)
      .Property("DialogSettings", &B::DialogSettings, &B::SetDialogSettings)
      .Property("IsInteractable", &B::IsInteractable, &B::SetIsInteractable);
}

}  // namespace

void RegisterMenuTypes(Reflection::ModuleBuilder& module) {
  RegisterMenuRecords(module);
  RegisterMenuControls(module);
  RegisterDialogBinding(module);
}

}  // namespace Arbelt::UIControls
