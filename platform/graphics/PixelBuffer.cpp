#include "platform/graphics/PixelBuffer.h"

#include <algorithm>

namespace VornEngine {

void PixelBuffer::Reset(int width, int height, Color32 colour, float depth) {
  std::size_t count = static_cast<std::size_t>(width) * height;
  // Both lists are made before either is kept, so that a failed allocation leaves the buffer as it was.
  std::vector<Color32> colors(count, colour);
  std::vector<float> depths(count, depth);
  Colors = std::move(colors);
  Depth = std::move(depths);
  Width = width;
  Height = height;
}

void PixelBuffer::Fill(Color32 colour, float depth) {
  FillColor(colour);
  FillDepth(depth);
}

void PixelBuffer::FillColor(Color32 colour) { std::fill(Colors.begin(), Colors.end(), colour); }

void PixelBuffer::FillDepth(float depth) { std::fill(Depth.begin(), Depth.end(), depth); }

}  // namespace VornEngine
