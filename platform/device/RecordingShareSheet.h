#pragma once
// The share sheet of tests: records each request in order.

#include <vector>

#include "platform/device/IShareSheet.h"

namespace Device {

class RecordingShareSheet final : public IShareSheet {
 public:
  // ---- Recorded ----
  const std::vector<ShareRequest>& Requests() const { return m_requests; }

  // ---- IShareSheet ----
  void Share(const ShareRequest& request) override { m_requests.push_back(request); }

 private:
  std::vector<ShareRequest> m_requests;
};

}  // namespace Device
