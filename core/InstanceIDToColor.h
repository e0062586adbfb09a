#pragma once
// A stable colour per object id: the same id gives the same colour on every run.

#include "platform/engine/Color32.h"

namespace Arbelt::QvCommon {

class InstanceIDToColor {
 public:
  // MD5 of the id's little-endian bytes; the digest's first four bytes as a signed little-endian integer pick
  // Colors::Kellys by absolute value modulo 22.
  static VornEngine::Color32 Convert(int instanceId);
};

}  // namespace Arbelt::QvCommon
