/*
 * Connects a bound list of menu entries to the context menu service, which it looks up at the
 * first frame. A new list is stored, offered to the service and then watched through two
 * subscriptions. When the service reports a close, the list is dropped and IsOpenedChanged is
 * raised.
 */
#include "view_models/ContextMenuView.h"

#include "core/IOC.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::DaRevadi::Views {

void ContextMenuView::SetMenuItems(Items value) {
  if (m_menuItems == value) return;
  // Closing the old menu for the new one must not clear the new items.
  Unsubscribe();
  m_menuItems = std::move(value);
  SetIsOpened(m_menuItems != nullptr);
  Subscribe();
}

bool ContextMenuView::IsOpened() const { return m_contextMenu && m_contextMenu->IsOpened(); }

void ContextMenuView::SetIsOpened(bool value) {
  QvCommon::IContextMenu* contextMenu = m_contextMenu.Get();
  if (!contextMenu) return;
  if (!value) {
    if (contextMenu->IsOpened()) contextMenu->Close();
    return;
  }
  // An empty list opens nothing.
  if (!m_menuItems || m_menuItems->Count() == 0 || contextMenu->IsOpened()) return;
  contextMenu->Open(m_menuItems->As<std::shared_ptr<UIControls::MenuItemInfo>>());
}

void ContextMenuView::OnFirstFrame() {
  m_contextMenu = QvCommon::InterfaceRef<QvCommon::IContextMenu>(QvCommon::IOC::Resolve<QvCommon::IContextMenu>());
  Subscribe();
}

void ContextMenuView::OnDestroy() {
  Unsubscribe();
  m_contextMenu = nullptr;
}

void ContextMenuView::Subscribe() {
  QvCommon::IContextMenu* contextMenu = m_contextMenu.Get();
  if (!contextMenu) return;
  m_opened = contextMenu->Opened().Subscribe([this] { IsOpenedChanged.Raise(); });
  m_closed = contextMenu->Closed().Subscribe([this] { OnContextMenuClosed(); });
}

void ContextMenuView::Unsubscribe() {
  m_opened.Reset();
  m_closed.Reset();
}

void ContextMenuView::OnContextMenuClosed() {
  // Forgotten before the event, so handlers read null, and the same list can be set again without
  // being taken as unchanged.
  m_menuItems = nullptr;
  IsOpenedChanged.Raise();
}

}  // namespace Arbelt::DaRevadi::Views
