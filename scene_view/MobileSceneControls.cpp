#include "scene_view/MobileSceneControls.h"

#include <array>
#include <string>

#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "platform/engine/Color.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "scene_view/ClickBinding.h"

namespace Arbelt::QvHandles {

namespace {

using VornEngine::UI::Button;
void SetShown(const VornEngine::Ref<Button>& button, bool shown) {
  if (Button* b = button.Get()) b->SceneObject()->SetActive(shown);
}

// ---- Template ----

constexpr float kButtonSize = 56;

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

  VornEngine::UI::RectTransform* caption = NewPart("Label", rect);
  caption->SetAnchorMin({0, 0});
  caption->SetAnchorMax({1, 1});
  caption->SetSizeDelta({0, 0});
  auto* text = caption->SceneObject()->AddComponent<VornEngine::UI::Text>();
  text->SetText(label);
  text->SetFontSize(12);
  text->SetColor(VornEngine::Color::white);
  text->SetAlignment(VornEngine::UI::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);

  rect->SceneObject()->SetActive(shown);
  return button;
}

// A row of buttons along the lower edge of the window; the row closes up over hidden buttons. It shows what the bar
// shows in its first mode, orbiting in perspective.
VornEngine::SceneObject* BuildTemplate() {
  VornEngine::UI::RectTransform* bar = NewPart(MobileSceneControls::kTemplateName, nullptr);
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

void MobileSceneControls::RegisterTemplate() {
  VornEngine::Resources::Register<VornEngine::SceneObject>(kTemplateName, &BuildTemplate);
}

MobileSceneControls& MobileSceneControls::operator=(const MobileSceneControls& other) {
  ScriptBehaviour::operator=(other);
  m_boxSelectionButton = other.m_boxSelectionButton;
  m_cancelButton = other.m_cancelButton;
  m_focusButton = other.m_focusButton;
  m_resetPositionButton = other.m_resetPositionButton;
  m_viewModeButton = other.m_viewModeButton;
  m_orbitModeButton = other.m_orbitModeButton;
  m_panModeButton = other.m_panModeButton;
  m_prevMode = other.m_prevMode;
  m_currentMode = other.m_currentMode;
  m_isOrthographicMode = other.m_isOrthographicMode;
  return *this;
}

// ---- State ----

void MobileSceneControls::SetCurrentMode(Mode value) {
  if (m_currentMode == value) return;
  m_currentMode = value;
  UpdateVisibility();
  m_modeChanged.Raise(value);
}

void MobileSceneControls::SetIsOrthographicMode(bool value) {
  if (m_isOrthographicMode == value) return;
  m_isOrthographicMode = value;
  UpdateVisibility();
}

void MobileSceneControls::Enter(Mode mode) {
  m_prevMode = m_currentMode;
  SetCurrentMode(mode);
}

// Orthographic views neither orbit nor look around, and always pan with one finger, so only rectangle selection
// and focus are offered there.
void MobileSceneControls::UpdateVisibility() {
  const bool ortho = m_isOrthographicMode;
  const bool boxing = m_currentMode == Mode::BoxSelection;
  const bool idle = m_currentMode != Mode::Pan && !boxing;
  SetShown(m_viewModeButton, !ortho && m_currentMode == Mode::View);
  SetShown(m_orbitModeButton, !ortho && m_currentMode == Mode::Orbit);
  SetShown(m_panModeButton, !ortho && idle);
  SetShown(m_boxSelectionButton, ortho ? !boxing : idle);
  SetShown(m_cancelButton, ortho ? boxing : !idle);
  SetShown(m_focusButton, ortho ? !boxing : idle);
  SetShown(m_resetPositionButton, !ortho && idle);
}

// ---- Engine steps ----

void MobileSceneControls::OnCreate() {
  m_editor = QvCommon::InterfaceRef<QvCommon::IQvE>(QvCommon::IOC::Resolve<QvCommon::IQvE>());
  if (QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr) {
    m_selectionChanged = VornEngine::ScopedConnection(
        selection->SelectionChanged().Subscribe([this](const QvCommon::ObjectArray&) { UpdateFocusButton(); }));
  }
  UpdateFocusButton();
  BindButtons(true);
}

void MobileSceneControls::OnDestroy() {
  BindButtons(false);
  m_selectionChanged.Reset();
}

void MobileSceneControls::UpdateFocusButton() {
  Button* focus = m_focusButton.Get();
  if (!focus) return;
  QvCommon::IRuntimeSelection* selection = m_editor ? m_editor->Selection() : nullptr;
  focus->SetInteractable(selection && selection->ActiveObject());
}

void MobileSceneControls::BindButtons(bool add) {
  using Self = MobileSceneControls;
  static constexpr std::array<ClickBinding<Self>, 7> kBindings{{
      {&Self::m_viewModeButton, &Self::OnViewModeClick},
      {&Self::m_orbitModeButton, &Self::OnOrbitModeClick},
      {&Self::m_panModeButton, &Self::OnPanModeClick},
      {&Self::m_boxSelectionButton, &Self::OnBoxSelectionClick},
      {&Self::m_cancelButton, &Self::OnCancelClick},
      {&Self::m_focusButton, &Self::OnFocusClick},
      {&Self::m_resetPositionButton, &Self::OnResetPositionClick},
  }};
  BindClicks(*this, kBindings, add);
}

}  // namespace Arbelt::QvHandles
