#include "core/TextureScale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvCommon {

namespace {

using VornEngine::Color;
using VornEngine::Color32;

// Texel is what the texture keeps: Color32 for the 8-bit formats, Color for the float one. Working in the kept type
// moves a quarter of the memory of a float copy; a byte texel widens to the very Color that GetPixels would give, and
// the blend narrows by the very rule that SetPixels would apply, so the result is the same to the bit.
template <class Texel>
struct Job {
  const Texel* source;
  Texel* target;
  int sourceWidth;
  int sourceHeight;
  int newWidth;
  float ratioX;
  float ratioY;
};

// The right and upper neighbours stay inside the source: a one-texel-wide or -high source has a ratio of 0 there,
// so the neighbour's weight is 0 and only its index must be valid.
template <class Texel>
void BilinearRows(const Job<Texel>& job, int start, int end) {
  for (int y = start; y < end; ++y) {
    const float fy = static_cast<float>(y) * job.ratioY;
    const int yFloor = static_cast<int>(std::floor(fy));
    const float yLerp = fy - static_cast<float>(yFloor);
    const Texel* row1 = job.source + static_cast<std::size_t>(yFloor) * job.sourceWidth;
    const Texel* row2 =
        job.source + static_cast<std::size_t>(std::min(yFloor + 1, job.sourceHeight - 1)) * job.sourceWidth;
    Texel* targetRow = job.target + static_cast<std::size_t>(y) * job.newWidth;
    for (int x = 0; x < job.newWidth; ++x) {
      const float fx = static_cast<float>(x) * job.ratioX;
      const int xFloor = static_cast<int>(std::floor(fx));
      const int xNext = std::min(xFloor + 1, job.sourceWidth - 1);
      const float xLerp = fx - static_cast<float>(xFloor);
      const Color bottom = Color::LerpUnclamped(Color(row1[xFloor]), Color(row1[xNext]), xLerp);
      const Color top = Color::LerpUnclamped(Color(row2[xFloor]), Color(row2[xNext]), xLerp);
      targetRow[x] = static_cast<Texel>(Color::LerpUnclamped(bottom, top, yLerp));
    }
  }
}

// A byte texel survives the round trip through Color unchanged, so copying it is the same as widening and narrowing.
template <class Texel>
void PointRows(const Job<Texel>& job, int start, int end) {
  for (int y = start; y < end; ++y) {
    const Texel* row =
        job.source + static_cast<std::size_t>(std::floor(static_cast<float>(y) * job.ratioY)) * job.sourceWidth;
    Texel* targetRow = job.target + static_cast<std::size_t>(y) * job.newWidth;
    for (int x = 0; x < job.newWidth; ++x) {
      targetRow[x] = row[static_cast<std::size_t>(std::floor(static_cast<float>(x) * job.ratioX))];
    }
  }
}

// Every slice but the last on a new thread, the last on the calling one, which checks every millisecond until all
// have reported.
template <class Run>
void RunSlices(const std::vector<TextureScale::Slice>& slices, const Run& run) {
  std::mutex mutex;
  std::size_t finished = 0;
  std::vector<std::thread> workers;
  workers.reserve(slices.size() - 1);
  for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
    workers.emplace_back([&run, &mutex, &finished, slice = slices[i]] {
      run(slice);
      std::lock_guard lock(mutex);
      ++finished;
    });
  }
  run(slices.back());
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (finished == workers.size()) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (std::thread& worker : workers) worker.join();
}

template <class Texel>
std::vector<Texel> Resampled(const std::vector<Texel>& source, int width, int height, int newWidth, int newHeight,
                             bool bilinear) {
  std::vector<Texel> target(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
  const Job<Texel> job{source.data(),
                       target.data(),
                       width,
                       height,
                       newWidth,
                       bilinear ? static_cast<float>(width - 1) / static_cast<float>(newWidth)
                                : static_cast<float>(width) / static_cast<float>(newWidth),
                       bilinear ? static_cast<float>(height - 1) / static_cast<float>(newHeight)
                                : static_cast<float>(height) / static_cast<float>(newHeight)};
  RunSlices(TextureScale::Slices(newHeight, VornEngine::SystemInfo::ProcessorCount()),
            [&job, bilinear](const TextureScale::Slice& slice) {
              if (bilinear) {
                BilinearRows(job, slice.start, slice.end);
              } else {
                PointRows(job, slice.start, slice.end);
              }
            });
  return target;
}

}  // namespace

void TextureScale::Bilinear(VornEngine::Texture2D& texture, int newWidth, int newHeight) {
  Resize(texture, newWidth, newHeight, true);
}

void TextureScale::Point(VornEngine::Texture2D& texture, int newWidth, int newHeight) {
  Resize(texture, newWidth, newHeight, false);
}

std::vector<TextureScale::Slice> TextureScale::Slices(int newHeight, int processorCount) {
  const int cores = std::max(1, std::min(processorCount, newHeight));
  const int rows = newHeight / cores;
  std::vector<Slice> slices;
  slices.reserve(static_cast<std::size_t>(cores));
  for (int i = 0; i < cores; ++i) slices.push_back({i * rows, i == cores - 1 ? newHeight : (i + 1) * rows});
  return slices;
}

void TextureScale::Resize(VornEngine::Texture2D& texture, int newWidth, int newHeight, bool bilinear) {
  if (newWidth < 1 || newHeight < 1) {
    throw VornEngine::ArgumentException(
        "A texture cannot be resized to " + std::to_string(newWidth) + " x " + std::to_string(newHeight) + ".",
        newWidth < 1 ? "newWidth" : "newHeight");
  }
  const int width = texture.Width();
  const int height = texture.Height();
  if (texture.Format() == VornEngine::TextureFormat::RGBAFloat) {
    const std::vector<Color> target = Resampled(texture.GetPixels(), width, height, newWidth, newHeight, bilinear);
    texture.Reinitialize(newWidth, newHeight);
    texture.SetPixels(target);
  } else {
    const std::vector<Color32> target =
        Resampled(texture.GetPixels32(), width, height, newWidth, newHeight, bilinear);
    texture.Reinitialize(newWidth, newHeight);
    texture.SetPixels32(target);
  }
  texture.Apply();
}

}  // namespace Arbelt::QvCommon
