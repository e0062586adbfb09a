#pragma once

namespace Arbelt::QvCommon {

// How a box drag decides that an object is inside the rectangle. Default shares Vertex's value.
enum class BoxSelectionMethod : int {
  Vertex = 0,
  PixelPerfectDepthTest = 1,
  LooseFitting = 2,
  BoundsCenter = 3,
  TansformCenter = 4,
  Default = 0,
};

}  // namespace Arbelt::QvCommon
