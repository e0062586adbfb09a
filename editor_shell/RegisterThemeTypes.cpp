#include "editor_shell/RegisterThemeTypes.h"

#include "editor_shell/AssetIcon.h"
#include "editor_shell/QvEColors.h"
#include "editor_shell/QvECursor.h"
#include "editor_shell/ThemeAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/reflection/ModuleBuilder.h"

namespace Arbelt::DaRevadi {

void RegisterThemeTypes(Reflection::ModuleBuilder& module) {
  constexpr const char* kNamespace = "Arbelt.DaRevadi";
  module.Enum<QvCommon::KnownCursor>("Arbelt.QvCommon", "KnownCursor",
                                     {{"VResize", QvCommon::KnownCursor::VResize},
                                      {"HResize", QvCommon::KnownCursor::HResize},
                                      {"DropNotAllowed", QvCommon::KnownCursor::DropNotAllowed},
                                      {"DropAllowed", QvCommon::KnownCursor::DropAllowed},
                                      {"None", QvCommon::KnownCursor::None}});
  module.Struct<QvESelectableColors>(kNamespace, "QvESelectableColors")
      .Field("Normal", &QvESelectableColors::Normal)
      .Field("Highlight", &QvESelectableColors::Highlight)
      .Field("Pressed", &QvESelectableColors::Pressed)
      .Field("Disabled", &QvESelectableColors::Disabled)
      .Field("Selected", &QvESelectableColors::Selected);
  module.Struct<QvEHierarchyColors>(kNamespace, "QvEHierarchyColors")
      .Field("NormalItem", &QvEHierarchyColors::NormalItem)
      .Field("DisabledItem", &QvEHierarchyColors::DisabledItem);
  module.Struct<QvEMenuItemColors>(kNamespace, "QvEMenuItemColors")
      .Field("SelectionColor", &QvEMenuItemColors::SelectionColor)
      .Field("TextColor", &QvEMenuItemColors::TextColor)
      .Field("DisabledSelectionColor", &QvEMenuItemColors::DisabledSelectionColor)
      .Field("DisabledTextColor", &QvEMenuItemColors::DisabledTextColor);
  module.Struct<QvECursor>(kNamespace, "QvECursor")
      .Field("Name", &QvECursor::Name)
      .Field("Type", &QvECursor::Type)
      .Field("Texture", &QvECursor::Texture);
  module.Class<AssetIcon>(kNamespace, "AssetIcon")
      .Field("AssetTypeName", &AssetIcon::AssetTypeName)
      .Field("Icon", &AssetIcon::Icon);

  // In declaration order: the theme tools walk the table by its registered fields.
  using QvCommon::QvEColors;
  module.Class<QvEColors>("Arbelt.QvCommon", "QvEColors")
      .Field("Primary", &QvEColors::Primary)
      .Field("Secondary", &QvEColors::Secondary)
      .Field("Border", &QvEColors::Border)
      .Field("Border2", &QvEColors::Border2)
      .Field("Border3", &QvEColors::Border3)
      .Field("Border4", &QvEColors::Border4)
      .Field("Accent", &QvEColors::Accent)
      .Field("Text", &QvEColors::Text)
      .Field("Text2", &QvEColors::Text2)
      .Field("ModalOverlay", &QvEColors::ModalOverlay)
      .Field("MainMenuBar", &QvEColors::MainMenuBar)
      .Field("Footer", &QvEColors::Footer)
      .Field("MainMenuButton", &QvEColors::MainMenuButton)
      .Field("ToolsToggle", &QvEColors::ToolsToggle)
      .Field("MenuItem", &QvEColors::MenuItem)
      .Field("Hierarchy", &QvEColors::Hierarchy)
      .Field("ProjectFolder", &QvEColors::ProjectFolder)
      .Field("ConsoleButton", &QvEColors::ConsoleButton)
      .Field("ScrollBar", &QvEColors::ScrollBar)
      .Field("ScrollBarBackground", &QvEColors::ScrollBarBackground)
      .Field("Toggle", &QvEColors::Toggle)
      .Field("Toggle2", &QvEColors::Toggle2)
      .Field("ToggleButton", &QvEColors::ToggleButton)
      .Field("InputField", &QvEColors::InputField)
      .Field("InputField2", &QvEColors::InputField2)
      .Field("Button", &QvEColors::Button)
      .Field("Button2", &QvEColors::Button2)
      .Field("Slider", &QvEColors::Slider)
      .Field("Dropdown", &QvEColors::Dropdown)
      .Field("ToolCmdItem", &QvEColors::ToolCmdItem)
      .Field("MobileHeaderToggle", &QvEColors::MobileHeaderToggle)
      .Field("MobileHeaderButton", &QvEColors::MobileHeaderButton)
      .Property("IsDefault", &QvEColors::IsDefault);

  module.Component<ThemeAsset, VornEngine::DataAsset>(kNamespace, "ThemeAsset")
      .Field("Colors", &ThemeAsset::Colors)
      .Field("Cursors", &ThemeAsset::Cursors)
      .Field("Icons", &ThemeAsset::Icons)
      .Method("InvertColors", &ThemeAsset::InvertColors, {.invocable = true});
}

}  // namespace Arbelt::DaRevadi
