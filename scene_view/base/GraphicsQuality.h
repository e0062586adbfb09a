#pragma once
// The three quality levels a scriptable pipeline ships an asset for.

namespace Arbelt::QvCommon {

enum class GraphicsQuality {
  High = 0,
  Medium = 1,
  Low = 2,
};

}  // namespace Arbelt::QvCommon
