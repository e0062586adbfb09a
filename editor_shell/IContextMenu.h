#pragma once
// The editor's one context menu: views open it with a list of entries and learn when it opens and closes.

#include "core/QvEEvent.h"
#include "ui_controls/MenuItemInfo.h"

namespace Arbelt::QvCommon {

class IContextMenu {
 public:
  virtual ~IContextMenu() = default;

  // ---- Events ----
  virtual QvEEvent<>& Opened() = 0;
  virtual QvEEvent<>& Closed() = 0;

  // ---- State and operations ----
  virtual bool IsOpened() const = 0;
  virtual void Open(const UIControls::MenuItemList& items) = 0;
  virtual void Close() = 0;
};

}  // namespace Arbelt::QvCommon
