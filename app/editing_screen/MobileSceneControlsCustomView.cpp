/*
 * Assembles the bar as an inactive object, gives it a row layout and a MobileSceneControlsCustom,
 * then fills that component's button fields one by one and activates the bar at the end. The
 * square buttons come from one helper, which wraps ViewButton and sets size and label size; the
 * select-hidden button goes through the same helper and is then widened and has its children
 * renamed. Build returns the component, which hangs on the bar's own object.
 */
#include "app/editing_screen/MobileSceneControlsCustomView.h"

#include "app/editing_screen/ScreenTexts.h"
#include "app/editing_screen/ViewButton.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Text.h"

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

UI::Button* SceneControlsBarButton(UI::RectTransform& bar, const char* name, const char* label, const char* icon) {
  UI::Button* button = ViewButton(bar, name, label, {}, icon);
  static_cast<UI::RectTransform*>(button->Transform())->SetSizeDelta({MobileSceneControlsCustomView::kButtonSize,
                                                                     MobileSceneControlsCustomView::kButtonSize});
  if (auto* text = button->SceneObject()->GetComponentInChildren<UI::Text>(true)) text->SetFontSize(kLabelSize);
  return button;
}

// The shell keeps this button's eye and caption in step with select-hidden, finding them as "Image" and "Text (Vesk)",
// and takes its click; the eye stands above the caption, as on the bar's other buttons.
UI::Button* SelectHiddenButton(UI::RectTransform& bar) {
  // Built under the usual child names first: the icon is looked up as "Icon" and then renamed.
  // Neither lookup below is checked, so the button needs both an icon and a caption.
  UI::Button* button = SceneControlsBarButton(bar, "SelectHidden", ScreenTexts::kSelectHidden, "s_visible");
  static_cast<UI::RectTransform*>(button->Transform())
      ->SetSizeDelta({MobileSceneControlsCustomView::kSelectHiddenWidth, MobileSceneControlsCustomView::kButtonSize});
  button->Transform()->Find("Icon")->SceneObject()->SetName("Image");
  button->SceneObject()->GetComponentInChildren<UI::Text>(true)->SceneObject()->SetName("Text (Vesk)");
  return button;
}

}  // namespace

MobileSceneControlsCustom* MobileSceneControlsCustomView::Build(UI::RectTransform& parent) {
  UI::RectTransform* bar = Part("SceneControls", parent);
  // Kept inactive until each button field is set, so the controls component is not active on a
  // half-built bar.
  bar->SceneObject()->SetActive(false);
  bar->SetAnchorMin({0, 0});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  // The 16 is the row's padding, 8 above and 8 below a button. A width of 0 adds nothing to the
  // anchors' span, so the bar is as wide as its parent.
  bar->SetSizeDelta({0, kButtonSize + 16});
  auto* row = bar->SceneObject()->AddComponent<UI::HorizontalLayoutGroup>();
  row->SetSpacing(8);
  row->SetPadding({8, 8, 8, 8});
  row->SetChildAlignment(UI::TextAnchor::MiddleCenter);
  // The row places its children but leaves their sizes alone; otherwise the double width of the
  // select-hidden button would be lost.
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);

  auto* controls = bar->SceneObject()->AddComponent<MobileSceneControlsCustom>();
  // Each mode button shows the mode it stands for; a tap turns to the other.
  controls->m_orbitModeButton = SceneControlsBarButton(*bar, "OrbitMode", ScreenTexts::kOrbit, "s_orbit");
  controls->m_viewModeButton = SceneControlsBarButton(*bar, "ViewMode", ScreenTexts::kFreeLook, "s_freelook");
  // Hidden because the bar starts out showing Orbit, which is also the initial mode of
  // MobileSceneInputCustom.
  controls->m_viewModeButton->SceneObject()->SetActive(false);
  controls->m_panModeButton = SceneControlsBarButton(*bar, "PanMode", ScreenTexts::kPan, "s_pan");
  controls->m_boxSelectionButton = SceneControlsBarButton(*bar, "BoxSelection", ScreenTexts::kBoxSelect, "s_boxselect");
  controls->m_cancelButton = SceneControlsBarButton(*bar, "Cancel", ScreenTexts::kCancel, "s_cancel");
  controls->m_cancelButton->SceneObject()->SetActive(false);
  controls->m_selectHiddenButton = SelectHiddenButton(*bar);
  controls->m_selectHiddenButton->SceneObject()->SetActive(false);
  controls->m_focusButton = SceneControlsBarButton(*bar, "Focus", ScreenTexts::kFocus, "s_focus");
  controls->m_resetPositionButton = SceneControlsBarButton(*bar, "ResetPosition", ScreenTexts::kResetView, "s_resetview");
  bar->SceneObject()->SetActive(true);
  return controls;
}

}  // namespace Tavrin
