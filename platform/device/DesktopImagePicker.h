#pragma once
// The desktop's image picker: the desktop file dialog filtered to the image types the graphics layer decodes.

#include "platform/device/IImagePicker.h"

namespace Device {

class DesktopImagePicker final : public IImagePicker {
 public:
  std::optional<std::string> Unavailable() const override;
  void PickImage(const std::string& title, const std::string& mime, Callback callback) override;
};

}  // namespace Device
