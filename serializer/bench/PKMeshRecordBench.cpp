// The editable mesh's record: a plane of 100,000 quad faces (400,000 positions and UVs) copied from its live
// component into a record (ReadFrom), written, read back from none and written into a new component (WriteTo), each
// step alone and the whole round trip; and the record's write and read against libprotobuf's DynamicMessage over
// descriptors of the same nesting (proto2, unpacked repeated fields) serializing and parsing the same bytes, and
// against hand-written code over libprotobuf's coded streams writing the same record (the bytes checked equal) and
// reading them into the same record classes (aim: within 2x of it). Compare them in one process:
// --benchmark_enable_random_interleaving=true with repetitions.

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/IOC.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/formats/WireReader.h"
#include "platform/formats/WireWriter.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/reflection/Value.h"
#include "project_store/AssetDB.h"
#include "serializer/QvSLTypeModel.h"
#include "serializer/RegisterSerializerTypes.h"
#include "serializer/bench/DescriptorFields.h"
#include "serializer/bench/MatchedEncoding.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::PKMesh;
using Arbelt::QvSL::QvSLTypeModel;
using Bytes = std::vector<std::uint8_t>;
using Id = std::int64_t;
using Record = Arbelt::QvSL::PersistentPKMesh<Id>;
using Face = Arbelt::QvSL::PersistentPKFace<Id>;
using Vector3 = Arbelt::QvSL::PersistentVector3<Id>;
using Vector2 = Arbelt::QvSL::PersistentVector2<Id>;
namespace pb = google::protobuf;

// The plane is asked for 250 by 400 with 249 and 399 as its last two arguments, since n - 1 cuts
// make n strips: 250 * 400 = 100,000 quads.
constexpr int COLUMNS = 250;
constexpr int ROWS = 400;  // 100,000 quads

// Takes the base pointer, so a PKMesh* converts on the way in and the value holds an Object*;
// ReadFrom and WriteTo get their component through it.
Reflection::Value ValueOf(VornEngine::Object* object) { return Reflection::Value(object); }

// Fixture shared by the benchmarks: a live mesh, its record and the record's bytes, built before
// the timed loop. It registers its own db member by address, so a Scene must stay where it was
// constructed and two must not be alive at once.
struct Scene {
  Scene()
      : engine([] {
          Arbelt::QvSL::RegisterSerializerTypes();
          Arbelt::PlykitIntegration::RegisterMeshTypes();
        }) {
    // Registered before the first ReadFrom, so that the record code can look the asset database up
    // while it copies.
    Arbelt::QvCommon::IOC::Register<Arbelt::QvSL::IAssetDB<Id>>(&db);
    Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(
        Plykit::ShapeGenerator::Plane(Plykit::PivotLocation::Center, COLUMNS, ROWS, COLUMNS - 1, ROWS - 1), "Plane");
    // The editable mesh joins the object that already carries the Plykit component, so destroying
    // that one object in the destructor removes both.
    mesh = package->SceneObject()->AddComponent<PKMesh>();
    // Copied and written once here; the write benchmarks encode this record and compare with these
    // bytes, and the read benchmarks decode them.
    record.ReadFrom(ValueOf(mesh));
    Formats::WireWriter writer(bytes);
    QvSLTypeModel::Write(record, writer);
  }
  // The body runs before the members are destroyed, so the engine is still up when the object goes
  // and db still exists when it is unregistered.
  ~Scene() {
    VornEngine::Object::DestroyImmediate(mesh->SceneObject());
    Arbelt::QvCommon::IOC::Unregister<Arbelt::QvSL::IAssetDB<Id>>(&db);
  }

  // A new object holding a new editable mesh; the caller destroys it.
  static PKMesh* NewMesh() { return VornEngine::SceneObject::Create("Restored")->AddComponent<PKMesh>(); }

  // Declared first, hence constructed before db and the record and destroyed after them; the
  // objects made in the constructor need it running.
  Tavrin::Testing::BenchEngine engine;
  // Gives id 0 for whatever object it is asked about, so no real asset ids are needed.
  Arbelt::QvSL::AssetDB<Id> db{[](VornEngine::Object*) { return Id{0}; }};
  PKMesh* mesh = nullptr;
  Record record;
  Bytes bytes;
};

// Reports the encoded size in units of 1e6 bytes and the throughput. The rate flag multiplies by
// the iteration count and divides by the time: 10 MB over 50 iterations in 2 s shows as 250 MB/s.
void Count(benchmark::State& state, const Scene& scene) {
  const double megabytes = static_cast<double>(scene.bytes.size()) / 1e6;
  state.counters["MB"] = megabytes;
  state.counters["MB/s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
}

// The record is local to the loop body, so allocating its faces and vectors and freeing them again
// are both in the measured time.
void BM_PKMeshRecordCopyOut(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    Record record;
    record.ReadFrom(ValueOf(scene.mesh));
    benchmark::DoNotOptimize(record.Faces);
  }
}

