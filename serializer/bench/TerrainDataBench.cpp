// The terrain data record of a 1025 x 1025 heightmap and a 512 x 512 splat map of four layers (about 9.4 MB of
// unpacked floats): written and read by the record routines against hand-written code over libprotobuf's coded
// streams giving the same bytes (MB/s), and copied from a live terrain data into the record and back.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Object.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/Guid.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/terrain/TerrainData.h"
#include "platform/terrain/TerrainLayer.h"
#include "project_store/AssetDB.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/bench/MatchedEncoding.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvSL::QvSLTypeModel;
using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using Bytes = std::vector<std::uint8_t>;
using Data = Arbelt::QvSL::PersistentTerrainData<Formats::Guid>;

// These give 1025 * 1025 = 1,050,625 heights and 512 * 512 * 4 = 1,048,576 weights. The copy
// benchmark sizes its live terrain data from the same constants, so that the arrays of Source fit
// it.
constexpr int HEIGHTS = 1025;
constexpr int SPLAT = 512;
constexpr int LAYERS = 4;

// Fields 3 to 5, 7, 12 to 15, in the record's order; every float non-zero.
const Data& Source() {
  // Made once and kept for the run. The fixed seed gives the writers, the readers and the copy the
  // same values.
  static const Data data = [] {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> value(0.01f, 1.0f);
    Data d;
    // One side length for all three: the heightmap is square, and the array below holds HEIGHTS
    // values for each of HEIGHTS rows.
    d.m_heightmapResolution = d.m_heightMapWidth = d.m_heightMapHeight = HEIGHTS;
    d.m_data.emplace(static_cast<std::size_t>(HEIGHTS) * HEIGHTS);
    for (float& h : *d.m_data) h = value(random);
    d.m_alphamapWidth = d.m_alphamapHeight = SPLAT;
    d.m_terrainLayersLength = LAYERS;
    d.m_alphamaps.emplace(static_cast<std::size_t>(SPLAT) * SPLAT * LAYERS);
    for (float& w : *d.m_alphamaps) w = value(random);
    return d;
  }();
  return data;
}

void WriteWithModel(const Data& data, Bytes& out) {
  Formats::WireWriter writer(out);
  QvSLTypeModel::Write(data, writer);
}

// Field numbers up to 15 give a one-byte header: 15 << 3 | 5 is 125, while 16 would start at 128
// and need two. The size computed in WriteByHand counts on this.
constexpr std::uint32_t Tag(int number, WireFormatLite::WireType type) {
  return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
}

// Returns the position after the number. A value of 1025 takes three bytes, one of header and two
// of varint.
std::uint8_t* WriteInt(int number, std::int32_t value, std::uint8_t* p) {
  p = CodedOutputStream::WriteTagToArray(Tag(number, WireFormatLite::WIRETYPE_VARINT), p);
  return CodedOutputStream::WriteVarint32SignExtendedToArray(value, p);
}

// Every value carries its own header, five bytes each, and zeros are written as well. Leaving
// zeros out here would break the size computed in WriteByHand.
std::uint8_t* WriteFloats(int number, const std::vector<float>& values, std::uint8_t* p) {
  for (float v : values) {
    p = CodedOutputStream::WriteTagToArray(Tag(number, WireFormatLite::WIRETYPE_FIXED32), p);
    p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(v), p);
  }
  return p;
}

// Hand-written: the size computed first, then everything written into an array of exactly that size.
void WriteByHand(const Data& data, Bytes& out) {
  // The pairs stand in the order of the record: the first three come before the heights (field 7),
  // the last three between the heights and the weights (field 15). The two loops below split the
  // table at index 3, so a new entry shifts their bounds.
  const int ints[][2] = {{3, data.m_heightmapResolution}, {4, data.m_heightMapWidth},
                         {5, data.m_heightMapHeight},     {12, data.m_alphamapWidth},
                         {13, data.m_alphamapHeight},     {14, data.m_terrainLayersLength}};
  // Five bytes per float, one of header and four of value. The six numbers add 17: three bytes for
  // each of the three 1025s and the two 512s, and two for the 4.
  std::size_t size = 5 * (data.m_data->size() + data.m_alphamaps->size());
  for (const auto& [number, value] : ints) size += 1 + CodedOutputStream::VarintSize32SignExtended(value);
  out.resize(size);
  std::uint8_t* p = out.data();
  for (int i = 0; i < 3; ++i) p = WriteInt(ints[i][0], ints[i][1], p);
  p = WriteFloats(7, *data.m_data, p);
  for (int i = 3; i < 6; ++i) p = WriteInt(ints[i][0], ints[i][1], p);
  // The weights are the last field, so the position returned is not needed.
  WriteFloats(15, *data.m_alphamaps, p);
}

// Both writers are handed over together and the result is kept, so the read benchmarks and the
// byte counts share one array.
const Bytes& Encoded() {
  static const Bytes encoding = Arbelt::QvSL::Bench::MatchedEncoding(Source(), WriteWithModel, WriteByHand, "record");
  return encoding;
}

// The numbers are stored under their field numbers, so the slots 3 to 5 and 12 to 14 are the ones
// in use and the rest stay 0.
struct Decoded {
  int sizes[16] = {};
  std::vector<float> heights;
  std::vector<float> weights;
};

