#include "core/TextureScale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/Color.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SystemInfo.h"
#include "platform/graphics/Texture2D.h"

namespace Arbelt::QvCommon {

namespace {

using VornEngine::Color;

struct Job {
  const std::vector<Color>* source;
  std::vector<Color>* target;
  int sourceWidth;
  int sourceHeight;
  int newWidth;
  float ratioX;
  float ratioY;
};

// The right and upper neighbours stay inside the source: a one-texel-wide or -high source has a ratio of 0 there,
// so the neighbour's weight is 0 and only its index must be valid.
void BilinearRows(const Job& job, int start, int end) {
  const std::vector<Color>& source = *job.source;
  for (int y = start; y < end; ++y) {
    const float fy = static_cast<float>(y) * job.ratioY;
    const int yFloor = static_cast<int>(std::floor(fy));
    const std::size_t row1 = static_cast<std::size_t>(yFloor) * job.sourceWidth;
    const std::size_t row2 = static_cast<std::size_t>(std::min(yFloor + 1, job.sourceHeight - 1)) * job.sourceWidth;
    const std::size_t targetRow = static_cast<std::size_t>(y) * job.newWidth;
    for (int x = 0; x < job.newWidth; ++x) {
      const float fx = static_cast<float>(x) * job.ratioX;
      const int xFloor = static_cast<int>(std::floor(fx));
      const int xNext = std::min(xFloor + 1, job.sourceWidth - 1);
      const float xLerp = fx - static_cast<float>(xFloor);
      const Color bottom = Color::LerpUnclamped(source[row1 + xFloor], source[row1 + xNext], xLerp);
      const Color top = Color::LerpUnclamped(source[row2 + xFloor], source[row2 + xNext], xLerp);
      (*job.target)[targetRow + x] = Color::LerpUnclamped(bottom, top, fy - static_cast<float>(yFloor));
    }
  }
}

void PointRows(const Job& job, int start, int end) {
  for (int y = start; y < end; ++y) {
    const std::size_t row = static_cast<std::size_t>(std::floor(static_cast<float>(y) * job.ratioY)) * job.sourceWidth;
    const std::size_t targetRow = static_cast<std::size_t>(y) * job.newWidth;
    for (int x = 0; x < job.newWidth; ++x) {
      (*job.target)[targetRow + x] =
          (*job.source)[row + static_cast<std::size_t>(std::floor(static_cast<float>(x) * job.ratioX))];
    }
  }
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
  const std::vector<Color> source = texture.GetPixels();
  const int width = texture.Width();
  const int height = texture.Height();
  std::vector<Color> target(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
  const Job job{&source,
                &target,
                width,
                height,
                newWidth,
                bilinear ? static_cast<float>(width - 1) / static_cast<float>(newWidth)
                         : static_cast<float>(width) / static_cast<float>(newWidth),
                bilinear ? static_cast<float>(height - 1) / static_cast<float>(newHeight)
                         : static_cast<float>(height) / static_cast<float>(newHeight)};
  const auto run = [&job, bilinear](const Slice& slice) {
    if (bilinear) {
      BilinearRows(job, slice.start, slice.end);
    } else {
      PointRows(job, slice.start, slice.end);
    }
  };

  const std::vector<Slice> slices = Slices(newHeight, VornEngine::SystemInfo::ProcessorCount());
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

  texture.Reinitialize(newWidth, newHeight);
  texture.SetPixels(target);
  texture.Apply();
}

}  // namespace Arbelt::QvCommon