void BM_PKMeshRecordWrite(benchmark::State& state) {
  Scene scene;
  Bytes out;
  // Room for the known size is taken up front and clear() keeps it, so the loop measures encoding
  // and not the growth of the buffer.
  out.reserve(scene.bytes.size());
  for (auto _ : state) {
    out.clear();
    Formats::WireWriter writer(out);
    QvSLTypeModel::Write(scene.record, writer);
    benchmark::DoNotOptimize(out.data());
  }
  // Compares the last iteration's output, outside the timed loop; a difference stops the run
  // before a number is reported.
  if (out != scene.bytes) std::abort();
  Count(state, scene);
}

void BM_PKMeshRecordRead(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    // Reading consumes the reader, so a new one starts at the first byte in each iteration. The
    // null record makes Read build a new one, which is freed at the end of the statement, inside
    // the timing.
    Formats::WireReader reader(scene.bytes);
    benchmark::DoNotOptimize(QvSLTypeModel::Read(std::shared_ptr<Record>(), reader));
  }
  Count(state, scene);
}

// Each iteration needs an untouched component, as a second WriteTo into the same one would measure
// overwriting. Creating and destroying it are kept out of the time by the paired pauses.
void BM_PKMeshRecordCopyIn(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    state.PauseTiming();
    PKMesh* fresh = Scene::NewMesh();
    state.ResumeTiming();
    scene.record.WriteTo(ValueOf(fresh));
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(fresh->SceneObject());
    state.ResumeTiming();
  }
}

// Copied out, written, read back from none and written into a new component.
void BM_PKMeshRecordRoundTrip(benchmark::State& state) {
  // No room is reserved for out, so the first iteration also pays for growing it; later ones reuse
  // the capacity that clear() leaves.
  Scene scene;
  Bytes out;
  for (auto _ : state) {
    state.PauseTiming();
    PKMesh* fresh = Scene::NewMesh();
    out.clear();
    state.ResumeTiming();
    Record record;
    record.ReadFrom(ValueOf(scene.mesh));
    Formats::WireWriter writer(out);
    QvSLTypeModel::Write(record, writer);
    // Made after the write has finished: the reader looks into out, which must not grow or be
    // cleared while it reads.
    Formats::WireReader reader(out);
    QvSLTypeModel::Read(std::shared_ptr<Record>(), reader)->WriteTo(ValueOf(fresh));
    state.PauseTiming();
    VornEngine::Object::DestroyImmediate(fresh->SceneObject());
    // Timing resumes before the loop body ends, so freeing the local record is still measured, as
    // it is in the copy-out benchmark.
    state.ResumeTiming();
  }
}

// ---- The anchor: the same record through libprotobuf's coded streams, by hand ----

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using google::protobuf::internal::WireFormatLite;

// Field numbers at the top level of the record; the Mesh message in Anchor below uses the same
// three.
constexpr int FACES = 256;
constexpr int POSITIONS = 257;
constexpr int TEXTURES = 258;
// Numbers are scoped to their message, so 256 can be both FACES outside and the first member
// inside: x, y, z are 256, 257, 258, and a face's flag is 259.
constexpr int FIRST_MEMBER = 256;  // a face's indexes, submesh, texture group and manual-UV flag; x, y, z

// A field's key is its number shifted left by three with the wire type in the low bits. FACES as
// length-delimited is 256 * 8 + 2 = 2050, written as the varint 0x82 0x10; numbers from 16 to 2047
// take two bytes.
constexpr std::uint32_t Tag(int number, WireFormatLite::WireType type) {
  return (static_cast<std::uint32_t>(number) << 3) | static_cast<std::uint32_t>(type);
}

// Every header here is of a field from 256 on: two bytes.
constexpr std::size_t HEADER = 2;

// Length of a face's body, without its own header and length prefix. Its conditions must match
// those in WriteFace: the buffer is sized from this sum and the writers do not check bounds. Six
// indexes below 128 and submesh 1 give 6 * 3 + 3 = 21.
std::size_t FaceLength(const Face& face) {
  std::size_t length = 0;
  if (face.Indexes) {
    // A zero index is counted too, because dropping an element would shift the ones after it. A
    // negative value is sign-extended to 64 bits and takes ten bytes after its header.
    for (std::int32_t i : *face.Indexes) length += HEADER + CodedOutputStream::VarintSize32SignExtended(i);
  }
  if (face.SubmeshIndex != 0) length += HEADER + CodedOutputStream::VarintSize32SignExtended(face.SubmeshIndex);
  if (face.TextureGroup != 0) length += HEADER + CodedOutputStream::VarintSize32SignExtended(face.TextureGroup);
  if (face.IsManualUV) length += HEADER + 1;
  return length;
}

