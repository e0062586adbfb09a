// The engine-value routines against hand-written code over libprotobuf's coded streams: a record holding a million
// 4x4 matrices and a million bounds, each element a sub-item converted through its value record (the bounds with
// their two nested vectors). The record comes from the benchmark's own schema, generated as the real model is; both
// sides give the same bytes; MB/s.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/ValueBenchModelRoutines.h"
#include "serializer/bench/MatchedEncoding.h"

namespace {

using Arbelt::QvSL::ValueBenchModelRoutines;
using Arbelt::QvSL::BenchValueArrays;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;
using VornEngine::Bounds;
using VornEngine::Matrix4x4;
using VornEngine::Vector3;
using Bytes = std::vector<std::uint8_t>;
using Arrays = BenchValueArrays<std::int64_t>;

constexpr int COUNT = 1'000'000;
// Member numbers start at 256, so a float's tag is (256 << 3) | 5 = 2053, a two-byte varint. The
// matrix members run up to 271, still in the two-byte range, and the fixed tag sizes in the length
// functions depend on that.
constexpr int FIRST_MEMBER = 256;
constexpr int CENTER = 256;
constexpr int EXTENTS = 258;

// Built on the first call and then shared, so both sides work on the same values. The range starts
// at 0.5, so no element is zero and no float is left out of the encoding.
const Arrays& Source() {
  static const Arrays arrays = [] {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> number(0.5f, 100.0f);
    Arrays a;
    a.matrices.emplace(COUNT);
    for (Matrix4x4& m : *a.matrices) {
      for (int i = 0; i < 16; ++i) m[i] = number(random);
    }
    a.bounds.emplace(COUNT);
    for (Bounds& b : *a.bounds) {
      b.center = {number(random), number(random), number(random)};
      b.extents = {number(random), number(random), number(random)};
    }
    return a;
  }();
  return arrays;
}

void WriteWithModel(const Arrays& arrays, Bytes& out) {
  Formats::WireWriter writer(out);
  ValueBenchModelRoutines::Write(arrays, writer);
}

// A protobuf tag: the field number above three bits of wire type. Tag(1, length-delimited) is 10
// and Tag(2, length-delimited) is 18, one byte each.
constexpr std::uint32_t Tag(int number, WireFormatLite::WireType type) {
  return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
}

// Each non-zero float takes a two-byte tag and four bytes.
std::uint32_t FloatsLength(const float* values, int count) {
  std::uint32_t length = 0;
  // This zero test has to match the one in WriteFloats, because the length is written ahead of the
  // floats it covers. -0.0f compares equal to zero too and adds nothing.
  for (int i = 0; i < count; ++i) length += values[i] == 0 ? 0 : 6;
  return length;
}
std::uint32_t VectorLength(const Vector3& v) {
  const float components[] = {v.x, v.y, v.z};
  return FloatsLength(components, 3);
}
std::uint32_t MatrixLength(const Matrix4x4& m) {
  float elements[16];
  for (int i = 0; i < 16; ++i) elements[i] = m[i];
  return FloatsLength(elements, 16);
}
std::uint32_t BoundsLength(const Bounds& b) {
  const std::uint32_t center = VectorLength(b.center);
  const std::uint32_t extents = VectorLength(b.extents);
  // A vector's tag and length count even when its floats are all zero, since WriteVector writes
  // them regardless. With no zeros each vector takes 2 + 1 + 18 = 21 bytes, so a bounds is 42.
  return 2 + CodedOutputStream::VarintSize32(center) + center + 2 + CodedOutputStream::VarintSize32(extents) + extents;
}

std::uint8_t* WriteFloats(const float* values, int count, std::uint8_t* p) {
  for (int i = 0; i < count; ++i) {
    if (values[i] == 0) continue;
    // The position in the array gives the member number, so skipping a zero leaves a gap in the
    // numbers and does not shift later members. Element 3 is always member 259.
    p = CodedOutputStream::WriteTagToArray(Tag(FIRST_MEMBER + i, WireFormatLite::WIRETYPE_FIXED32), p);
    p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(values[i]), p);
  }
  return p;
}
std::uint8_t* WriteVector(int number, const Vector3& v, std::uint8_t* p) {
  const float components[] = {v.x, v.y, v.z};
  p = CodedOutputStream::WriteTagToArray(Tag(number, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
  p = CodedOutputStream::WriteVarint32ToArray(VectorLength(v), p);
  return WriteFloats(components, 3, p);
}

// Hand-written: sizes computed first, then everything written into one array of exactly that size.
void WriteByHand(const Arrays& arrays, Bytes& out) {
  std::size_t size = 0;
  for (const Matrix4x4& m : *arrays.matrices) {
    const std::uint32_t length = MatrixLength(m);
    size += 1 + CodedOutputStream::VarintSize32(length) + length;
  }
  for (const Bounds& b : *arrays.bounds) {
    const std::uint32_t length = BoundsLength(b);
    size += 1 + CodedOutputStream::VarintSize32(length) + length;
  }
  // The array functions write through a raw pointer with no bounds check, so the pass above must
  // count exactly what the pass below writes. Here a matrix item is 1 + 1 + 96 = 98 bytes and a
  // bounds item 1 + 1 + 42 = 44, or 142,000,000 in all.
  out.resize(size);
  std::uint8_t* p = out.data();
  for (const Matrix4x4& m : *arrays.matrices) {
    float elements[16];
    for (int i = 0; i < 16; ++i) elements[i] = m[i];
    p = CodedOutputStream::WriteTagToArray(Tag(1, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
    p = CodedOutputStream::WriteVarint32ToArray(MatrixLength(m), p);
    p = WriteFloats(elements, 16, p);
  }
  for (const Bounds& b : *arrays.bounds) {
    p = CodedOutputStream::WriteTagToArray(Tag(2, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
    p = CodedOutputStream::WriteVarint32ToArray(BoundsLength(b), p);
    p = WriteVector(CENTER, b.center, p);
    p = WriteVector(EXTENTS, b.extents, p);
  }
}

// The encoding is made on the first call and kept, so the read benchmarks all decode one buffer.
const Bytes& Encoded() {
  static const Bytes encoding = Arbelt::QvSL::Bench::MatchedEncoding(Source(), WriteWithModel, WriteByHand, "value");
  return encoding;
}

struct Decoded {
  std::vector<Matrix4x4> matrices;
  std::vector<Bounds> bounds;
};

Decoded ReadWithModel(const Bytes& bytes) {
  Formats::WireReader reader(bytes);
  auto arrays = ValueBenchModelRoutines::Read(std::shared_ptr<Arrays>(), reader);
  // Both arrays are dereferenced unchecked, so the bytes must hold at least one matrix and one
  // bounds, as those from Encoded do.
  return {std::move(*arrays->matrices), std::move(*arrays->bounds)};
}

// The floats of one sub-message, by member number from FIRST_MEMBER; the stream's limit ends it.
void ReadFloats(CodedInputStream& in, float* values) {
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) {
    std::uint32_t bits = 0;
    if (!in.ReadLittleEndian32(&bits)) std::abort();
    // Undoes the numbering of WriteFloats: tag 2061 >> 3 is 257, which lands in values[1]. The
    // caller's array must cover the member numbers present and be zeroed first, because omitted
    // members are not touched.
    values[(tag >> 3) - FIRST_MEMBER] = WireFormatLite::DecodeFloat(bits);
  }
}
void ReadVector(CodedInputStream& in, Vector3& v) {
  std::uint32_t length = 0;
  if (!in.ReadVarint32(&length)) std::abort();
  // PushLimit returns the enclosing limit, and PopLimit must get it back once the floats are read.
  // Without that the outer loop would take the end of this vector for its own end.
  const auto limit = in.PushLimit(static_cast<int>(length));
  float components[3] = {0, 0, 0};
  ReadFloats(in, components);
  in.PopLimit(limit);
  v = {components[0], components[1], components[2]};
}

Decoded ReadByHand(const Bytes& bytes) {
  Decoded out;
  // The stream takes an int size, which the 142 MB of this record fit.
  CodedInputStream in(bytes.data(), static_cast<int>(bytes.size()));
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) {
    const int number = static_cast<int>(tag >> 3);
    std::uint32_t length = 0;
    if (!in.ReadVarint32(&length)) std::abort();
    const auto limit = in.PushLimit(static_cast<int>(length));
    if (number == 1) {
      float elements[16] = {};
      ReadFloats(in, elements);
      Matrix4x4& m = out.matrices.emplace_back();
      for (int i = 0; i < 16; ++i) m[i] = elements[i];
    } else if (number == 2) {
      Bounds& b = out.bounds.emplace_back();
      for (std::uint32_t inner = in.ReadTag(); inner != 0; inner = in.ReadTag()) {
        // A number other than CENTER is taken as extents, which suffices for the two members
        // WriteByHand puts in a bounds.
        ReadVector(in, (inner >> 3) == CENTER ? b.center : b.extents);
      }
    } else {
      std::abort();
    }
    in.PopLimit(limit);
  }
  return out;
}

// The writer is a template argument, so both sides run in the same loop. Source is called ahead of
// the loop and Encoded after it, which keeps their one-time work out of the timing. The buffer is
// created inside the loop, so its allocation, growth and release are timed.
template <void (*Write)(const Arrays&, Bytes&)>
void BM_Write(benchmark::State& state) {
  const Arrays& arrays = Source();
  for (auto _ : state) {
    Bytes bytes;
    Write(arrays, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Encoded().size()));
}

template <Decoded (*Read)(const Bytes&)>
void BM_Read(benchmark::State& state) {
  const Bytes& bytes = Encoded();
  const Decoded ours = ReadWithModel(bytes);
  const Decoded theirs = ReadByHand(bytes);
  // Checked before the timed loop, so neither reader is measured unless both agree. Exact float
  // comparison works because the values travel as raw bits.
  if (ours.matrices != theirs.matrices || ours.bounds != theirs.bounds || ours.matrices != *Source().matrices) {
    std::abort();
  }
  for (auto _ : state) {
    Decoded decoded = Read(bytes);
    benchmark::DoNotOptimize(decoded.bounds.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(BM_Write<WriteWithModel>)->Name("BM_ValueRecordWrite")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write<WriteByHand>)->Name("BM_ValueRecordWriteByHand")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read<ReadWithModel>)->Name("BM_ValueRecordRead")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read<ReadByHand>)->Name("BM_ValueRecordReadByHand")->Unit(benchmark::kMillisecond);

}  // namespace
