#pragma once
// Phone or tablet, decided from the screen's pixels and density; UI scaling branches on it.

#include <string>

#include "core/ENUM_Device_Type.h"

namespace Arbelt::QvCommon {

class DeviceTypeChecker {
 public:
  static float DeviceDiagonalSizeInInches();
  // Tablet when the diagonal exceeds 6.5 inches and the long side is less than twice the short side.
  static ENUM_Device_Type GetDeviceTypeBasedOnScreen();
  static ENUM_Device_Type GetDeviceType() { return GetDeviceTypeBasedOnScreen(); }
  // A description of ten known screens, in either orientation; empty for any other size.
  static std::string GetEditorDevice();
};

}  // namespace Arbelt::QvCommon
