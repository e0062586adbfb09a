#include "platform/ui/RegisterLayoutTypes.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/reflection/ModuleBuilder.h"

namespace VornEngine::UI {
namespace {
EngineTypeOptions Named(const char* fullName, std::vector<std::type_index> required = {},
                        const char* moduleName = "VornEngine.UI") {
  return EngineTypeOptions{.fullName = fullName, .moduleName = moduleName, .requiredComponents = std::move(required)};
}

const std::vector<std::type_index> kOnRect{typeid(RectTransform)};

// The members the inspector's rows and the animation paths name: lower camel case of the accessor.
void RegisterRectTransformMembers() {
  Reflection::Registry::SyncEngineTypes();
  Reflection::Registry::Module("VornEngine.CoreModule")
      .Class<RectTransform>("VornEngine", "RectTransform")
      .Base<Transform>()
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
}
}  // namespace

void RegisterLayoutTypes() {
  RegisterComponentType<RectTransform, Transform>(Named("VornEngine.RectTransform", {}, "VornEngine.CoreModule"));
  RegisterComponentType<UIBehaviour, ScriptBehaviour>(Named("VornEngine.EventSystems.UIBehaviour"));

  RegisterComponentType<Canvas, Behaviour>(Named("VornEngine.Canvas", kOnRect, "VornEngine.UIModule"));
  RegisterComponentType<CanvasGroup, Behaviour>(Named("VornEngine.CanvasGroup", {}, "VornEngine.UIModule"));
  RegisterComponentType<CanvasScaler, UIBehaviour>(Named("VornEngine.UI.CanvasScaler", {typeid(Canvas)}));

  RegisterComponentType<LayoutElement, UIBehaviour>(Named("VornEngine.UI.LayoutElement", kOnRect));
  RegisterComponentType<LayoutGroup, UIBehaviour>(Named("VornEngine.UI.LayoutGroup", kOnRect));
  RegisterComponentType<HorizontalOrVerticalLayoutGroup, LayoutGroup>(
      Named("VornEngine.UI.HorizontalOrVerticalLayoutGroup", kOnRect));
  RegisterComponentType<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
      Named("VornEngine.UI.HorizontalLayoutGroup", kOnRect));
  RegisterComponentType<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
      Named("VornEngine.UI.VerticalLayoutGroup", kOnRect));
  RegisterComponentType<GridLayoutGroup, LayoutGroup>(Named("VornEngine.UI.GridLayoutGroup", kOnRect));
  RegisterComponentType<ContentSizeFitter, UIBehaviour>(Named("VornEngine.UI.ContentSizeFitter", kOnRect));
  RegisterComponentType<RatioFitter, UIBehaviour>(Named("VornEngine.UI.RatioFitter", kOnRect));
  RegisterRectTransformMembers();
}

}  // namespace VornEngine::UI