Decoded ReadWithModel(const Bytes& bytes) {
  Formats::WireReader reader(bytes);
  auto data = QvSLTypeModel::Read(std::shared_ptr<Data>(), reader);
  Decoded out;
  // Of the numbers only field 3 is carried over here, while ReadByHand fills all six slots. The
  // arrays are moved, so no copy of them adds to the reading.
  out.sizes[3] = data->m_heightmapResolution;
  out.heights = std::move(*data->m_data);
  out.weights = std::move(*data->m_alphamaps);
  return out;
}

Decoded ReadByHand(const Bytes& bytes) {
  Decoded out;
  CodedInputStream in(bytes.data(), static_cast<int>(bytes.size()));
  // The limit is the length of the array itself, so it cannot end the reading before the data
  // does.
  in.SetTotalBytesLimit(static_cast<int>(bytes.size()));
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) {
    const int number = static_cast<int>(tag >> 3);
    // The two arrays are told apart by field number alone, and values are appended in the order
    // they arrive.
    if (number == 7 || number == 15) {
      std::uint32_t bits = 0;
      if (!in.ReadLittleEndian32(&bits)) std::abort();
      (number == 7 ? out.heights : out.weights).push_back(WireFormatLite::DecodeFloat(bits));
    } else {
      std::uint32_t value = 0;
      // The range is tested before the number is used as an index below, since sizes has 16 slots.
      // Field 16 or above ends the run.
      if (number >= 16 || !in.ReadVarint32(&value)) std::abort();
      out.sizes[number] = static_cast<int>(value);
    }
  }
  return out;
}

// Called after each timed loop, so that all four rows report bytes of the same encoding per
// second.
void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Encoded().size()));
}

void BM_TerrainDataWrite(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    // Clearing keeps the capacity, so after the first pass the vector no longer grows. WriteByHand
    // needs no clearing, as it sets the length itself.
    out.clear();
    WriteWithModel(Source(), out);
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state);
}

void BM_TerrainDataWriteByHand(benchmark::State& state) {
  Bytes out;
  for (auto _ : state) {
    WriteByHand(Source(), out);
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state);
}

void BM_TerrainDataRead(benchmark::State& state) {
  const Bytes& bytes = Encoded();
  // The result is a temporary that dies with the statement, so each pass also includes freeing the
  // arrays.
  for (auto _ : state) benchmark::DoNotOptimize(ReadWithModel(bytes));
  SetBytes(state);
}

void BM_TerrainDataReadByHand(benchmark::State& state) {
  const Bytes& bytes = Encoded();
  for (auto _ : state) benchmark::DoNotOptimize(ReadByHand(bytes));
  SetBytes(state);
}

BENCHMARK(BM_TerrainDataWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainDataWriteByHand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainDataRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TerrainDataReadByHand)->Unit(benchmark::kMillisecond);

// ---- Copying a live terrain data ----

void RegisterTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
  VornEngine::RegisterPhysicsTypes();
  VornEngine::RegisterTerrainTypes();
}

// ReadFrom a terrain data of the sizes above, four layers mapped to identifiers, then WriteTo another.
void BM_TerrainDataCopy(benchmark::State& state) {
  using Id = std::int64_t;
  // Declared first, so the engine outlives everything else in the function, including the
  // database.
  Tavrin::Testing::BenchEngine engine(RegisterTypes);
  Arbelt::QvSL::AssetDB<Id> db{[](VornEngine::Object*) { return Id{0}; }};
  std::vector<VornEngine::TerrainLayer*> layers;
  for (int i = 0; i < LAYERS; ++i) {
    layers.push_back(VornEngine::DataAsset::Create<VornEngine::TerrainLayer>());
    // The layers get the identifiers 1 to 4; 0 is what the callback above returns for an object.
    db.RegisterDynamicResource(static_cast<Id>(i + 1), layers.back());
  }
  Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IAssetDB<Id>>(&db);
  auto* saved = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  auto* target = VornEngine::DataAsset::Create<VornEngine::TerrainData>();
  // The resolution comes before the heights, and both the splat resolution and the layers before
  // the weights, because the length of the weights, 512 * 512 * 4, follows from those two.
  saved->SetHeightmapResolution(HEIGHTS);
  saved->SetHeights(0, 0, HEIGHTS, *Source().m_data);
  saved->SetAlphamapResolution(SPLAT);
  saved->SetTerrainLayers(layers);
  saved->SetAlphamaps(0, 0, SPLAT, SPLAT, *Source().m_alphamaps);
  for (auto _ : state) {
    // A new record for each iteration, so the allocation of its arrays is part of every copy.
    Arbelt::QvSL::PersistentTerrainData<Id> record;
    record.ReadFrom(Reflection::Value(static_cast<VornEngine::Object*>(saved)));
    record.WriteTo(Reflection::Value(static_cast<VornEngine::Object*>(target)));
  }
  // Counts the plain floats, four bytes each and once per round trip: 2,099,201 values make
  // 8,396,804 bytes. The rate is therefore on another basis than the encoded sizes used above.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(4 * (Source().m_data->size() + Source().m_alphamaps->size())));
  // Done before the function returns, because the container holds a pointer to a local variable.
  // The objects are raw pointers and are destroyed by hand, the terrain data before the layers.
  Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IAssetDB<Id>>(&db);
  for (VornEngine::Object* object : {static_cast<VornEngine::Object*>(saved), static_cast<VornEngine::Object*>(target)})
    VornEngine::Object::DestroyImmediate(object);
  for (VornEngine::Object* layer : layers) VornEngine::Object::DestroyImmediate(layer);
}

BENCHMARK(BM_TerrainDataCopy)->Unit(benchmark::kMillisecond);

}  // namespace
