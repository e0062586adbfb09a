#pragma once
// Hands text and files to another app of the user's choice. Fire and forget: nothing reports back.

#include "platform/device/ShareRequest.h"

namespace Device {

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void Share(const ShareRequest& request) = 0;
};

}  // namespace Device
