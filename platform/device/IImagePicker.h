#pragma once
// Lets the user choose an image from the device. The callback runs on the main thread, a frame after the request or
// later, with the image's path or none when cancelled.

#include <functional>
#include <optional>
#include <string>

namespace Device {

class IImagePicker {
 public:
  using Callback = std::function<void(const std::optional<std::string>& path)>;

  virtual ~IImagePicker() = default;
  // Why no image can be chosen on this device (a sentence part, such as "no file chooser (zenity or kdialog) is
  // installed"), or none where it can.
  virtual std::optional<std::string> Unavailable() const = 0;
  // "image/*" offers what the graphics layer decodes: PNG and JPEG.
  virtual void PickImage(const std::string& title, const std::string& mime, Callback callback) = 0;
};

}  // namespace Device
