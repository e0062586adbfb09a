/*
 * Two pointer flags and three colours decide the tint, and each setter or pointer event here
 * changes one of them and then repaints through UpdateVisualState.
 */
#include "editor_shell/ToolCmdItem.h"

namespace Arbelt::DaRevadi {

void ToolCmdItem::SetNormalColor(const VornEngine::Color& color) {
  m_normalColor = color;
  UpdateVisualState();
}

void ToolCmdItem::SetPointerOverColor(const VornEngine::Color& color) {
  m_pointerOverColor = color;
  UpdateVisualState();
}

void ToolCmdItem::SetPressedColor(const VornEngine::Color& color) {
  m_pressedColor = color;
  UpdateVisualState();
}

void ToolCmdItem::OnPointerEnter(VornEngine::UI::PointerEventData&) {
  m_isPointerOver = true;
  UpdateVisualState();
}

void ToolCmdItem::OnPointerExit(VornEngine::UI::PointerEventData&) {
  m_isPointerOver = false;
  UpdateVisualState();
}

void ToolCmdItem::OnPointerDown(VornEngine::UI::PointerEventData&) {
  m_isPointerPressed = true;
  UpdateVisualState();
}

void ToolCmdItem::OnPointerUp(VornEngine::UI::PointerEventData&) {
  m_isPointerPressed = false;
  UpdateVisualState();
}

void ToolCmdItem::UpdateVisualState() {
  if (!m_graphics) return;
  // Pressed is tested first: moving off the item while holding it down clears only
  // m_isPointerOver, so the pressed colour stays until OnPointerUp.
  m_graphics->SetColor(m_isPointerPressed ? m_pressedColor : m_isPointerOver ? m_pointerOverColor : m_normalColor);
}

}  // namespace Arbelt::DaRevadi
