// OBJ reading in MB/s on a million-triangle mesh, and encoding a 2048 × 2048 RGBA PNG.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjReader.h"
#include "platform/formats/Png.h"

namespace {

// A grid of 708 × 708 quads split into two triangles each: a million triangles with positions, UVs and normals.
const std::string& MillionTriangleObj() {
  // Built on the first call and kept, so later calls return the same text at no cost.
  static const std::string text = [] {
    constexpr int SIDE = 708;
    std::string out;
    // Sets aside 83,886,080 bytes at once, to spare the appends below repeated regrowth.
    out.reserve(80u << 20);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> height(-0.5f, 0.5f);
    // 708 quads need 709 points along each side, so both loops include SIDE: 502,681 positions and
    // as many UVs.
    for (int y = 0; y <= SIDE; ++y) {
      for (int x = 0; x <= SIDE; ++x) {
        out += "v " + std::to_string(x * 0.01f) + " " + std::to_string(height(random)) + " " + std::to_string(y * 0.01f) + "\n";
        out += "vt " + std::to_string(x / float(SIDE)) + " " + std::to_string(y / float(SIDE)) + "\n";
      }
    }
    out += "vn 0 1 0\n";
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        // OBJ indices start at 1 and a row holds SIDE + 1 points. The first quad has a = 1, b = 2,
        // c = 711 and d = 710.
        const int a = y * (SIDE + 1) + x + 1, b = a + 1, c = a + SIDE + 2, d = a + SIDE + 1;
        // The triangles a b c and a c d share the diagonal from a to c, and both use the single
        // normal, number 1. All quads together give 1,002,528 triangles.
        out += "f " + std::to_string(a) + "/" + std::to_string(a) + "/1 " + std::to_string(b) + "/" + std::to_string(b) +
               "/1 " + std::to_string(c) + "/" + std::to_string(c) + "/1\n";
        out += "f " + std::to_string(a) + "/" + std::to_string(a) + "/1 " + std::to_string(c) + "/" + std::to_string(c) +
               "/1 " + std::to_string(d) + "/" + std::to_string(d) + "/1\n";
      }
    }
    return out;
  }();
  return text;
}

void ReadMillionTriangleObj(benchmark::State& state) {
  // Fetched before the timed loop, so building the text is not measured.
  const std::string& text = MillionTriangleObj();
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  for (auto _ : state) {
    Formats::ObjModel model = Formats::ObjReader::Read(bytes, Formats::MtlSource::None());
    benchmark::DoNotOptimize(model);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadMillionTriangleObj)->Unit(benchmark::kMillisecond);

void EncodeLargePng(benchmark::State& state) {
  constexpr std::uint32_t SIDE = 2048;
  std::vector<std::uint8_t> pixels(SIDE * SIDE * 4);
  std::mt19937 random(5);
  // A painted-looking picture: smooth gradients with a little noise, not pure noise that no encoder can shrink.
  for (std::uint32_t y = 0; y < SIDE; ++y) {
    for (std::uint32_t x = 0; x < SIDE; ++x) {
      std::uint8_t* p = &pixels[(y * SIDE + x) * 4];
      // Dividing by 8 maps 0 to 2047 onto 0 to 255, which just fits a byte.
      p[0] = static_cast<std::uint8_t>(x / 8);
      p[1] = static_cast<std::uint8_t>(y / 8);
      p[2] = static_cast<std::uint8_t>((x + y) / 16 + random() % 4);
      p[3] = 255;
    }
  }
  for (auto _ : state) {
    std::vector<std::uint8_t> png = Formats::Png::Encode(pixels, SIDE, SIDE, Formats::Png::Channels::Rgba);
    benchmark::DoNotOptimize(png);
  }
  // The rate counts raw pixels, 16,777,216 bytes per iteration, not the size of the PNG.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(pixels.size()));
}
BENCHMARK(EncodeLargePng)->Unit(benchmark::kMillisecond);

}  // namespace
