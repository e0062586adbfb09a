#pragma once
// The desktop's address opener: the desktop's default handler (xdg-open), for the addresses UrlPolicy allows.

#include "platform/device/IUrlOpener.h"

namespace Device {

class DesktopUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(const std::string& address) override;
};

}  // namespace Device
