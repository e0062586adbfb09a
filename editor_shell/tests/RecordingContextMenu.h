#pragma once
// A context menu for tests: it keeps the entries it was last opened with and counts the opens.

#include "editor_shell/IContextMenu.h"

namespace Arbelt::DaRevadi::Testing {

class RecordingContextMenu : public QvCommon::IContextMenu {
 public:
  QvCommon::QvEEvent<>& Opened() override { return m_opened; }
  QvCommon::QvEEvent<>& Closed() override { return m_closed; }
  bool IsOpened() const override { return !items.empty(); }
  void Open(const UIControls::MenuItemList& entries) override {
    items = entries;
    ++opens;
  }
  void Close() override {}
  UIControls::MenuItemList items;
  int opens = 0;

 private:
  QvCommon::QvEEvent<> m_opened, m_closed;
};

}  // namespace Arbelt::DaRevadi::Testing
