#pragma once
// Resizes a texture in place, its rows split among the processor's cores.

#include <vector>

namespace VornEngine {
class Texture2D;
}

namespace Arbelt::QvCommon {

class TextureScale {
 public:
  struct Slice {
    int start;
    int end;  // one past the last row
  };

  // ---- Resizing ----
  // A size below 1 throws ArgumentException and leaves the texture as it was.
  static void Bilinear(VornEngine::Texture2D& texture, int newWidth, int newHeight);
  static void Point(VornEngine::Texture2D& texture, int newWidth, int newHeight);

  // The rows each thread fills: min(cores, rows) slices of rows / slices rows, the last taking the remainder.
  static std::vector<Slice> Slices(int newHeight, int processorCount);

 private:
  static void Resize(VornEngine::Texture2D& texture, int newWidth, int newHeight, bool bilinear);
};

}  // namespace Arbelt::QvCommon
