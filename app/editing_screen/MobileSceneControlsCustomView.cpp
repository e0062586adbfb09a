#include "app/editing_screen/MobileSceneControlsCustomView.h"

#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/ViewButton.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TyxoVui.h"

namespace Tavrin {

namespace UI = VornEngine::UI;
using Arbelt::QvHandles::MobileSceneControlsCustom;

namespace {

constexpr float kLabelSize = 26;

UI::RectTransform* Part(const char* name, UI::RectTransform& parent) {
  auto* rect = VornEngine::SceneObject::Create(name)->AddComponent<UI::RectTransform>();
  rect->SetParent(&parent, false);
  return rect;
}

UI::Button* BarButton(UI::RectTransform& bar, const char* name, const char* label, const char* icon) {
  UI::Button* button = ViewButton(bar, name, label, {}, icon);
  static_cast<UI::RectTransform*>(button->Transform())->SetSizeDelta({MobileSceneControlsCustomView::kButtonSize,
                                                                     MobileSceneControlsCustomView::kButtonSize});
  if (auto* text = button->SceneObject()->GetComponentInChildren<UI::Text>(true)) text->SetFontSize(kLabelSize);
  return button;
}

// The shell swaps this button's picture and text by the names of its two children.
UI::Button* SelectHiddenButton(UI::RectTransform& bar) {
  UI::RectTransform* rect = Part("SelectHidden", bar);
  rect->SetSizeDelta({MobileSceneControlsCustomView::kButtonSize * 2, MobileSceneControlsCustomView::kButtonSize});
  auto* background = rect->SceneObject()->AddComponent<UI::Image>();
  background->SetColor({0.15f, 0.15f, 0.15f, 0.9f});
  auto* button = rect->SceneObject()->AddComponent<UI::Button>();
  button->SetTargetGraphic(background);
  UI::RectTransform* picture = Part("Image", *rect);
  picture->SetSizeDelta({64, 64});
  picture->SetAnchoredPosition({-60, 0});
  auto* image = picture->SceneObject()->AddComponent<UI::Image>();
  image->SetSprite(VornEngine::Resources::Load<VornEngine::Sprite>("s_visible"));
  image->SetRaycastTarget(false);
  UI::RectTransform* caption = Part("Text (Vesk)", *rect);
  caption->SetSizeDelta({140, MobileSceneControlsCustomView::kButtonSize});
  caption->SetAnchoredPosition({35, 0});
  auto* text = caption->SceneObject()->AddComponent<UI::TyxoVui>();
  text->SetText(ScreenTexts::kSelectHidden);
  text->SetFontSize(kLabelSize);
  text->SetRaycastTarget(false);
  return button;
}

}  // namespace

MobileSceneControlsCustom* MobileSceneControlsCustomView::Build(UI::RectTransform& parent) {
  UI::RectTransform* bar = Part("SceneControls", parent);
  bar->SceneObject()->SetActive(false);
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, kButtonSize + 16});
  auto* row = bar->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  row->SetSpacing(8);
  row->SetPadding({8, 8, 8, 8});
  row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  auto* controls = bar->SceneObject()->AddComponent<MobileSceneControlsCustom>();
  // Each mode button shows the mode it stands for; a tap turns to the other.
  controls->m_orbitModeButton = BarButton(*bar, "OrbitMode", ScreenTexts::kOrbit, "s_orbit");
  controls->m_viewModeButton = BarButton(*bar, "ViewMode", ScreenTexts::kFreeLook, "s_freelook");
  controls->m_viewModeButton->SceneObject()->SetActive(false);
  controls->m_panModeButton = BarButton(*bar, "PanMode", ScreenTexts::kPan, "s_pan");
  controls->m_boxSelectionButton = BarButton(*bar, "BoxSelection", ScreenTexts::kBoxSelect, "s_boxselect");
  controls->m_cancelButton = BarButton(*bar, "Cancel", ScreenTexts::kCancel, "s_cancel");
  controls->m_cancelButton->SceneObject()->SetActive(false);
  controls->m_selectHiddenButton = SelectHiddenButton(*bar);
  controls->m_selectHiddenButton->SceneObject()->SetActive(false);
  controls->m_focusButton = BarButton(*bar, "Focus", ScreenTexts::kFocus, "s_focus");
  controls->m_resetPositionButton = BarButton(*bar, "ResetPosition", ScreenTexts::kResetView, "s_resetview");
  bar->SceneObject()->SetActive(true);
  return controls;
}

}  // namespace Tavrin
