#include "ui_controls/RegisterListAndTreeTypes.h"

#include "platform/reflection/ModuleBuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/VirtualizingListBox.h"
#include "ui_controls/VirtualizingListBoxItem.h"

namespace Arbelt::UIControls {

namespace {

constexpr const char* kNamespace = "Arbelt.UIControls";

VornEngine::EngineTypeOptions OnRect() { return {.requiredComponents = {typeid(VornEngine::UI::RectTransform)}}; }

}  // namespace

void RegisterListAndTreeTypes(Reflection::ModuleBuilder& module) {
  module.Component<VirtualizingListBox, VirtualizingItemsControlOf<ItemDataBindingArgs>>(kNamespace,
                                                                                          "VirtualizingListBox", OnRect());
  module.Component<VirtualizingListBoxItem, VirtualizingItemContainer>(kNamespace, "VirtualizingListBoxItem", OnRect());
}

}  // namespace Arbelt::UIControls
