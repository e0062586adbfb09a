#include "ui_controls/DockTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TyxoVui.h"
#include "ui_controls/RectTransformExtensions.h"
#include "ui_controls/Tab.h"

namespace Arbelt::UIControls {

using VornEngine::SceneObject;
using VornEngine::Vector2;
using VornEngine::UI::RectTransform;

namespace {

RectTransform* NewPart(const char* name, RectTransform* parent) {
  auto* rect = SceneObject::CreateTemplate(name)->AddComponent<RectTransform>();
  if (parent) rect->SetParent(parent, false);
  return rect;
}

RectTransform* NewStretchedPart(const char* name, RectTransform* parent) {
  RectTransform* rect = NewPart(name, parent);
  RectTransformExtensions::Stretch(*rect);
  return rect;
}

// A square at the given anchor on the vertical middle of the parent, inset by `inset` from that side.
RectTransform* NewSidePart(const char* name, RectTransform* parent, float anchorX, float inset, float size) {
  RectTransform* rect = NewPart(name, parent);
  rect->SetAnchorMin({anchorX, 0.5f});
  rect->SetAnchorMax({anchorX, 0.5f});
  rect->SetPivot({anchorX, 0.5f});
  rect->SetAnchoredPosition({anchorX == 0.0f ? inset : -inset, 0.0f});
  rect->SetSizeDelta({size, size});
  return rect;
}

}  // namespace

Tab* DockTemplates::CreateTab() {
  RectTransform* root = NewPart("Tab", nullptr);
  root->SetSizeDelta({kTabPreferredWidth, kTabHeight});
  auto* element = root->SceneObject()->AddComponent<VornEngine::UI::LayoutElement>();
  element->SetMinWidth(kTabMinWidth);
  element->SetPreferredWidth(kTabPreferredWidth);
  element->SetMinHeight(kTabHeight);
  element->SetPreferredHeight(kTabHeight);
  Tab::Parts parts;
  parts.canvasGroup = root->SceneObject()->AddComponent<VornEngine::UI::CanvasGroup>();

  RectTransform* toggleRect = NewStretchedPart("Toggle", root);
  toggleRect->SceneObject()->AddComponent<VornEngine::UI::Image>()->SetColor({0.22f, 0.22f, 0.22f, 1.0f});
  parts.toggle = toggleRect->SceneObject()->AddComponent<VornEngine::UI::Toggle>();
  RectTransform* selected = NewStretchedPart("Selected", toggleRect);
  auto* selectedImage = selected->SceneObject()->AddComponent<VornEngine::UI::Image>();
  selectedImage->SetColor({0.32f, 0.32f, 0.32f, 1.0f});
  parts.toggle->SetGraphic(selectedImage);

  RectTransform* icon = NewSidePart("Icon", root, 0.0f, 4.0f, 16.0f);
  parts.icon = icon->SceneObject()->AddComponent<VornEngine::UI::Image>();
  icon->SceneObject()->SetActive(false);

  RectTransform* text = NewStretchedPart("Text", root);
  text->SetOffsetMin({24.0f, 0.0f});
  text->SetOffsetMax({-24.0f, 0.0f});
  parts.text = text->SceneObject()->AddComponent<VornEngine::UI::TyxoVui>();

  RectTransform* close = NewSidePart("CloseButton", root, 1.0f, 4.0f, 16.0f);
  close->SceneObject()->AddComponent<VornEngine::UI::Image>();
  parts.closeButton = close->SceneObject()->AddComponent<VornEngine::UI::Button>();

  RectTransform* content = NewStretchedPart("Content", root);
  parts.contentPart = content;
  NewStretchedPart("Foreground", content);
  content->SceneObject()->SetActive(false);

  auto* tab = root->SceneObject()->AddComponent<Tab>();
  tab->SetParts(parts);
  tab->SetMaxWidth(kTabMaxWidth);
  return tab;
}

}  // namespace Arbelt::UIControls
