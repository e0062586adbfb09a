#pragma once

namespace Plykit {

// How a screen rectangle picks elements. Partial picks what the rectangle overlaps, otherwise only what lies wholly
// inside it; a depth test hides what other surfaces cover.
struct RectPickOptions {
  bool depthTest = false;
  bool partial = true;
};

}  // namespace Plykit
