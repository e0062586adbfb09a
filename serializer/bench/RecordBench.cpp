// The record routines against hand-written code doing the same through libprotobuf's coded streams, on a
// mesh-sized pair of records: a blend-shape frame with a million non-zero vectors in each of its three arrays and an
// index array of three million entries. Both sides give the same bytes; MB/s. Also N alternating one-element runs of
// two array members, which must read in linear time.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"

namespace {

using Arbelt::QvSL::IntArray;
using Arbelt::QvSL::PersistentBlendShapeFrame;
using Arbelt::QvSL::QvSLTypeModel;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;
using Bytes = std::vector<std::uint8_t>;
using Frame = PersistentBlendShapeFrame<Formats::Guid>;

constexpr int VECTORS = 1'000'000;
constexpr int INDICES = 3'000'000;
constexpr int FIRST_COMPONENT = 256;

struct Records {
  Frame frame;
  IntArray indices;
};

const Records& Source() {
  static const Records records = [] {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.5f, 100.0f);
    std::uniform_int_distribution<std::int32_t> index(0, VECTORS - 1);
    Records r;
    r.frame.Weight = 0.75f;
    for (auto* array : {&r.frame.DeltaVertices, &r.frame.DeltaNormals, &r.frame.DeltaTangents}) {
      array->emplace(VECTORS);
      for (VornEngine::Vector3& v : **array) v = {coordinate(random), coordinate(random), coordinate(random)};
    }
    r.indices.Array.emplace(INDICES);
    for (std::int32_t& i : *r.indices.Array) i = index(random);
    return r;
  }();
  return records;
}

// The two records one after the other, as a store file holds two blocks.
void WriteWithModel(const Records& records, Bytes& frameOut, Bytes& indicesOut) {
  Formats::WireWriter frameWriter(frameOut);
  QvSLTypeModel::Write(records.frame, frameWriter);
  Formats::WireWriter indexWriter(indicesOut);
  QvSLTypeModel::Write(records.indices, indexWriter);
}

constexpr std::uint32_t Tag(int number, WireFormatLite::WireType type) {
  return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
}

std::uint32_t VectorLength(const VornEngine::Vector3& v) {
  return (v.x == 0 ? 0 : 6) + (v.y == 0 ? 0 : 6) + (v.z == 0 ? 0 : 6);
}

// Hand-written: sizes computed first, then everything written into arrays of exactly that size.
void WriteByHand(const Records& records, Bytes& frameOut, Bytes& indicesOut) {
  const auto arrays = {&*records.frame.DeltaVertices, &*records.frame.DeltaNormals, &*records.frame.DeltaTangents};
  std::size_t frameSize = records.frame.Weight != 0 ? 5 : 0;
  for (const auto* array : arrays) {
    for (const VornEngine::Vector3& v : *array) {
      const std::uint32_t length = VectorLength(v);
      frameSize += 1 + CodedOutputStream::VarintSize32(length) + length;
    }
  }
  frameOut.resize(frameSize);
  std::uint8_t* p = frameOut.data();
  if (records.frame.Weight != 0) {
    p = CodedOutputStream::WriteTagToArray(Tag(1, WireFormatLite::WIRETYPE_FIXED32), p);
    p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(records.frame.Weight), p);
  }
  int field = 2;
  for (const auto* array : arrays) {
    for (const VornEngine::Vector3& v : *array) {
      p = CodedOutputStream::WriteTagToArray(Tag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
      p = CodedOutputStream::WriteVarint32ToArray(VectorLength(v), p);
      const float components[] = {v.x, v.y, v.z};
      for (int c = 0; c < 3; ++c) {
        if (components[c] == 0) continue;
        p = CodedOutputStream::WriteTagToArray(Tag(FIRST_COMPONENT + c, WireFormatLite::WIRETYPE_FIXED32), p);
        p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(components[c]), p);
      }
    }
    ++field;
  }
  std::size_t indexSize = 0;
  for (std::int32_t i : *records.indices.Array) indexSize += 1 + CodedOutputStream::VarintSize32SignExtended(i);
  indicesOut.resize(indexSize);
  p = indicesOut.data();
  for (std::int32_t i : *records.indices.Array) {
    p = CodedOutputStream::WriteTagToArray(Tag(1, WireFormatLite::WIRETYPE_VARINT), p);
    p = CodedOutputStream::WriteVarint32SignExtendedToArray(i, p);
  }
}

struct Encoding {
  Bytes frame;
  Bytes indices;
};

const Encoding& Encoded() {
  static const Encoding encoding = [] {
    Encoding ours;
    Encoding theirs;
    WriteWithModel(Source(), ours.frame, ours.indices);
    WriteByHand(Source(), theirs.frame, theirs.indices);
    if (ours.frame != theirs.frame || ours.indices != theirs.indices) {
      std::fprintf(stderr, "The record routines and the hand-written code give different bytes\n");
      std::abort();
    }
    return ours;
  }();
  return encoding;
}

