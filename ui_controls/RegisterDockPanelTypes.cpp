/*
 * Describes the dock panel's components, enums and layout records to the reflection module, so
 * that they can be found by name and their members reached through it. One entry point passes a
 * single module builder through five local helpers, grouped by subject. Each registration pairs a
 * C++ type with a namespace and a name, then chains the members to publish; a member left out of a
 * chain is not published here. The tooltip helper also registers a resource built by code.
 */
#include "ui_controls/RegisterDockPanelTypes.h"

#include "platform/ui/RectTransform.h"
#include "ui_controls/Dialog.h"
#include "ui_controls/DialogCancelArgs.h"
#include "ui_controls/DialogManager.h"
#include "ui_controls/DialogResult.h"
#include "ui_controls/DepthMaskingBehavior.h"
#include "ui_controls/DockPanel.h"
#include "ui_controls/EatDragEvent.h"
#include "ui_controls/HeaderPanel.h"
#include "ui_controls/LayoutInfo.h"
#include "ui_controls/PersistentLayoutInfo.h"
#include "ui_controls/Region.h"
#include "ui_controls/RegionPopupBackground.h"
#include "ui_controls/RegionPopupBehaviour.h"
#include "ui_controls/RegionSplitType.h"
#include "ui_controls/RepeatButton.h"
#include "ui_controls/Resizer.h"
#include "ui_controls/Tab.h"
#include "ui_controls/TabPanelScroller.h"
#include "ui_controls/ToggleTooltip.h"
#include "ui_controls/Tooltip.h"
#include "ui_controls/TooltipLayer.h"
#include "ui_controls/TooltipUI.h"
#include "ui_controls/DockTemplates.h"
#include "platform/engine/Resources.h"

