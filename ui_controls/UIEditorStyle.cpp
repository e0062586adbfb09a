#include "ui_controls/UIEditorStyle.h"

#include "platform/engine/SceneObject.h"
#include "ui_controls/IHierarchyItemColors.h"
#include "ui_controls/ITimelineBackgroundColor.h"
#include "ui_controls/IToolCmdItemColors.h"
#include "ui_controls/UIStyle.h"

namespace Arbelt::UIControls {

using VornEngine::Color;

namespace {

template <class Interface, class Apply>
void ForEachImplementer(const UIStyle& style, Apply apply) {
  for (VornEngine::Component* component : style.SceneObject()->GetComponents()) {
    if (auto* target = dynamic_cast<Interface*>(component)) apply(*target);
  }
}

}  // namespace

void UIEditorStyle::ApplyHierarchyColors(const UIStyle& style, const Color& enabledItem, const Color& disabledItem) {
  ForEachImplementer<IHierarchyItemColors>(style, [&](IHierarchyItemColors& target) {
    target.SetEnabledItemColor(enabledItem);
    target.SetDisabledItemColor(disabledItem);
  });
}

void UIEditorStyle::ApplyTimelineControlBackgroundColor(const UIStyle& style, const Color& background) {
  ForEachImplementer<ITimelineBackgroundColor>(
      style, [&](ITimelineBackgroundColor& target) { target.SetBackgroundColor(background); });
}

void UIEditorStyle::ApplyToolCmdItemColor(const UIStyle& style, const Color& normal, const Color& pointerOver,
                                          const Color& pressed) {
  ForEachImplementer<IToolCmdItemColors>(style, [&](IToolCmdItemColors& target) {
    target.SetNormalColor(normal);
    target.SetPointerOverColor(pointerOver);
    target.SetPressedColor(pressed);
  });
}

}  // namespace Arbelt::UIControls
