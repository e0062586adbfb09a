#pragma once
// The editor's context menu as far as the view sees it: open and close, with the events the real menu raises.

#include <vector>

#include "editor_shell/IContextMenu.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::DaRevadi::Testing {

class FakeContextMenu : public QvCommon::IContextMenu {
 public:
  QvCommon::QvEEvent<>& Opened() override { return m_opened; }
  QvCommon::QvEEvent<>& Closed() override { return m_closed; }
  bool IsOpened() const override { return m_isOpened; }
  void Open(const UIControls::MenuItemList& items) override {
    opened.push_back(items);
    m_isOpened = true;
    m_opened.Raise();
  }
  void Close() override {
    m_isOpened = false;
    m_closed.Raise();
  }
  std::vector<UIControls::MenuItemList> opened;

 private:
  QvCommon::QvEEvent<> m_opened;
  QvCommon::QvEEvent<> m_closed;
  bool m_isOpened = false;
};

}  // namespace Arbelt::DaRevadi::Testing