struct Decoded {
  float weight = 0;
  std::array<std::vector<VornEngine::Vector3>, 3> arrays;
  std::vector<std::int32_t> indices;
};

Decoded ReadWithModel(const Encoding& bytes) {
  Formats::WireReader frameReader(bytes.frame);
  auto frame = QvSLTypeModel::Read(std::shared_ptr<Frame>(), frameReader);
  Formats::WireReader indexReader(bytes.indices);
  auto indices = QvSLTypeModel::Read(std::shared_ptr<IntArray>(), indexReader);
  return {frame->Weight,
          {std::move(*frame->DeltaVertices), std::move(*frame->DeltaNormals), std::move(*frame->DeltaTangents)},
          std::move(*indices->Array)};
}

Decoded ReadByHand(const Encoding& bytes) {
  Decoded out;
  CodedInputStream frame(bytes.frame.data(), static_cast<int>(bytes.frame.size()));
  for (std::uint32_t tag = frame.ReadTag(); tag != 0; tag = frame.ReadTag()) {
    const int number = static_cast<int>(tag >> 3);
    if (number == 1) {
      std::uint32_t bits = 0;
      if (!frame.ReadLittleEndian32(&bits)) std::abort();
      out.weight = WireFormatLite::DecodeFloat(bits);
      continue;
    }
    std::uint32_t length = 0;
    if (number < 2 || number > 4 || !frame.ReadVarint32(&length)) std::abort();
    const auto limit = frame.PushLimit(static_cast<int>(length));
    float v[3] = {0, 0, 0};
    for (std::uint32_t inner = frame.ReadTag(); inner != 0; inner = frame.ReadTag()) {
      std::uint32_t bits = 0;
      if (!frame.ReadLittleEndian32(&bits)) std::abort();
      v[(inner >> 3) - FIRST_COMPONENT] = WireFormatLite::DecodeFloat(bits);
    }
    frame.PopLimit(limit);
    out.arrays[static_cast<std::size_t>(number - 2)].push_back({v[0], v[1], v[2]});
  }
  CodedInputStream indices(bytes.indices.data(), static_cast<int>(bytes.indices.size()));
  for (std::uint32_t tag = indices.ReadTag(); tag != 0; tag = indices.ReadTag()) {
    std::uint64_t value = 0;
    if (!indices.ReadVarint64(&value)) std::abort();
    out.indices.push_back(static_cast<std::int32_t>(value));
  }
  return out;
}

std::int64_t EncodedSize() { return static_cast<std::int64_t>(Encoded().frame.size() + Encoded().indices.size()); }

template <void (*Write)(const Records&, Bytes&, Bytes&)>
void BM_Write(benchmark::State& state) {
  const Records& records = Source();
  for (auto _ : state) {
    Bytes frame;
    Bytes indices;
    Write(records, frame, indices);
    benchmark::DoNotOptimize(frame.data());
    benchmark::DoNotOptimize(indices.data());
  }
  state.SetBytesProcessed(state.iterations() * EncodedSize());
}

template <Decoded (*Read)(const Encoding&)>
void BM_Read(benchmark::State& state) {
  const Encoding& bytes = Encoded();
  const Decoded ours = ReadWithModel(bytes);
  const Decoded theirs = ReadByHand(bytes);
  if (ours.arrays != theirs.arrays || ours.indices != theirs.indices || ours.weight != theirs.weight) std::abort();
  for (auto _ : state) {
    Decoded decoded = Read(bytes);
    benchmark::DoNotOptimize(decoded.indices.data());
  }
  state.SetBytesProcessed(state.iterations() * EncodedSize());
}

BENCHMARK(BM_Write<WriteWithModel>)->Name("BM_RecordWrite")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write<WriteByHand>)->Name("BM_RecordWriteByHand")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read<ReadWithModel>)->Name("BM_RecordRead")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read<ReadByHand>)->Name("BM_RecordReadByHand")->Unit(benchmark::kMillisecond);

// N alternating one-element runs of two array members (the vertices and normals of a frame): each run appends in
// place, so the read is linear in N.
void BM_AlternatingRuns(benchmark::State& state) {
  const auto runs = static_cast<int>(state.range(0));
  Bytes bytes;
  for (int i = 0; i < runs; ++i) {
    for (std::uint8_t field : {0x12, 0x1A}) bytes.insert(bytes.end(), {field, 0x00});
  }
  for (auto _ : state) {
    Formats::WireReader reader(bytes);
    auto frame = QvSLTypeModel::Read(std::shared_ptr<Frame>(), reader);
    benchmark::DoNotOptimize(frame->DeltaVertices->data());
  }
  state.SetComplexityN(runs);
}

BENCHMARK(BM_AlternatingRuns)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

}  // namespace
