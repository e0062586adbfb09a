/*
 * Opens and closes a menu from a button and colours the button's image to match. Creation wires
 * the two together: the menu gets the button's rectangle as its anchor, and its Opened and Closed
 * events repaint the button. The pointer handlers keep m_isPointerOver, which the repaint on
 * closing and the colour setters read to choose a colour.
 */
#include "ui_controls/MainMenuButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/Menu.h"
#include "ui_controls/MenuTouch.h"
#include "ui_controls/PointerEventDataExtensions.h"

namespace Arbelt::UIControls {

using VornEngine::UI::PointerEventData;

void MainMenuButton::SetMenu(UIControls::Menu* menu) { m_menu = menu; }

MainMenuButton& MainMenuButton::operator=(const MainMenuButton& other) {
  UIBehaviour::operator=(other);
  m_menu = other.m_menu;
  m_selection = other.m_selection;
  m_text = other.m_text;
  m_pointerOverColor = other.m_pointerOverColor;
  m_focusedColor = other.m_focusedColor;
  m_normalColor = other.m_normalColor;
  return *this;
}

void MainMenuButton::OnCreate() {
  if (!m_selection) m_selection = GetComponent<VornEngine::UI::Image>();
  Paint(m_normalColor);
  if (UIControls::Menu* menu = m_menu.Get()) {
    menu->SetAnchor(GetComponent<VornEngine::UI::RectTransform>());
    // The callbacks use this, so the connections are kept in members of the button.
    m_opened = menu->Opened.Subscribe([this](UIControls::Menu*) { Paint(m_focusedColor); });
    m_closed = menu->Closed.Subscribe(
        [this](UIControls::Menu*) { Paint(m_isPointerOver ? m_pointerOverColor : m_normalColor); });
    menu->SceneObject()->SetActive(false);
  }
}

void MainMenuButton::OnFirstFrame() {
  m_canvasGroup = SceneObject()->GetComponentInParent<VornEngine::UI::CanvasGroup>();
  // Checked in the first frame rather than at creation, so entries added in between still count.
  if (m_menu && m_menu->Items().empty()) SceneObject()->SetActive(false);
}

void MainMenuButton::SetText(const std::string& text) {
  if (m_text) m_text->SetText(text);
}

void MainMenuButton::SetPointerOverColor(const VornEngine::Color& color) {
  m_pointerOverColor = color;
  if (m_isPointerOver) Paint(color);
}

void MainMenuButton::SetNormalColor(const VornEngine::Color& color) {
  m_normalColor = color;
  if (!m_isPointerOver) Paint(color);
}

void MainMenuButton::Paint(const VornEngine::Color& color) {
  if (m_selection) m_selection->SetColor(color);
}

bool MainMenuButton::IsMenuOpened() const { return m_menu && m_menu->IsOpened(); }

bool MainMenuButton::Accepts(const PointerEventData& eventData) const {
  // The canvas group is looked up in OnFirstFrame; until then, or without one above the button,
  // only the pointer id decides.
  return PointerEventDataExtensions::IsDefaultPointerId(eventData) && (!m_canvasGroup || m_canvasGroup->Interactable());
}

void MainMenuButton::OnPointerDown(PointerEventData& eventData) {
  if (!Accepts(eventData) || !m_menu) return;
  if (IsMenuOpened()) {
    m_menu->Close();
  } else {
    m_menu->Open();
  }
}

void MainMenuButton::OnPointerEnter(PointerEventData& eventData) {
  if (!Accepts(eventData)) return;
  m_isPointerOver = true;
  // While the menu is open the focused colour wins over the pointer-over colour.
  Paint(IsMenuOpened() ? m_focusedColor : m_pointerOverColor);
}

void MainMenuButton::OnPointerExit(PointerEventData& eventData) {
  if (!Accepts(eventData)) return;
  // Cleared before the menu may be closed below, so a Closed callback run from there picks the
  // normal colour.
  m_isPointerOver = false;
  Paint(IsMenuOpened() ? m_focusedColor : m_normalColor);
  if (m_menu && MenuTouch::FirstTouchJustEnded()) m_menu->Close();
}

}  // namespace Arbelt::UIControls
