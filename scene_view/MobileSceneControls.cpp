/*
 * Builds the touch bar's object tree in code and registers the builder under the template's name.
 * NewPart makes a bare rect, NewButton composes two of them into a captioned button, and
 * BuildTemplate lines the buttons up in a row and stores each one in the controls component.
 */
#include "scene_view/MobileSceneControls.h"

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

namespace Arbelt::QvHandles {

namespace {

using VornEngine::UI::Button;

// ---- Template ----

constexpr float kButtonSize = 56;

// A null parent leaves the part as a root, which is how the bar itself is made.
VornEngine::UI::RectTransform* NewPart(const std::string& name, VornEngine::UI::RectTransform* parent) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::CreateTemplate(name);
  auto* rect = object->AddComponent<VornEngine::UI::RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

Button* NewButton(VornEngine::UI::RectTransform* bar, const std::string& name, const std::string& label,
                  bool shown) {
  VornEngine::UI::RectTransform* rect = NewPart(name, bar);
  rect->SetSizeDelta({kButtonSize, kButtonSize});
  auto* background = rect->SceneObject()->AddComponent<VornEngine::UI::Image>();
  background->SetColor({0.15f, 0.15f, 0.15f, 0.8f});
  auto* button = rect->SceneObject()->AddComponent<Button>();
  button->SetTargetGraphic(background);

  // Anchors at opposite corners with a zero size delta make the caption fill the button, whatever
  // the button's size.
  VornEngine::UI::RectTransform* caption = NewPart("Label", rect);
  caption->SetAnchorMin({0, 0});
  caption->SetAnchorMax({1, 1});
  caption->SetSizeDelta({0, 0});
  auto* text = caption->SceneObject()->AddComponent<VornEngine::UI::Text>();
  text->SetText(label);
  text->SetFontSize(12);
  text->SetColor(VornEngine::Color::white);
  text->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  // The caption covers the whole button, so it must not catch the touches meant for the
  // background, which is the button's target graphic.
  text->SetRaycastTarget(false);

  rect->SceneObject()->SetActive(shown);
  return button;
}

// A row of buttons along the lower edge of the window; the row closes up over hidden buttons. It shows what the bar
// shows in its first mode, orbiting in perspective.
VornEngine::SceneObject* BuildTemplate() {
  VornEngine::UI::RectTransform* bar = NewPart(MobileSceneControls::kTemplateName, nullptr);
  // Both anchors lie at height 0 and span the full width, so the size delta adds nothing to the
  // width and sets the height alone: 56 + 16 = 72, one button plus the row's padding of 8 above
  // and 8 below.
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, kButtonSize + 16});
  bar->SetAnchoredPosition({0, 0});
  auto* row = bar->SceneObject()->AddComponent<VornEngine::UI::HorizontalLayoutGroup>();
  row->SetSpacing(8);
  row->SetPadding({8, 8, 8, 8});
  // The buttons keep their own size: sized by the row, they would shrink to their empty preferred size.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  auto* controls = bar->SceneObject()->AddComponent<MobileSceneControls>();
  // The order of these calls is the order of the buttons in the row. View and Cancel start hidden.
  controls->m_viewModeButton = NewButton(bar, "ViewMode", "View", false);
  controls->m_orbitModeButton = NewButton(bar, "OrbitMode", "Orbit", true);
  controls->m_panModeButton = NewButton(bar, "PanMode", "Pan", true);
  controls->m_boxSelectionButton = NewButton(bar, "BoxSelection", "Select", true);
  controls->m_cancelButton = NewButton(bar, "Cancel", "Cancel", false);
  controls->m_focusButton = NewButton(bar, "Focus", "Focus", true);
  controls->m_resetPositionButton = NewButton(bar, "ResetPosition", "Reset", true);
  return bar->SceneObject();
}

}  // namespace

// Hands over the builder function, not a finished bar. It has to run before the template is looked
// up by name.
void MobileSceneControls::RegisterTemplate() {
  VornEngine::Resources::Register<VornEngine::SceneObject>(kTemplateName, &BuildTemplate);
}

}  // namespace Arbelt::QvHandles
