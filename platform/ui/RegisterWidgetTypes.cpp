#include "platform/ui/RegisterWidgetTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace VornEngine::UI {
namespace {
EngineTypeOptions Named(const char* fullName, std::vector<std::type_index> required = {typeid(RectTransform)}) {
  return EngineTypeOptions{.fullName = fullName, .moduleName = "VornEngine.UI", .requiredComponents = std::move(required)};
}
}  // namespace

void RegisterWidgetTypes() {
  RegisterComponentType<Selectable, UIBehaviour>(Named("VornEngine.UI.Selectable"));
  RegisterComponentType<Button, Selectable>(Named("VornEngine.UI.Button"));
  RegisterComponentType<Toggle, Selectable>(Named("VornEngine.UI.Toggle"));
  RegisterComponentType<Slider, Selectable>(Named("VornEngine.UI.Slider"));
  RegisterComponentType<Scrollbar, Selectable>(Named("VornEngine.UI.Scrollbar"));
  RegisterComponentType<ScrollRect, UIBehaviour>(Named("VornEngine.UI.ScrollRect"));
  RegisterComponentType<ToggleGroup, UIBehaviour>(Named("VornEngine.UI.ToggleGroup", {}));
}

}  // namespace VornEngine::UI
