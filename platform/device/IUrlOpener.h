#pragma once
// Opens a web or mail address in the app the user chose for it.

#include <string>

namespace Device {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // False, with a warning, for an address UrlPolicy refuses or one that cannot be handed on.
  virtual bool OpenUrl(const std::string& address) = 0;
};

}  // namespace Device
