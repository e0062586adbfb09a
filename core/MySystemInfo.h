#pragma once
// Device capabilities the editor asks about that the engine does not report.

namespace Arbelt::QvCommon {

class MySystemInfo {
 public:
  // Callers always take their path for devices without geometry shaders.
  static constexpr bool supportsGeometryShaders = false;
};

}  // namespace Arbelt::QvCommon
