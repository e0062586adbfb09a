// The record routines against hand-written code doing the same through libprotobuf's coded streams, on a mesh
// record: a million non-zero vertices, normals and first-channel texture coordinates, and one index list of three
// million entries. Both sides give the same bytes; MB/s. Also N alternating one-element runs of the vertices and
// normals, which must read in linear time.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/bench/MatchedEncoding.h"

namespace {

using Arbelt::QvSL::IntArray;
using Arbelt::QvSL::PersistentMesh;
using Arbelt::QvSL::QvSLTypeModel;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;
using Bytes = std::vector<std::uint8_t>;
using Mesh = PersistentMesh<Formats::Guid>;

// VERTICES also bounds the indices, which run from 0 to 999,999. In the encoding a vertex takes 20
// bytes, a normal 21 and a texture coordinate 15, so the vector arrays alone come to 56 million
// bytes and the index list adds at most four bytes an entry.
constexpr int VERTICES = 1'000'000;
constexpr int INDICES = 3'000'000;
constexpr int FIRST_COMPONENT = 256;
constexpr int VERTEX_FIELD = 1;
constexpr int TRIS_FIELD = 3;
constexpr int BOUNDS_FIELD = 261;
constexpr int NORMAL_FIELD = 263;
constexpr int UV_FIELD = 265;

const Mesh& Source() {
  // Built once, on the first call, and then shared by the writers and the encoding. The fixed seed
  // gives the same mesh to each benchmark in the run, and the lower bound of 0.5 keeps every
  // component non-zero, so no component is left out of the encoding.
  static const Mesh mesh = [] {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.5f, 100.0f);
    // Both ends of this distribution are inclusive, hence VERTICES - 1 for the last valid vertex.
    std::uniform_int_distribution<std::int32_t> index(0, VERTICES - 1);
    Mesh m;
    for (auto* array : {&m.vertices, &m.normals}) {
      array->emplace(VERTICES);
      for (VornEngine::Vector3& v : **array) v = {coordinate(random), coordinate(random), coordinate(random)};
    }
    m.uv.emplace(VERTICES);
    for (VornEngine::Vector2& v : *m.uv) v = {coordinate(random), coordinate(random)};
    auto indices = std::make_shared<IntArray>();
    indices->Array.emplace(INDICES);
    for (std::int32_t& i : *indices->Array) i = index(random);
    // One index list to go with subMeshCount 1. WriteByHand relies on both: it takes the front
    // list alone and reserves exactly two bytes for the count.
    m.m_tris = std::vector<std::shared_ptr<IntArray>>{indices};
    m.subMeshCount = 1;
    return m;
  }();
  return mesh;
}

void WriteWithModel(const Mesh& mesh, Bytes& out) {
  Formats::WireWriter writer(out);
  QvSLTypeModel::Write(mesh, writer);
}

// The field number goes above the three bits of the wire type. Field 1 with a length-delimited
// value gives 1 << 3 | 2 = 0x0A, one byte; field 263 gives 2106, which as a varint is the two
// bytes 0xBA 0x10.
constexpr std::uint32_t Tag(int number, WireFormatLite::WireType type) {
  return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
}

// A vector's sub-item: a fixed32 field for each non-zero component (two-byte headers from 256 up).
template <std::size_t N>
std::uint32_t ComponentsLength(const float (&components)[N]) {
  // Six bytes are two of header and four of float, so three non-zero components make 18. A
  // negative zero compares equal to 0 and counts as absent too.
  std::uint32_t length = 0;
  for (float c : components) length += c == 0 ? 0 : 6;
  return length;
}

// Writes one vector as header, length and components, and returns the position just past them,
// where the next write continues. The array must already have room for ComponentsSize bytes at p.
template <std::size_t N>
std::uint8_t* WriteComponents(int field, const float (&components)[N], std::uint8_t* p) {
  p = CodedOutputStream::WriteTagToArray(Tag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
  p = CodedOutputStream::WriteVarint32ToArray(ComponentsLength(components), p);
  for (std::size_t c = 0; c < N; ++c) {
    // This must stay the same test as in ComponentsLength, or the length written above would no
    // longer match the bytes that follow it.
    if (components[c] == 0) continue;
    const int number = FIRST_COMPONENT + static_cast<int>(c);
    p = CodedOutputStream::WriteTagToArray(Tag(number, WireFormatLite::WIRETYPE_FIXED32), p);
    p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(components[c]), p);
  }
  return p;
}

// What WriteComponents will write for the same arguments: for a full vertex 1 + 1 + 18 = 20 bytes,
// for a normal 2 + 1 + 18 = 21, for a texture coordinate 2 + 1 + 12 = 15.
template <std::size_t N>
std::size_t ComponentsSize(int field, const float (&components)[N]) {
  const std::uint32_t length = ComponentsLength(components);
  return CodedOutputStream::VarintSize32(Tag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED)) +
         CodedOutputStream::VarintSize32(length) + length;
}

