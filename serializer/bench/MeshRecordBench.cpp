// The mesh record's copying and its binary block, on a mesh of a million vertices with normals, one UV set and
// three million indices: copied into its record and written into a new mesh; and the block written and read,
// against copying the same arrays into a buffer with memcpy.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/IOC.h"
#include "platform/engine/Object.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/formats/BinaryReader.h"
#include "platform/formats/BinaryWriter.h"
#include "platform/graphics/IndexFormat.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/reflection/RegisterBuiltinTypes.h"
#include "platform/reflection/RegisterEngineMembers.h"
#include "platform/reflection/Value.h"
#include "project_store/AssetDB.h"
#include "serializer/base/PersistentMesh.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::QvCommon::IOC;
using Arbelt::QvSL::AssetDB;
using Arbelt::QvSL::IAssetDB;
using Record = Arbelt::QvSL::PersistentMesh<std::int64_t>;
using Tavrin::Testing::BenchEngine;
using VornEngine::Mesh;

constexpr int VERTICES = 1'000'000;
// Three indices to a triangle, so a million triangles, one for each vertex to start from.
constexpr int INDICES = 3'000'000;

void RegisterTypes() {
  VornEngine::RegisterEngineTypes();
  Reflection::RegisterBuiltinTypes();
  Reflection::RegisterEngineMembers();
  VornEngine::RegisterGraphicsTypes();
}

// A strip of triangles over a million vertices: every index below the vertex count.
Mesh* LargeMesh() {
  Mesh* mesh = Mesh::Create();
  // Indices go up to 999,999, and 16 bits end at 65,535, so the wide format is chosen before any
  // index is set.
  mesh->SetIndexFormat(VornEngine::IndexFormat::UInt32);
  std::vector<VornEngine::Vector3> positions(VERTICES), normals(VERTICES, {0, 0, 1});
  std::vector<VornEngine::Vector2> uvs(VERTICES);
  for (int i = 0; i < VERTICES; ++i) {
    // Lays the vertices out in rows of 1000: vertex 12,345 is at (345, 12, 0), and its UV is
    // (0.345, 0.012).
    positions[i] = {static_cast<float>(i % 1000), static_cast<float>(i / 1000), 0};
    uvs[i] = {positions[i].x / 1000, positions[i].y / 1000};
  }
  std::vector<int> indices(INDICES);
  // Triangle t takes the vertices t, t + 1 and t + 2; index 7 belongs to triangle 2 and is 2 + 1 =
  // 3. The modulo matters for the last two triangles, whose sums pass the end: the last one is
  // 999,999, 0, 1.
  for (int i = 0; i < INDICES; ++i) indices[i] = (i / 3 + i % 3) % VERTICES;
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(0, uvs);
  mesh->SetTriangles(std::move(indices), 0, false);
  return mesh;
}

// The engine is the first member, so it starts before the mesh is made and outlives it: the
// destructor's body destroys the mesh before any member goes.
struct Fixture {
  Fixture() : engine(RegisterTypes) {
    IOC::Register<IAssetDB<std::int64_t>>(&db);
    mesh = LargeMesh();
  }
  ~Fixture() {
    Mesh::DestroyImmediate(mesh);
    IOC::Unregister<IAssetDB<std::int64_t>>(&db);
  }
  BenchEngine engine;
  AssetDB<std::int64_t> db{[](VornEngine::Object*) { return std::int64_t{0}; }};
  Mesh* mesh = nullptr;
};

void MeshRecordCopy(benchmark::State& state) {
  Fixture fixture;
  for (auto _ : state) {
    // Created inside the loop, so building the record's arrays and freeing them again both count.
    // Destroying the copied mesh is left out by the pause.
    Record record;
    record.ReadFrom(Reflection::Value(fixture.mesh));
    Mesh* copy = Mesh::Create();
    record.WriteTo(Reflection::Value(copy));
    benchmark::DoNotOptimize(copy->VertexCount());
    state.PauseTiming();
    Mesh::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  state.SetLabel("bar: under 150 ms");
}

// The block's bytes: what both block cases move, so their MB/s compare.
std::size_t BlockBytes(const Record& record) {
  std::vector<std::uint8_t> bytes;
  Formats::BinaryWriter writer(bytes);
  // Serialize needs a record that is not const, hence the cast. The caller's record is not itself
  // const, which is what makes the call legal.
  const_cast<Record&>(record).Serialize(writer);
  return bytes.size();
}

void MeshBlockWriteRead(benchmark::State& state) {
  Fixture fixture;
  Record record;
  record.ReadFrom(Reflection::Value(fixture.mesh));
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    // Clearing keeps the capacity, so after the first pass the buffer has room for the whole
    // block.
    bytes.clear();
    Formats::BinaryWriter writer(bytes);
    record.Serialize(writer);
    Record back;
    Formats::BinaryReader reader(bytes);
    back.Deserialize(reader);
    benchmark::DoNotOptimize(back.vertices->data());
  }
  // Twice the block, since each pass writes it and reads it back. BlockBytes serializes once more
  // to get the size, after the timed loop has ended.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * BlockBytes(record)));
  state.SetLabel("bar: within 2x of memcpy");
}

// The same arrays copied into one buffer and back out with memcpy.
void MeshArraysMemcpy(benchmark::State& state) {
  Fixture fixture;
  Record record;
  record.ReadFrom(Reflection::Value(fixture.mesh));
  // LargeMesh sets its triangles as submesh 0, so the first entry holds all the indices.
  const auto& indices = *(*record.m_tris)[0]->Array;
  // Three floats are 12 bytes, two are 8 and an index is 4: 32 bytes for each of a million
  // vertices and 12,000,000 for the indices, 44,000,000 in all.
  const std::size_t total = record.vertices->size() * 12 + record.normals->size() * 12 + record.uv->size() * 8 +
                            indices.size() * 4;
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    // The buffer was emptied at the end of the previous pass, so this fills it with zeros again,
    // and that is part of the time, as are the vectors made for the way back.
    bytes.resize(total);
    std::size_t at = 0;
    auto put = [&](const void* data, std::size_t n) {
      std::memcpy(bytes.data() + at, data, n);
      at += n;
    };
    put(record.vertices->data(), record.vertices->size() * 12);
    put(record.normals->data(), record.normals->size() * 12);
    put(record.uv->data(), record.uv->size() * 8);
    put(indices.data(), indices.size() * 4);
    std::vector<VornEngine::Vector3> vertices(record.vertices->size()), normals(record.normals->size());
    std::vector<VornEngine::Vector2> uv(record.uv->size());
    std::vector<std::int32_t> back(indices.size());
    // Back to the front of the buffer. Nothing in it marks where an array begins, so the takes
    // must follow the order and sizes of the puts.
    at = 0;
    auto take = [&](void* data, std::size_t n) {
      std::memcpy(data, bytes.data() + at, n);
      at += n;
    };
    take(vertices.data(), vertices.size() * 12);
    take(normals.data(), normals.size() * 12);
    take(uv.data(), uv.size() * 8);
    take(back.data(), back.size() * 4);
    benchmark::DoNotOptimize(back.data());
    bytes.clear();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * total));
  state.SetLabel("memcpy");
}

BENCHMARK(MeshRecordCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshBlockWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(MeshArraysMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
