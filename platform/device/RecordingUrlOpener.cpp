/*
 * Records before judging, so a refused address shows up among the requests but not among the
 * opened ones.
 */
#include "platform/device/RecordingUrlOpener.h"

#include "platform/device/UrlPolicy.h"

namespace Device {

bool RecordingUrlOpener::OpenUrl(const std::string& address) {
  m_requests.push_back(address);
  if (!UrlPolicy::Allows(address)) return false;
  m_opened.push_back(address);
  return true;
}

}  // namespace Device