// The zero bounds: two empty vectors, always written.
constexpr std::uint8_t ZERO_BOUNDS[] = {0xAA, 0x10, 0x06, 0x82, 0x10, 0x00, 0x92, 0x10, 0x00};

// Hand-written: sizes computed first, then everything written into an array of exactly that size, fields in the
// record's order (1, 2, 3, 261, 263, 265).
void WriteByHand(const Mesh& mesh, Bytes& out) {
  // The optional arrays and the front index list are dereferenced without a test, so the mesh must
  // have all of them, as the one from Source does.
  const std::vector<std::int32_t>& indices = *mesh.m_tris->front()->Array;
  std::size_t size = 0;
  for (const VornEngine::Vector3& v : *mesh.vertices) size += ComponentsSize(VERTEX_FIELD, {v.x, v.y, v.z});
  size += 2;  // subMeshCount 1
  // The list is a nested message whose length stands before its content, so the total has to be
  // known first. Each entry has its own one-byte header: index 100 takes 2 bytes, 300 takes 3 and
  // 999,999 takes 4.
  std::size_t indexSize = 0;
  for (std::int32_t i : indices) indexSize += 1 + CodedOutputStream::VarintSize32SignExtended(i);
  size += 1 + CodedOutputStream::VarintSize32(static_cast<std::uint32_t>(indexSize)) + indexSize;
  size += sizeof ZERO_BOUNDS;
  for (const VornEngine::Vector3& v : *mesh.normals) size += ComponentsSize(NORMAL_FIELD, {v.x, v.y, v.z});
  for (const VornEngine::Vector2& v : *mesh.uv) size += ComponentsSize(UV_FIELD, {v.x, v.y});
  // The only resize, made before the pointer is taken, so p stays valid through all the writes
  // below.
  out.resize(size);
  std::uint8_t* p = out.data();
  for (const VornEngine::Vector3& v : *mesh.vertices) p = WriteComponents(VERTEX_FIELD, {v.x, v.y, v.z}, p);
  p = CodedOutputStream::WriteTagToArray(Tag(2, WireFormatLite::WIRETYPE_VARINT), p);
  p = CodedOutputStream::WriteVarint32SignExtendedToArray(mesh.subMeshCount, p);
  p = CodedOutputStream::WriteTagToArray(Tag(TRIS_FIELD, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
  p = CodedOutputStream::WriteVarint32ToArray(static_cast<std::uint32_t>(indexSize), p);
  for (std::int32_t i : indices) {
    p = CodedOutputStream::WriteTagToArray(Tag(1, WireFormatLite::WIRETYPE_VARINT), p);
    p = CodedOutputStream::WriteVarint32SignExtendedToArray(i, p);
  }
  // Field 261 falls between the index list (3) and the normals (263), so the bounds go here to
  // keep the order of field numbers.
  for (std::uint8_t b : ZERO_BOUNDS) *p++ = b;
  for (const VornEngine::Vector3& v : *mesh.normals) p = WriteComponents(NORMAL_FIELD, {v.x, v.y, v.z}, p);
  for (const VornEngine::Vector2& v : *mesh.uv) p = WriteComponents(UV_FIELD, {v.x, v.y}, p);
}

// Encoded once, with both writers handed over, and kept for the whole run; the read benchmarks and
// the byte counts all use this one array.
const Bytes& Encoded() {
  static const Bytes encoding = Arbelt::QvSL::Bench::MatchedEncoding(Source(), WriteWithModel, WriteByHand, "record");
  return encoding;
}

// The common result of both readers, so that BM_Read can compare them member by member.
struct Decoded {
  std::vector<VornEngine::Vector3> vertices;
  std::vector<VornEngine::Vector3> normals;
  std::vector<VornEngine::Vector2> uv;
  std::vector<std::int32_t> indices;
  int subMeshCount = 0;
};

Decoded ReadWithModel(const Bytes& bytes) {
  Formats::WireReader reader(bytes);
  auto mesh = QvSLTypeModel::Read(std::shared_ptr<Mesh>(), reader);
  // The arrays are moved out of the mesh, which is dropped on return, so no copy of them is added
  // to the measured reading.
  return {std::move(*mesh->vertices), std::move(*mesh->normals), std::move(*mesh->uv),
          std::move(*mesh->m_tris->front()->Array), mesh->subMeshCount};
}

// One vector sub-item into its components (a component missing from it is 0).
template <std::size_t N>
void ReadComponents(CodedInputStream& in, float (&v)[N]) {
  std::uint32_t length = 0;
  if (!in.ReadVarint32(&length)) std::abort();
  // With the limit in place ReadTag returns 0 at the end of this sub-item, which ends the loop;
  // PopLimit then brings the enclosing limit back.
  const auto limit = in.PushLimit(static_cast<int>(length));
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) {
    std::uint32_t bits = 0;
    // The subtraction is unsigned, so a field number below 256 wraps to a huge value (255 gives
    // 4294967295) and the one comparison with N rejects numbers on either side of the range.
    const std::uint32_t component = (tag >> 3) - FIRST_COMPONENT;
    if (component >= N || !in.ReadLittleEndian32(&bits)) std::abort();
    v[component] = WireFormatLite::DecodeFloat(bits);
  }
  in.PopLimit(limit);
}

Decoded ReadByHand(const Bytes& bytes) {
  Decoded out;
  CodedInputStream in(bytes.data(), static_cast<int>(bytes.size()));
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) {
    const int number = static_cast<int>(tag >> 3);
    // Decoded has no place for the bounds, so they are stepped over by their length.
    if (number == BOUNDS_FIELD) {
      std::uint32_t length = 0;
      if (!in.ReadVarint32(&length) || !in.Skip(static_cast<int>(length))) std::abort();
    } else if (number == VERTEX_FIELD || number == NORMAL_FIELD) {
      float v[3] = {0, 0, 0};
      ReadComponents(in, v);
      (number == VERTEX_FIELD ? out.vertices : out.normals).push_back({v[0], v[1], v[2]});
    } else if (number == UV_FIELD) {
      float v[2] = {0, 0};
      ReadComponents(in, v);
      out.uv.push_back({v[0], v[1]});
    } else if (number == 2) {
      // A negative int32 is written sign-extended to ten bytes, so the value is read as 64 bits
      // and then cut down: all 64 bits set becomes -1.
      std::uint64_t value = 0;
      if (!in.ReadVarint64(&value)) std::abort();
      out.subMeshCount = static_cast<int>(value);
    } else if (number == TRIS_FIELD) {
      std::uint32_t length = 0;
      if (!in.ReadVarint32(&length)) std::abort();
      const auto limit = in.PushLimit(static_cast<int>(length));
      // Entries vary in length, so the count does not follow from the length of the list, and the
      // vector grows as entries arrive.
      for (std::uint32_t inner = in.ReadTag(); inner != 0; inner = in.ReadTag()) {
        std::uint64_t value = 0;
        if (!in.ReadVarint64(&value)) std::abort();
        out.indices.push_back(static_cast<std::int32_t>(value));
      }
      in.PopLimit(limit);
    } else {
      // An unexpected field stops the run, so the reader cannot pass over data and appear faster
      // for it.
      std::abort();
    }
  }
  return out;
}

