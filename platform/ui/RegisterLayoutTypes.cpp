/*
 * Registers the rectangle, canvas and layout components, then attaches the properties that the
 * inspector and animation paths look up by name. Each component goes through one small helper that
 * fills in its options, and a base class is registered before the classes built on it. The types
 * are spread over three modules, and the members of a class are added in the module its component
 * was registered under. UIBehaviour is registered here too, and the event and graphic
 * registrations build on it.
 */
#include "platform/ui/RegisterLayoutTypes.h"

#include <memory>

#include "platform/engine/ComponentRegistration.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/reflection/ModuleBuilder.h"

namespace VornEngine::UI {
namespace {
// The module is the last parameter, so a type outside VornEngine.UI has to spell out its required
// components first, even when there are none: RectTransform and CanvasGroup pass an empty list for
// that reason.
EngineTypeOptions LayoutNamed(const char* fullName, std::vector<std::type_index> required = {},
                        const char* moduleName = "VornEngine.UI") {
  return EngineTypeOptions{.fullName = fullName, .moduleName = moduleName, .requiredComponents = std::move(required)};
}

// Copied into each registration that uses it. It is built during static initialization, so
// RegisterLayoutTypes must not be called from another file's static initializer.
const std::vector<std::type_index> kLayoutOnRect{typeid(RectTransform)};

// The members the inspector's rows and the animation paths name: lower camel case of the accessor.
void RegisterRectTransformMembers() {
  // Comes after the component registrations in RegisterLayoutTypes and before RectTransform is
  // opened.
  Reflection::Registry::SyncEngineTypes();
  // The module and namespace repeat what the registration used: "VornEngine" and "RectTransform"
  // make "VornEngine.RectTransform" in the core module. Change them in both places together.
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
// The members the inspector's canvas, layout-group and layout-element rows name: lower camel case of the
// accessor, a leading "Get" dropped. The padding is an object: read as a copy, written whole.
void RegisterLayoutInspectedMembers() {
  // Each of the two member functions synchronizes for itself before opening a class, so neither
  // leans on the other for it.
  Reflection::Registry::SyncEngineTypes();
  // Canvas lives in the UIModule, not in VornEngine.UI, so it is handled apart from the classes
  // below, which share one builder.
  Reflection::Registry::Module("VornEngine.UIModule")
      .Class<Canvas>("VornEngine", "Canvas")
      .Base<Behaviour>()
      .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera);
  Reflection::ModuleBuilder module = Reflection::Registry::Module("VornEngine.UI");
  // The three grid enumerations are registered before the GridLayoutGroup class attaches
  // startCorner, startAxis and constraint.
  module.Enum<GridLayoutGroup::Corner>("VornEngine.UI", "GridLayoutGroup.Corner",
                                       {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                        {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                        {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                        {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
  module.Enum<GridLayoutGroup::Axis>("VornEngine.UI", "GridLayoutGroup.Axis",
                                     {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                      {"Vertical", GridLayoutGroup::Axis::Vertical}});
  module.Enum<GridLayoutGroup::Constraint>("VornEngine.UI", "GridLayoutGroup.Constraint",
                                           {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                            {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                            {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  // Padding and alignment are declared once on this base. The padding getter allocates a new
  // RectOffset at each read, so changing one side of the object returned leaves the group as it
  // was until that object is written back.
  module.Class<LayoutGroup>("VornEngine.UI", "LayoutGroup")
      .Property(
          "padding", [](const LayoutGroup& group) { return std::make_shared<RectOffset>(group.Padding()); },
          [](LayoutGroup& group, const std::shared_ptr<RectOffset>& padding) {
            // A null object resets the padding to a default RectOffset instead of being
            // dereferenced. The conditional yields a temporary copy, so SetPadding is never handed
            // the caller's own object.
            group.SetPadding(padding ? *padding : RectOffset());
          })
      .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
  using HV = HorizontalOrVerticalLayoutGroup;
  // HorizontalLayoutGroup and VerticalLayoutGroup are not opened in this function; the properties
  // they share are declared here, on their common base.
  module.Class<HV>("VornEngine.UI", "HorizontalOrVerticalLayoutGroup")
      .Base<LayoutGroup>()
      .Property("spacing", &HV::Spacing, &HV::SetSpacing)
      .Property("childForceExpandWidth", &HV::ChildForceExpandWidth, &HV::SetChildForceExpandWidth)
      .Property("childForceExpandHeight", &HV::ChildForceExpandHeight, &HV::SetChildForceExpandHeight)
      .Property("childControlWidth", &HV::ChildControlWidth, &HV::SetChildControlWidth)
      .Property("childControlHeight", &HV::ChildControlHeight, &HV::SetChildControlHeight)
      .Property("childScaleWidth", &HV::ChildScaleWidth, &HV::SetChildScaleWidth)
      .Property("childScaleHeight", &HV::ChildScaleHeight, &HV::SetChildScaleHeight)
      .Property("reverseArrangement", &HV::ReverseArrangement, &HV::SetReverseArrangement);
  // Derives from LayoutGroup directly, so it declares its own spacing, separate from the one on
  // the horizontal and vertical base. GetConstraint is published as constraint, since Constraint
  // already names the nested enumeration.
  module.Class<GridLayoutGroup>("VornEngine.UI", "GridLayoutGroup")
      .Base<LayoutGroup>()
      .Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
      .Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
      .Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
      .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
      .Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint);
  // Describes a single element, not a group: minimum, preferred and flexible sizes come in width
  // and height pairs, each with its own setter.
  module.Class<LayoutElement>("VornEngine.UI", "LayoutElement")
      .Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
      .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
      .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
      .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
      .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
      .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
      .Property("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
}
}  // namespace

void RegisterLayoutTypes() {
  // Needs no required component, being the one that kLayoutOnRect asks for elsewhere.
  RegisterComponentType<RectTransform, Transform>(LayoutNamed("VornEngine.RectTransform", {}, "VornEngine.CoreModule"));
  // Published under VornEngine.EventSystems although its module is VornEngine.UI. It must precede
  // CanvasScaler, the first class here to derive from it.
  RegisterComponentType<UIBehaviour, ScriptBehaviour>(LayoutNamed("VornEngine.EventSystems.UIBehaviour"));

  RegisterComponentType<Canvas, Behaviour>(LayoutNamed("VornEngine.Canvas", kLayoutOnRect, "VornEngine.UIModule"));
  RegisterComponentType<CanvasGroup, Behaviour>(LayoutNamed("VornEngine.CanvasGroup", {}, "VornEngine.UIModule"));
  // Requires Canvas instead of a RectTransform; Canvas in turn names RectTransform as its own
  // requirement.
  RegisterComponentType<CanvasScaler, UIBehaviour>(LayoutNamed("VornEngine.UI.CanvasScaler", {typeid(Canvas)}));

  RegisterComponentType<LayoutElement, UIBehaviour>(LayoutNamed("VornEngine.UI.LayoutElement", kLayoutOnRect));
  RegisterComponentType<LayoutGroup, UIBehaviour>(LayoutNamed("VornEngine.UI.LayoutGroup", kLayoutOnRect));
  // Stands between LayoutGroup and the two directional groups, so it has to be registered after
  // the first and before the others.
  RegisterComponentType<HorizontalOrVerticalLayoutGroup, LayoutGroup>(
      LayoutNamed("VornEngine.UI.HorizontalOrVerticalLayoutGroup", kLayoutOnRect));
  RegisterComponentType<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
      LayoutNamed("VornEngine.UI.HorizontalLayoutGroup", kLayoutOnRect));
  RegisterComponentType<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>(
      LayoutNamed("VornEngine.UI.VerticalLayoutGroup", kLayoutOnRect));
  RegisterComponentType<GridLayoutGroup, LayoutGroup>(LayoutNamed("VornEngine.UI.GridLayoutGroup", kLayoutOnRect));
  RegisterComponentType<ContentSizeFitter, UIBehaviour>(LayoutNamed("VornEngine.UI.ContentSizeFitter", kLayoutOnRect));
  RegisterComponentType<RatioFitter, UIBehaviour>(LayoutNamed("VornEngine.UI.RatioFitter", kLayoutOnRect));
  // Members go last, once every component in this file has been registered.
  RegisterRectTransformMembers();
  RegisterLayoutInspectedMembers();
}

}  // namespace VornEngine::UI