namespace Arbelt::UIControls {

namespace {

// Shared by every registration below, so changing it renames the whole set at once for anything
// that looks the types up by name.
constexpr const char* kNamespace = "Arbelt.UIControls";

// Options stating that a component needs a RectTransform on its object. They are built anew on
// each call, so no two registrations share them. DialogManager and ToggleTooltip are registered
// without them.
VornEngine::EngineTypeOptions OnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

void RegisterHeaderParts(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  // The cast on SetIsOn picks the form taking a single bool, which keeps the member address
  // unambiguous when there are other overloads.
  module.Component<Tab, UIBehaviour>(kNamespace, "Tab", OnRect())
      .Property("IsOn", &Tab::IsOn, static_cast<void (Tab::*)(bool)>(&Tab::SetIsOn))
      .Property("Text", &Tab::Text, &Tab::SetText)
      .Property("CanClose", &Tab::CanClose, &Tab::SetCanClose)
      .Property("CanDrag", &Tab::CanDrag, &Tab::SetCanDrag)
      .Property("CanMaximize", &Tab::CanMaximize, &Tab::SetCanMaximize)
      .Property("Index", &Tab::Index, &Tab::SetIndex)
      .Event("Closed", &Tab::Closed);
  // Registered with Button as its base, not UIBehaviour, so the reflected hierarchy follows the
  // control it extends. IsPressed has a getter only and cannot be set through its property.
  module.Component<RepeatButton, VornEngine::UI::Button>(kNamespace, "RepeatButton", OnRect())
      .Property("IsPressed", &RepeatButton::IsPressed)
      .Event("onPointerDown", &RepeatButton::onPointerDown)
      .Event("onPointerUp", &RepeatButton::onPointerUp);
  module.Component<TabPanelScroller, UIBehaviour>(kNamespace, "TabPanelScroller", OnRect())
      .Property("Sensitivity", &TabPanelScroller::Sensitivity, &TabPanelScroller::SetSensitivity);
  // IsVisible is published as a bare field: a write through it runs no setter, unlike the
  // properties above.
  module.Component<HeaderPanel, UIBehaviour>(kNamespace, "HeaderPanel", OnRect())
      .Field("IsVisible", &HeaderPanel::IsVisible);
}

void RegisterPanelAndRegions(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  module.Component<DockPanel, UIBehaviour>(kNamespace, "DockPanel", OnRect())
      .Property("AllowDragOutside", &DockPanel::AllowDragOutside, &DockPanel::SetAllowDragOutside)
      .Property("MinWidth", &DockPanel::MinWidth, &DockPanel::SetMinWidth)
      .Property("MinHeight", &DockPanel::MinHeight, &DockPanel::SetMinHeight)
      .Property("RegionId", &DockPanel::RegionId);
  // Writes go through the region's setters, so they have the same effects as calls from code:
  // changing IsSelected raises Selected or Unselected, while writing the value it already has
  // raises neither.
  module.Component<Region, UIBehaviour>(kNamespace, "Region", OnRect())
      .Property("CanResize", &Region::CanResize, &Region::SetCanResize)
      .Property("CanMaximize", &Region::CanMaximize, &Region::SetCanMaximize)
      .Property("MinWidth", &Region::MinWidth, &Region::SetMinWidth)
      .Property("MinHeight", &Region::MinHeight, &Region::SetMinHeight)
      .Property("IsSelected", &Region::IsSelected, &Region::SetIsSelected)
      .Property("IsHeaderVisible", &Region::IsHeaderVisible, &Region::SetIsHeaderVisible);
  module.Component<Resizer, UIBehaviour>(kNamespace, "Resizer", OnRect());
  module.Component<DepthMaskingBehavior, UIBehaviour>(kNamespace, "DepthMaskingBehavior", OnRect());
  module.Component<EatDragEvent, UIBehaviour>(kNamespace, "EatDragEvent", OnRect());
  module.Component<RegionPopupBehaviour, UIBehaviour>(kNamespace, "RegionPopupBehaviour", OnRect());
  // Close is an event of each background instance, so a subscriber hears one popup only. Region's
  // events are static, shared by all regions, and are not part of its registration above.
  module.Component<RegionPopupBackground, UIBehaviour>(kNamespace, "RegionPopupBackground", OnRect())
      .Event("Close", &RegionPopupBackground::Close);
}

void RegisterDialogs(Reflection::ModuleBuilder& module) {
  // The names are written out by hand, so a new enumerator needs its own pair here to be known by
  // name.
  module.Enum<DialogResult>(kNamespace, "DialogResult",
                            {{"None", DialogResult::None},
                             {"OK", DialogResult::OK},
                             {"Cancel", DialogResult::Cancel},
                             {"Alt", DialogResult::Alt}});
  module.Class<DialogCancelArgs>(kNamespace, "DialogCancelArgs").Field("Cancel", &DialogCancelArgs::Cancel);
  module.Component<Dialog, VornEngine::UI::UIBehaviour>(kNamespace, "Dialog", OnRect())
      .Property("IsInteractable", &Dialog::IsInteractable, &Dialog::SetIsInteractable);
  module.Component<DialogManager, VornEngine::UI::UIBehaviour>(kNamespace, "DialogManager")
      .Property("IsDialogOpened", &DialogManager::IsDialogOpened);
}

void RegisterTooltips(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  module.Component<Tooltip, UIBehaviour>(kNamespace, "Tooltip", OnRect())
      .Property("Text", &Tooltip::Text, &Tooltip::SetText);
  module.Component<TooltipUI, UIBehaviour>(kNamespace, "TooltipUI", OnRect())
      .Property("Text", &TooltipUI::Text, &TooltipUI::SetText);
  module.Component<TooltipLayer, UIBehaviour>(kNamespace, "TooltipLayer", OnRect());
  module.Component<ToggleTooltip, UIBehaviour>(kNamespace, "ToggleTooltip");
  // This string is a resource key, separate from the type name of the same spelling above. The
  // lambda supplies the tooltip from DockTemplates.
  VornEngine::Resources::Register<TooltipUI>("TooltipUI", [] { return DockTemplates::CreateTooltip(); });
}

void RegisterLayoutRecords(Reflection::ModuleBuilder& module) {
  // Each name is tied to its enumerator, not to its place in the list: Right stays 3 even if the
  // pairs are reordered.
  module.Enum<RegionSplitType>(kNamespace, "RegionSplitType",
                               {{"None", RegionSplitType::None},
                                {"Left", RegionSplitType::Left},
                                {"Top", RegionSplitType::Top},
                                {"Right", RegionSplitType::Right},
                                {"Bottom", RegionSplitType::Bottom}});

  using L = LayoutInfo;
  // The record refers to itself through its halves and tab group. The class is therefore opened
  // first, the list of its pointers registered next, and the fields naming those types added last.
  auto layout = module.Class<L>(kNamespace, "LayoutInfo");
  module.List<std::shared_ptr<L>>();
  // CanDrag, CanClose, CanMaximize and IsOn go through accessors here, while PersistentLayoutInfo
  // publishes the same four names as plain fields.
  layout.Field("Tab", &L::Tab)
      .Field("Content", &L::Content)
      .Field("IsVertical", &L::IsVertical)
      .Field("Child0", &L::Child0)
      .Field("Child1", &L::Child1)
      .Field("Ratio", &L::Ratio)
      .Field("Args", &L::Args)
      .Property("CanDrag", &L::CanDrag, &L::SetCanDrag)
      .Property("CanClose", &L::CanClose, &L::SetCanClose)
      .Property("CanMaximize", &L::CanMaximize, &L::SetCanMaximize)
      .Property("IsOn", &L::IsOn, &L::SetIsOn)
      .Field("IsHeaderVisible", &L::IsHeaderVisible)
      .Field("TabGroup", &L::TabGroup)
      .Field("Header", &L::Header)
      .Field("Icon", &L::Icon);

  // The stored order: the layout storage writes and reads these fields as they are listed here.
  using P = PersistentLayoutInfo;
  auto persistent = module.Class<P>(kNamespace, "PersistentLayoutInfo");
  // An array of pointers, where LayoutInfo registers a list.
  module.Array<std::shared_ptr<P>>();
  // Moving, inserting or dropping a line here changes the stored form. Do not align the order with
  // LayoutInfo's: there IsOn comes before IsHeaderVisible, here it comes after.
  persistent.Field("WindowType", &P::WindowType)
      .Field("IsVertical", &P::IsVertical)
      .Field("Child0", &P::Child0)
      .Field("Child1", &P::Child1)
      .Field("Ratio", &P::Ratio)
      .Field("Args", &P::Args)
      .Field("CanDrag", &P::CanDrag)
      .Field("CanClose", &P::CanClose)
      .Field("CanMaximize", &P::CanMaximize)
      .Field("IsHeaderVisible", &P::IsHeaderVisible)
      .Field("IsOn", &P::IsOn)
      .Field("TabGroup", &P::TabGroup);
}

}  // namespace

// The helpers are local to this file and called only from here, so a helper missing from this
// sequence registers nothing.
void RegisterDockPanelTypes(Reflection::ModuleBuilder& module) {
  RegisterHeaderParts(module);
  RegisterPanelAndRegions(module);
  RegisterDialogs(module);
  RegisterTooltips(module);
  RegisterLayoutRecords(module);
}

}  // namespace Arbelt::UIControls