std::int64_t EncodedSize() { return static_cast<std::int64_t>(Encoded().size()); }

// The writer is a template argument, so both ways run through the same loop with the call fixed at
// compile time.
template <void (*Write)(const Mesh&, Bytes&)>
void BM_Write(benchmark::State& state) {
  const Mesh& mesh = Source();
  for (auto _ : state) {
    // A new vector for each iteration, so both writers pay for their allocation every time.
    Bytes bytes;
    Write(mesh, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  // The size is asked for after the loop, so if this call is the one that builds the encoding,
  // that work is not timed.
  state.SetBytesProcessed(state.iterations() * EncodedSize());
}

template <Decoded (*Read)(const Bytes&)>
void BM_Read(benchmark::State& state) {
  const Bytes& bytes = Encoded();
  // Both readers run once before the timing and must agree exactly. Comparing floats with != works
  // because their bit patterns are carried unchanged.
  const Decoded ours = ReadWithModel(bytes);
  const Decoded theirs = ReadByHand(bytes);
  if (ours.vertices != theirs.vertices || ours.normals != theirs.normals || ours.uv != theirs.uv ||
      ours.indices != theirs.indices || ours.subMeshCount != theirs.subMeshCount) {
    std::abort();
  }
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

// N alternating one-element runs of two array members (a mesh's vertices, field 1, and normals, field 263): each
// run appends in place, so the read is linear in N.
void BM_AlternatingRuns(benchmark::State& state) {
  const auto runs = static_cast<int>(state.range(0));
  Bytes bytes;
  // Each pass adds one empty vertex and one empty normal, five bytes in all, so 1,024 passes give
  // 5,120 bytes and 2,048 elements.
  for (int i = 0; i < runs; ++i) bytes.insert(bytes.end(), {0x0A, 0x00, 0xBA, 0x10, 0x00});
  for (auto _ : state) {
    Formats::WireReader reader(bytes);
    auto mesh = QvSLTypeModel::Read(std::shared_ptr<Mesh>(), reader);
    benchmark::DoNotOptimize(mesh->vertices->data());
  }
  state.SetComplexityN(runs);
}

// Five sizes, from 1,024 to 262,144, each four times the last. The times are fitted to a straight
// line, and a read that copied the array on every run would show as a large fitting error.
BENCHMARK(BM_AlternatingRuns)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity(benchmark::oN);

}  // namespace
