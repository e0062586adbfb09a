#pragma once
// The editor's one context menu: opens its menu at the pointer with the given entries, only while the pointer is
// inside the allowed area under a canvas; anything else is silently not shown.

#include "editor_shell/IContextMenu.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui_controls/Menu.h"

namespace Arbelt::DaRevadi {

class ContextMenu : public VornEngine::ScriptBehaviour, public QvCommon::IContextMenu {
 public:
  // ---- Configuration (set before the creation step) ----
  VornEngine::Ref<UIControls::Menu> m_menu;
  VornEngine::Ref<VornEngine::UI::RectTransform> m_contextMenuArea;

  // ---- IContextMenu ----
  QvCommon::QvEEvent<>& Opened() override { return m_opened; }
  QvCommon::QvEEvent<>& Closed() override { return m_closed; }
  bool IsOpened() const override { return m_menu && m_menu->IsOpened(); }
  void Open(const UIControls::MenuItemList& items) override;
  void Close() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  QvCommon::QvEEvent<> m_opened;
  QvCommon::QvEEvent<> m_closed;
  VornEngine::Connection m_menuOpened;
  VornEngine::Connection m_menuClosed;
};

}  // namespace Arbelt::DaRevadi
