#pragma once
// A render target's pixels on the CPU: what the recording back end clears and blits into, and what
// Texture2D::ReadPixels reads. Rows run bottom-up: pixel (x, y) is at index y * Width + x in both lists.

#include <cstddef>
#include <vector>

#include "platform/engine/Color32.h"

namespace VornEngine {

struct PixelBuffer {
  int Width = 0;
  int Height = 0;
  std::vector<Color32> Colors;  // Width * Height colours
  std::vector<float> Depth;     // Width * Height depths, 0 near to 1 far; kept also for targets without depth bits

  // ---- Editing ----
  // Resizes to width x height, every pixel cleared to colour and depth.
  void Reset(int width, int height, Color32 colour, float depth);
  void Fill(Color32 colour, float depth);
  void FillColor(Color32 colour);
  void FillDepth(float depth);

  // A block of pixels, x and y from the bottom left: what a read of part of a target asks the device for.
  struct Block {
    int x = 0, y = 0, width = 0, height = 0;
  };

  // ---- Access ----
  std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * Width + x; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

}  // namespace VornEngine
