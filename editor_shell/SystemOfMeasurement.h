#pragma once
// The unit system lengths are shown in. Lengths are always stored in metres.

namespace Arbelt::QvCommon {

enum class SystemOfMeasurement { Metric = 0, Imperial = 1 };

}  // namespace Arbelt::QvCommon
