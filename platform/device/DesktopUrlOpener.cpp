#include "platform/device/DesktopUrlOpener.h"

#include "platform/device/ProcessLauncher.h"
#include "platform/device/UrlPolicy.h"

namespace Device {

bool DesktopUrlOpener::OpenUrl(const std::string& address) {
  // An allowed address begins with its scheme, so the opener never reads it as an option.
  if (!UrlPolicy::Allows(address)) return false;
  return ProcessLauncher::Start({"xdg-open", address}, false, nullptr);
}

}  // namespace Device
