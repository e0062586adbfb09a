/*
 * Relays a menu control's events as its own and places the menu under the pointer before opening
 * it. Open makes all its checks before the first change to the menu, so a refused call leaves the
 * earlier position and entries as they were.
 */
#include "editor_shell/ContextMenu.h"

#include "core/Tapwell.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace Arbelt::DaRevadi {

void ContextMenu::OnCreate() {
  if (!m_menu) return;
  // The handlers capture this, so OnDestroy disconnects them.
  m_menuOpened = m_menu->Opened.Subscribe([this](UIControls::Menu*) { m_opened.Raise(); });
  m_menuClosed = m_menu->Closed.Subscribe([this](UIControls::Menu*) { m_closed.Raise(); });
}

void ContextMenu::OnDestroy() {
  if (m_menu) {
    m_menuOpened.Disconnect();
    m_menuClosed.Disconnect();
  }
  m_menu = nullptr;
}

void ContextMenu::Open(const UIControls::MenuItemList& items) {
  VornEngine::UI::RectTransform* area = m_contextMenuArea.Get();
  if (!area || !m_menu) return;
  auto* canvas = area->SceneObject()->GetComponentInParent<VornEngine::UI::Canvas>();
  if (!canvas) return;
  const VornEngine::Vector2 pointer{QvCommon::Tapwell::mousePosition.x, QvCommon::Tapwell::mousePosition.y};
  // An overlay canvas is drawn directly in screen space, so the rectangle tests take no camera;
  // the other modes need the one the canvas uses.
  const VornEngine::Camera* camera =
      canvas->GetRenderMode() == VornEngine::UI::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->WorldCamera();
  if (!VornEngine::UI::RectTransformUtility::RectangleContainsScreenPoint(*area, pointer, camera)) return;
  VornEngine::Vector3 position;
  if (!VornEngine::UI::RectTransformUtility::ScreenPointToWorldPointInRectangle(*area, pointer, camera, position))
    return;
  m_menu->Transform()->SetPosition(position);
  m_menu->SetItems(items);
  m_menu->Open();
}

void ContextMenu::Close() {
  if (m_menu) m_menu->Close();
}

}  // namespace Arbelt::DaRevadi
