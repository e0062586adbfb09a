#pragma once
// The address opener of tests: records every address it is asked to open, and judges it by the same UrlPolicy as
// the desktop opener, so a test sees the same refusals.

#include <string>
#include <vector>

#include "platform/device/IUrlOpener.h"

namespace Device {

class RecordingUrlOpener final : public IUrlOpener {
 public:
  // ---- Recorded ----
  const std::vector<std::string>& Requests() const { return m_requests; }
  // Those the policy allowed, which a desktop would have opened.
  const std::vector<std::string>& Opened() const { return m_opened; }

  // ---- IUrlOpener ----
  bool OpenUrl(const std::string& address) override;

 private:
  std::vector<std::string> m_requests;
  std::vector<std::string> m_opened;
};

}  // namespace Device
