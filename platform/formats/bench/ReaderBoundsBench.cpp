// Time and peak memory of the readers on inputs built to hurt them: one OBJ face of 200,000 corners, ten million
// tiny OBJ triangles, a new OBJ group for every triangle, JSON arrays of zeros as large as the reader takes, and a
// zip archive of a few hundred kilobytes holding an honest 256 MiB entry. Each reports the peak it held through
// operator new as a multiple of its input ("peak_x_input"), from the bench's allocation counter.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>

#include "platform/formats/JsonReader.h"
#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjReader.h"
#include "platform/formats/ZipReader.h"
#include "platform/formats/ZipWriter.h"
#include "testing/bench_support/AllocationCount.h"

namespace {

using Tavrin::Testing::HeldBytes;
using Tavrin::Testing::PeakBytes;
using Tavrin::Testing::ResetPeakBytes;

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Runs read once per iteration; reports the input's size and the peak memory read took over what was held before.
template <typename Read>
void MeasurePeak(benchmark::State& state, const std::string& input, Read&& read) {
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t held = HeldBytes();
    ResetPeakBytes();
    read();
    peak = std::max(peak, PeakBytes() - held);
  }
  state.counters["input_MB"] = static_cast<double>(input.size()) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_x_input"] = static_cast<double>(peak) / static_cast<double>(input.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(input.size()));
}

void ReadObj(benchmark::State& state, const std::string& text) {
  MeasurePeak(state, text, [&] {
    // The reader's own bounds, without its limit on triangles.
    Formats::ObjModel model = Formats::ObjReader::Read(BytesOf(text), Formats::MtlSource::None(),
                                                       std::numeric_limits<std::uint64_t>::max());
    benchmark::DoNotOptimize(model);
  });
}

// 200,000 corners on a circle, all in one face (about 5.6 MB).
void ReadObjOneFaceOf200000Corners(benchmark::State& state) {
  static const std::string text = [] {
    constexpr int CORNERS = 200000;
    std::string out;
    for (int i = 0; i < CORNERS; ++i) {
      const double angle = 2 * M_PI * i / CORNERS;
      out += "v " + std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " 0\n";
    }
    out += "f";
    for (int i = 1; i <= CORNERS; ++i) out += " " + std::to_string(i);
    return out + "\n";
  }();
  ReadObj(state, text);
}
BENCHMARK(ReadObjOneFaceOf200000Corners)->Unit(benchmark::kMillisecond);

// Three positions, then the lines repeated.
std::string Repeated(std::string_view lines, int times) {
  std::string out = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
  out.reserve(out.size() + lines.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += lines;
  return out;
}

// Ten million triangles of the shortest text a face can have (80 MB).
void ReadObjTenMillionShortTriangles(benchmark::State& state) {
  static const std::string text = Repeated("f 1 2 3\n", 10'000'000);
  ReadObj(state, text);
}
BENCHMARK(ReadObjTenMillionShortTriangles)->Unit(benchmark::kMillisecond)->Iterations(2);

// A new unnamed group before every triangle: the most shapes a file of this size can make (22 MB).
void ReadObjGroupPerTriangle(benchmark::State& state) {
  static const std::string text = Repeated("g \nf 1 2 3\n", 2'000'000);
  ReadObj(state, text);
}
BENCHMARK(ReadObjGroupPerTriangle)->Unit(benchmark::kMillisecond)->Iterations(2);

// An array of the item as large as the reader takes, items apart by commas.
void ReadJsonArrayOf(benchmark::State& state, std::string_view item) {
  std::string text = "[";
  text.reserve(Formats::JsonReader::MAX_INPUT_BYTES);
  while (text.size() + item.size() + 2 < Formats::JsonReader::MAX_INPUT_BYTES) (text += item) += ',';
  text.back() = ']';
  MeasurePeak(state, text, [&] {
    Formats::JsonDocument document = Formats::JsonReader::Read(text);
    benchmark::DoNotOptimize(document);
  });
}

// [0,0,...,0]: the most values a JSON text can hold.
void ReadJsonArrayOfZeros(benchmark::State& state) { ReadJsonArrayOf(state, "0"); }
BENCHMARK(ReadJsonArrayOfZeros)->Unit(benchmark::kMillisecond)->Iterations(2);

// [[0],[0],...]: the most the node reader holds for a text, with a count of values for every container.
void ReadJsonArrayOfOneZeroArrays(benchmark::State& state) { ReadJsonArrayOf(state, "[0]"); }
BENCHMARK(ReadJsonArrayOfOneZeroArrays)->Unit(benchmark::kMillisecond)->Iterations(2);

// [[[[[[[[0]]]]]]]],...: each bracket more takes a node and a count (16 bytes) for two bytes of text, so deeper items
// come closer to 8 times the text without reaching it.
void ReadJsonArrayOfNestedZeros(benchmark::State& state) { ReadJsonArrayOf(state, "[[[[[[[[0]]]]]]]]"); }
BENCHMARK(ReadJsonArrayOfNestedZeros)->Unit(benchmark::kMillisecond)->Iterations(2);

// 256 MiB of zeros deflated into one entry: extraction writes it out in chunks, a read into memory holds it whole.
const std::string& ZeroEntryArchive() {
  static const std::string bytes = [] {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavrin-zip-bench";
    std::filesystem::create_directories(folder);
    {
      std::ofstream out(folder / "zeros.bin", std::ios::binary);
      const std::string chunk(1 << 20, '\0');
      for (int i = 0; i < 256; ++i) out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    Formats::ZipWriter::CreateFromFiles({{"zeros.bin", folder / "zeros.bin"}}, folder / "zeros.zip");
    std::ifstream in(folder / "zeros.zip", std::ios::binary);
    std::string archive{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove_all(folder);
    return archive;
  }();
  return bytes;
}

void ExtractLargeZipEntry(benchmark::State& state) {
  const std::string& archive = ZeroEntryArchive();
  const std::filesystem::path target = std::filesystem::temp_directory_path() / "tavrin-zip-bench-out";
  MeasurePeak(state, archive, [&] {
    std::filesystem::remove_all(target);
    Formats::ZipReader::FromBytes({archive.begin(), archive.end()}).ExtractTo(target);
  });
  std::filesystem::remove_all(target);
}
BENCHMARK(ExtractLargeZipEntry)->Unit(benchmark::kMillisecond)->Iterations(2);

void ReadLargeZipEntryIntoMemory(benchmark::State& state) {
  const std::string& archive = ZeroEntryArchive();
  MeasurePeak(state, archive, [&] {
    const auto reader = Formats::ZipReader::FromBytes({archive.begin(), archive.end()});
    benchmark::DoNotOptimize(reader.Read("zeros.bin", std::uint64_t{256} << 20));
  });
}
BENCHMARK(ReadLargeZipEntryIntoMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
