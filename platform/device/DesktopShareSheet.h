#pragma once
// The desktop's share sheet: a desktop has no sheet, so the shared path goes to the clipboard for pasting into the
// other app, and the folder holding it opens in the file manager. Text alone goes to the clipboard.

#include <functional>
#include <string>

#include "platform/device/IShareSheet.h"

namespace Device {

class DesktopShareSheet final : public IShareSheet {
 public:
  using ClipboardSetter = std::function<void(const std::string& text)>;

  // The clipboard belongs to the window back end; the app hands its setter in.
  explicit DesktopShareSheet(ClipboardSetter setClipboard) : m_setClipboard(std::move(setClipboard)) {}

  // A missing file is logged as an error and left out.
  void Share(const ShareRequest& request) override;

 private:
  ClipboardSetter m_setClipboard;
};

}  // namespace Device
