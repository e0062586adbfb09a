/*
 * Polls for the release of mouse button 1 and, when the pointer qualifies, moves the assigned menu
 * there and opens it. Without a menu, a rectangle or a parent canvas it does nothing.
 */
#include "ui_controls/ContextMenuTrigger.h"

#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui_controls/Menu.h"

namespace Arbelt::UIControls {

using QvCommon::Tapwell;

void ContextMenuTrigger::SetMenu(UIControls::Menu* menu) { m_menu = menu; }

ContextMenuTrigger& ContextMenuTrigger::operator=(const ContextMenuTrigger& other) {
  UIBehaviour::operator=(other);
  m_menu = other.m_menu;
  return *this;
}

void ContextMenuTrigger::OnUpdate() {
  if (!m_menu || !Tapwell::GetMouseButtonUp(1)) return;
  auto* rect = GetComponent<VornEngine::UI::RectTransform>();
  auto* canvas = SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>();
  if (!rect || !canvas) return;
  const bool overlay = canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay;
  // An overlay canvas is converted with a null camera; other render modes use the canvas's own
  // camera.
  const VornEngine::Camera* camera = overlay ? nullptr : canvas->WorldCamera();
  const VornEngine::Vector2 pointer{Tapwell::mousePosition.x, Tapwell::mousePosition.y};
  using VornEngine::UI::RectTransformUtility;
  if (!overlay && !RectTransformUtility::RectangleContainsScreenPoint(*rect, pointer, camera)) return;
  VornEngine::Vector3 world;
  // A pointer that can't be projected onto the rectangle's plane leaves the menu closed and where
  // it was.
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, pointer, camera, world)) return;
  m_menu->Transform()->SetPosition(world);
  m_menu->Open();
}

}  // namespace Arbelt::UIControls
