#include "ui_controls/RegisterUIControlsTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/DragAndDropListener.h"
#include "ui_controls/EatPointerEvents.h"
#include "ui_controls/InputProvider.h"
#include "ui_controls/InputProviderAdapter.h"
#include "ui_controls/LayoutElementResizer.h"
#include "ui_controls/MultiToggle.h"
#include "ui_controls/MultiToggleLayer.h"
#include "ui_controls/MultiTogglePanel.h"
#include "ui_controls/MultiselectDropdown.h"
#include "ui_controls/PointerEnterExitListener.h"
#include "ui_controls/ProgressBar.h"
#include "ui_controls/RectTransformChangeListener.h"
#include "ui_controls/TransformChildrenChangeListener.h"
#include "ui_controls/UIStyle.h"
#include "ui_controls/VirtualizingItemsControlInputProvider.h"
#include "ui_controls/VirtualizingScrollRect.h"

namespace Arbelt::UIControls {

namespace {

constexpr const char* kNamespace = "Arbelt.UIControls";

VornEngine::EngineTypeOptions OnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

void RegisterSmallControls(Reflection::ModuleBuilder& module) {
  using VornEngine::UI::UIBehaviour;
  module.Component<UIStyle, VornEngine::ScriptBehaviour>(kNamespace, "UIStyle").Field("Name", &UIStyle::Name);
  module.Component<RectTransformChangeListener, UIBehaviour>(kNamespace, "RectTransformChangeListener", OnRect())
      .Event("RectTransformChanged", &RectTransformChangeListener::RectTransformChanged);
  module.Component<TransformChildrenChangeListener, UIBehaviour>(kNamespace, "TransformChildrenChangeListener")
      .Event("TransformChildrenChanged", &TransformChildrenChangeListener::TransformChildrenChanged);
  module.Component<PointerEnterExitListener, UIBehaviour>(kNamespace, "PointerEnterExitListener", OnRect());
  module.Component<DragAndDropListener, UIBehaviour>(kNamespace, "DragAndDropListener", OnRect());
  module.Component<EatPointerEvents, UIBehaviour>(kNamespace, "EatPointerEvents", OnRect());
  module.Component<LayoutElementResizer, UIBehaviour>(kNamespace, "LayoutElementResizer", OnRect())
      .Field("XSign", &LayoutElementResizer::XSign)
      .Field("YSign", &LayoutElementResizer::YSign)
      .Field("MaxSize", &LayoutElementResizer::MaxSize)
      .Field("HasMaxSize", &LayoutElementResizer::HasMaxSize);
  module.Component<MultiToggleLayer, UIBehaviour>(kNamespace, "MultiToggleLayer", OnRect());
  module.Component<MultiTogglePanel, UIBehaviour>(kNamespace, "MultiTogglePanel", OnRect());
  module.Component<MultiToggle, UIBehaviour>(kNamespace, "MultiToggle", OnRect());
  module.Component<MultiselectDropdown, UIBehaviour>(kNamespace, "MultiselectDropdown", OnRect());
  module.Component<ProgressBar, UIBehaviour>(kNamespace, "ProgressBar", OnRect())
      .Field("Speed", &ProgressBar::Speed)
      .Field("IsInProgress", &ProgressBar::IsInProgress);
}

void RegisterInputProviders(Reflection::ModuleBuilder& module) {
  module.Component<InputProvider, VornEngine::ScriptBehaviour>(kNamespace, "InputProvider");
  module.Component<InputProviderAdapter, InputProvider>(kNamespace, "InputProviderAdapter");
  module.Component<VirtualizingItemsControlInputProvider, InputProvider>(kNamespace,
                                                                          "VirtualizingItemsControlInputProvider");
}

void RegisterVirtualizingControls(Reflection::ModuleBuilder& module) {
  module.Component<VirtualizingScrollRect, VornEngine::UI::ScrollRect>(kNamespace, "VirtualizingScrollRect", OnRect())
      .Property("Index", &VirtualizingScrollRect::Index, &VirtualizingScrollRect::SetIndex)
      .Property("NormalizedIndex", &VirtualizingScrollRect::NormalizedIndex, &VirtualizingScrollRect::SetNormalizedIndex)
      .Property("ItemsCount", &VirtualizingScrollRect::ItemsCount)
      .Property("VisibleItemsCount", &VirtualizingScrollRect::VisibleItemsCount);
}

}  // namespace

void RegisterUIControlsTypes() {
  Reflection::ModuleBuilder module = Reflection::Registry::Module("Arbelt.UIControls");
  RegisterSmallControls(module);
  RegisterInputProviders(module);
  RegisterVirtualizingControls(module);
}

}  // namespace Arbelt::UIControls
