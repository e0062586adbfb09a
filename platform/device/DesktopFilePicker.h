#pragma once
// The desktop's file picker: the desktop file dialog with one filter for all the types and one for each, then the
// chosen file read on the worker thread, so a large file does not stall the frames.

#include "platform/device/IFilePicker.h"

namespace Device {

class DesktopFilePicker final : public IFilePicker {
 public:
  std::optional<std::string> Unavailable() const override;
  void PickFile(const std::vector<FileType>& types, Callback callback) override;
};

}  // namespace Device
