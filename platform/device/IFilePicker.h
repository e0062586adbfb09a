#pragma once
// Lets the user choose one file to open. The callback runs on the main thread, a frame after the request or later.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/FileType.h"
#include "platform/device/PickedFile.h"

namespace Device {

class IFilePicker {
 public:
  // chosen is false for a dismissal, and for a file over the size cap or unreadable (logged); file is then empty.
  using Callback = std::function<void(bool chosen, const PickedFile& file)>;

  virtual ~IFilePicker() = default;
  // Why no file can be chosen on this device (a sentence part naming what is missing, such as "no file chooser
  // (zenity or kdialog) is installed"), or none where one can: a request there is only ever answered as dismissed.
  virtual std::optional<std::string> Unavailable() const = 0;
  // Offers the types in the caller's order.
  virtual void PickFile(const std::vector<FileType>& types, Callback callback) = 0;
};

}  // namespace Device
