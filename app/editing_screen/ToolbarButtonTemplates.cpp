/*
 * Builds the toolbar's button templates in code and registers a builder function for each under
 * its name. Every builder starts from Root, which makes the sized template object; the two
 * pressable ones then add a background with a button, and bands for their label and, on the larger
 * button, an icon.
 */
#include "app/editing_screen/ToolbarButtonTemplates.h"

#include <string>

#include "app/editing_screen/ScreenLayout.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIPalette.h"

namespace Tavrin {

namespace {

namespace UI = VornEngine::UI;
using VornEngine::Vector2;

constexpr Vector2 kButtonSize{96, 120};
constexpr Vector2 kLowerButtonSize{200, 72};

UI::RectTransform* Root(const char* name, Vector2 size) {
  VornEngine::SceneObject* object = VornEngine::SceneObject::CreateTemplate(name);
  auto* rect = object->AddComponent<UI::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// A child filling the given band of its parent's height (0 bottom, 1 top).
UI::RectTransform* Band(UI::RectTransform& parent, const char* name, float bottom, float top) {
  // The anchors stretch the child over its share of the parent, and the size delta is what it gets
  // beyond that, so zero makes it fill the band exactly: 0 to 1 on a 96 by 120 button gives 96 by
  // 120.
  auto* rect = VornEngine::SceneObject::Create(name)->AddComponent<UI::RectTransform>();
  rect->SetParent(&parent, false);
  rect->SetAnchorMin({0, bottom});
  rect->SetAnchorMax({1, top});
  rect->SetSizeDelta({0, 0});
  return rect;
}

void MakePressable(UI::RectTransform& root) {
  auto* background = root.SceneObject()->AddComponent<UI::Image>();
  background->SetColor(UI::UIPalette::kControl);
  // The button shows its pressed and disabled states on this background, so the image has to exist
  // first.
  root.SceneObject()->AddComponent<UI::Button>()->SetTargetGraphic(background);
}

void Label(UI::RectTransform& band) {
  auto* text = band.SceneObject()->AddComponent<UI::Text>();
  text->SetText("");
  ScreenLayout::FitLabel(*text);
}

VornEngine::SceneObject* BuildButton() {
  UI::RectTransform* root = Root(ToolbarButtonTemplates::kButton, kButtonSize);
  MakePressable(*root);
  // Created before the icon because children are numbered in the order they are parented, and code
  // that fills a copy finds the icon by its index.
  UI::RectTransform* label = Band(*root, "Label", 0, 1);
  Label(*label);
  auto* icon = Band(*root, "Icon", 0, 1)->SceneObject()->AddComponent<UI::Image>();
  // Both bands start at full height and overlap until this call arranges them, so it comes after
  // both exist.
  ScreenLayout::StackIconOverLabel(*icon, *label);
  return root->SceneObject();
}

VornEngine::SceneObject* BuildLowerButton() {
  UI::RectTransform* root = Root(ToolbarButtonTemplates::kLowerButton, kLowerButtonSize);
  MakePressable(*root);
  Label(*Band(*root, "Label", 0, 1));
  return root->SceneObject();
}

// With no image and no button, it takes up a button's space but draws nothing and takes no
// presses.
VornEngine::SceneObject* BuildBlank() { return Root(ToolbarButtonTemplates::kBlank, kButtonSize)->SceneObject(); }

}  // namespace

void ToolbarButtonTemplates::Register() {
  VornEngine::Resources::Register<VornEngine::SceneObject>(kButton, &BuildButton);
  VornEngine::Resources::Register<VornEngine::SceneObject>(kLowerButton, &BuildLowerButton);
  VornEngine::Resources::Register<VornEngine::SceneObject>(kBlank, &BuildBlank);
}

}  // namespace Tavrin