// Six bytes for each non-zero component: {1.5, 0, 2} gives 12. The array reference lets N be
// deduced from a braced list at the call. Negative zero compares equal to 0 and is left out as
// well.
template <std::size_t N>
std::size_t ComponentsLength(const float (&components)[N]) {
  std::size_t length = 0;
  for (float c : components) length += c == 0 ? 0 : HEADER + 4;
  return length;
}

// Adds the header and the length prefix to a body: 12 bytes become 2 + 1 + 12 = 15, while 128 need
// a two-byte prefix and become 132.
std::size_t SubItemSize(std::size_t length) {
  return HEADER + CodedOutputStream::VarintSize32(static_cast<std::uint32_t>(length)) + length;
}

// Returns the position after the field, as the other writers do, so calls chain through p. Sign
// extension here matches the size function used in FaceLength.
std::uint8_t* WriteVarintField(int number, std::int32_t value, std::uint8_t* p) {
  p = CodedOutputStream::WriteTagToArray(Tag(number, WireFormatLite::WIRETYPE_VARINT), p);
  return CodedOutputStream::WriteVarint32SignExtendedToArray(value, p);
}

std::uint8_t* WriteFace(const Face& face, std::uint8_t* p) {
  p = CodedOutputStream::WriteTagToArray(Tag(FACES, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
  // The prefix comes before the body, so the length is computed again here after the sizing pass
  // in WriteByHand.
  p = CodedOutputStream::WriteVarint32ToArray(static_cast<std::uint32_t>(FaceLength(face)), p);
  if (face.Indexes) {
    for (std::int32_t i : *face.Indexes) p = WriteVarintField(FIRST_MEMBER, i, p);
  }
  // Fields go out in ascending number, and zeros are skipped, which the byte comparison with the
  // model's output depends on.
  if (face.SubmeshIndex != 0) p = WriteVarintField(FIRST_MEMBER + 1, face.SubmeshIndex, p);
  if (face.TextureGroup != 0) p = WriteVarintField(FIRST_MEMBER + 2, face.TextureGroup, p);
  if (face.IsManualUV) p = WriteVarintField(FIRST_MEMBER + 3, 1, p);
  return p;
}

// {0, 2.5, 0} writes a prefix of 6 and the single field 257; a vector of zeros still writes its
// header and a prefix of 0, which keeps its place in the list.
template <std::size_t N>
std::uint8_t* WriteComponents(int field, const float (&components)[N], std::uint8_t* p) {
  p = CodedOutputStream::WriteTagToArray(Tag(field, WireFormatLite::WIRETYPE_LENGTH_DELIMITED), p);
  p = CodedOutputStream::WriteVarint32ToArray(static_cast<std::uint32_t>(ComponentsLength(components)), p);
  for (std::size_t c = 0; c < N; ++c) {
    // The same test as in ComponentsLength; the two must agree or the prefix would not match the
    // body.
    if (components[c] == 0) continue;
    p = CodedOutputStream::WriteTagToArray(Tag(FIRST_MEMBER + static_cast<int>(c), WireFormatLite::WIRETYPE_FIXED32),
                                           p);
    p = CodedOutputStream::WriteLittleEndian32ToArray(WireFormatLite::EncodeFloat(components[c]), p);
  }
  return p;
}

// Sizes computed first, then everything written into an array of exactly that size, null elements left out.
void WriteByHand(const Record& record, Bytes& out) {
  // The three arrays are dereferenced without a test, so they must be present, even if empty.
  std::size_t size = 0;
  for (const auto& face : *record.Faces) size += face ? SubItemSize(FaceLength(*face)) : 0;
  for (const auto& v : *record.Positions) size += v ? SubItemSize(ComponentsLength({v->x, v->y, v->z})) : 0;
  for (const auto& v : *record.Textures) size += v ? SubItemSize(ComponentsLength({v->x, v->y})) : 0;
  // Sizing comes before data() is taken, since it may move the storage. On a cleared vector it
  // also zero-fills the bytes, which is part of the measured write.
  out.resize(size);
  std::uint8_t* p = out.data();
  for (const auto& face : *record.Faces) {
    if (face) p = WriteFace(*face, p);
  }
  for (const auto& v : *record.Positions) {
    if (v) p = WriteComponents(POSITIONS, {v->x, v->y, v->z}, p);
  }
  for (const auto& v : *record.Textures) {
    if (v) p = WriteComponents(TEXTURES, {v->x, v->y}, p);
  }
}

// Has the same signature as WriteByHand, so that MatchedBytes can hand both to the comparison.
void WriteWithModel(const Record& record, Bytes& out) {
  Formats::WireWriter writer(out);
  QvSLTypeModel::Write(record, writer);
}

// One sub-item, its fields handed to read(number, in) until it ends.
template <class Read>
void ReadSubItem(CodedInputStream& in, Read read) {
  std::uint32_t length = 0;
  if (!in.ReadVarint32(&length)) std::abort();
  // Within the limit ReadTag returns 0 at the end of the sub-item, which ends the loop. The
  // callback must consume its value completely, or the next tag would be read from the middle of
  // it. It gets the number alone; the lambdas capture the stream.
  const auto limit = in.PushLimit(static_cast<int>(length));
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) read(static_cast<int>(tag >> 3));
  in.PopLimit(limit);
}

// Reads 64 bits because a negative int32 is stored as a ten-byte varint; the cast keeps the low 32
// bits, so sixty-four ones become -1.
std::int32_t ReadInt32(CodedInputStream& in) {
  std::uint64_t value = 0;
  if (!in.ReadVarint64(&value)) std::abort();
  return static_cast<std::int32_t>(value);
}

template <class V, std::size_t N>
std::shared_ptr<V> ReadVector(CodedInputStream& in) {
  auto v = std::make_shared<V>();
  float* components[3] = {&v->x, &v->y, nullptr};
  // Resolved at compile time, since the two-component record has no z to take the address of.
  if constexpr (N == 3) components[2] = &v->z;
  ReadSubItem(in, [&](int number) {
    std::uint32_t bits = 0;
    // A number below 256 wraps to a huge unsigned value, so the one comparison with N rejects both
    // ends before components is indexed.
    const auto c = static_cast<std::size_t>(number - FIRST_MEMBER);
    if (c >= N || !in.ReadLittleEndian32(&bits)) std::abort();
    *components[c] = WireFormatLite::DecodeFloat(bits);
  });
  return v;
}

std::shared_ptr<Record> ReadByHand(const Bytes& bytes) {
  auto record = std::make_shared<Record>();
  // Created up front so that a record with no elements of a kind still has the array WriteByHand
  // dereferences.
  record->Faces.emplace();
  record->Positions.emplace();
  record->Textures.emplace();
  CodedInputStream in(bytes.data(), static_cast<int>(bytes.size()));
  for (std::uint32_t tag = in.ReadTag(); tag != 0; tag = in.ReadTag()) {
    switch (tag >> 3) {
      case FACES: {
        auto face = std::make_shared<Face>();
        ReadSubItem(in, [&](int number) {
          switch (number - FIRST_MEMBER) {
            case 0:
              // Created on the first index, so a face without any index field keeps Indexes unset.
              if (!face->Indexes) face->Indexes.emplace();
              face->Indexes->push_back(ReadInt32(in));
              break;
            case 1: face->SubmeshIndex = ReadInt32(in); break;
            case 2: face->TextureGroup = ReadInt32(in); break;
            case 3: face->IsManualUV = ReadInt32(in) != 0; break;
            // An unknown number is not skipped but ends the run, so a change of the record's
            // layout cannot pass unnoticed here.
            default: std::abort();
          }
        });
        record->Faces->push_back(std::move(face));
        break;
      }
      case POSITIONS: record->Positions->push_back(ReadVector<Vector3, 3>(in)); break;
      case TEXTURES: record->Textures->push_back(ReadVector<Vector2, 2>(in)); break;
      default: std::abort();
    }
  }
  return record;
}

// The same bytes from both writers, or the run stops.
const Bytes& MatchedBytes(const Scene& scene) {
  // Computed from the scene of the first call and kept for the process; later calls ignore their
  // argument, which works because each Scene builds the same plane.
  static const Bytes bytes = Arbelt::QvSL::Bench::MatchedEncoding(scene.record, WriteWithModel, WriteByHand, "mesh");
  return bytes;
}

// Both reads give the same record: written again, the same bytes.
void CheckReadsMatch(const Bytes& bytes) {
  Formats::WireReader reader(bytes);
  Bytes ours;
  Bytes theirs;
  // Each read is paired with its own side's writer, and both results are held against the same
  // input.
  WriteWithModel(*QvSLTypeModel::Read(std::shared_ptr<Record>(), reader), ours);
  WriteByHand(*ReadByHand(bytes), theirs);
  if (ours != bytes || theirs != bytes) std::abort();
}

void BM_PKMeshCodedStreamWrite(benchmark::State& state) {
  Scene scene;
  const Bytes& bytes = MatchedBytes(scene);
  Bytes out;
  out.reserve(bytes.size());
  for (auto _ : state) {
    out.clear();
    // WriteByHand resizes out to the exact size, which fits the reserved capacity, so the loop
    // allocates no buffer.
    WriteByHand(scene.record, out);
    benchmark::DoNotOptimize(out.data());
  }
  if (out != bytes) std::abort();
  Count(state, scene);
}

void BM_PKMeshCodedStreamRead(benchmark::State& state) {
  Scene scene;
  // Runs once, before the timed loop.
  CheckReadsMatch(MatchedBytes(scene));
  for (auto _ : state) benchmark::DoNotOptimize(ReadByHand(scene.bytes));
  Count(state, scene);
}

// ---- The anchor: the same message as a DynamicMessage ----

using BenchAnchors::AddField;

// Builds the message types at run time. The prototype belongs to the factory, so messages made
// from it must be destroyed before the Anchor; the benchmarks declare it first for that.
struct Anchor {
  Anchor() {
    using F = pb::FieldDescriptorProto;
    pb::FileDescriptorProto file;
    file.set_name("pkmesh.proto");
    file.set_package("bench");
    file.set_syntax("proto2");
    pb::DescriptorProto& vector = *file.add_message_type();
    vector.set_name("Vector");  // the two- and three-float vectors
    // Gives x = 256, y = 257, z = 258. A texture coordinate has no third field in the bytes, so z
    // just stays unset.
    for (int i = 0; i < 3; ++i) AddField(vector, std::string(1, "xyz"[i]).c_str(), 256 + i, F::TYPE_FLOAT);
    pb::DescriptorProto& face = *file.add_message_type();
    face.set_name("Face");
    // Unpacked, so each index carries its own header, as WriteFace writes them.
    AddField(face, "Indexes", 256, F::TYPE_INT32, nullptr, true);
    AddField(face, "SubmeshIndex", 257, F::TYPE_INT32);
    AddField(face, "TextureGroup", 258, F::TYPE_INT32);
    AddField(face, "IsManualUV", 259, F::TYPE_BOOL);
    pb::DescriptorProto& mesh = *file.add_message_type();
    mesh.set_name("Mesh");
    AddField(mesh, "Faces", 256, F::TYPE_MESSAGE, ".bench.Face", true);
    AddField(mesh, "Positions", 257, F::TYPE_MESSAGE, ".bench.Vector", true);
    AddField(mesh, "Textures", 258, F::TYPE_MESSAGE, ".bench.Vector", true);
    // BuildFile returns null when a definition is rejected, such as for an unresolved type name.
    if (!pool.BuildFile(file)) std::abort();
    prototype = factory.GetPrototype(pool.FindMessageTypeByName("bench.Mesh"));
  }

  // Declared before the factory, so it outlives the factory that uses its descriptors.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory;
  const pb::Message* prototype = nullptr;
};

void BM_PKMeshDynamicMessageWrite(benchmark::State& state) {
  Scene scene;
  Anchor anchor;
  std::unique_ptr<pb::Message> message(anchor.prototype->New());
  // The message gets its content from the record's own bytes, once and untimed, so both sides
  // encode the same mesh.
  if (!message->ParseFromArray(scene.bytes.data(), static_cast<int>(scene.bytes.size()))) std::abort();
  std::string out;
  for (auto _ : state) {
    out.clear();
    message->AppendToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  // Compares sizes rather than contents.
  if (out.size() != scene.bytes.size()) std::abort();
  Count(state, scene);
}

void BM_PKMeshDynamicMessageRead(benchmark::State& state) {
  Scene scene;
  Anchor anchor;
  for (auto _ : state) {
    // A new message per iteration, to match the model's read from none; its allocation and
    // destruction are timed.
    std::unique_ptr<pb::Message> message(anchor.prototype->New());
    if (!message->ParseFromArray(scene.bytes.data(), static_cast<int>(scene.bytes.size()))) std::abort();
    benchmark::DoNotOptimize(message.get());
  }
  Count(state, scene);
}

// Registered so that each model row is followed by its two anchors in an unshuffled report.
BENCHMARK(BM_PKMeshRecordCopyOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshCodedStreamWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshDynamicMessageWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshCodedStreamRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshDynamicMessageRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordCopyIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PKMeshRecordRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
