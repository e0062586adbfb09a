// Ray casts against one large mesh collider, and building that collider's hierarchy.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RegisterPhysicsTypes.h"

namespace {

using namespace VornEngine;

// A headless engine on a throw-away data folder for the length of one benchmark.
class BenchEngine {
 public:
  BenchEngine() {
    m_folder = std::filesystem::temp_directory_path() / ("tavrin-physics-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    setenv("TAVRIN_DATA_DIR", m_folder.c_str(), 1);
    RegisterEngineTypes();
    RegisterGraphicsTypes();
    RegisterPhysicsTypes();
    m_engine = std::make_unique<Engine>();
  }
  ~BenchEngine() {
    m_engine.reset();
    std::filesystem::remove_all(m_folder);
  }

 private:
  std::filesystem::path m_folder;
  std::unique_ptr<Engine> m_engine;
};

// A unit sphere of rings x segments quads: 2 * 224 * 224 = 100,352 triangles.
Mesh* MakeSphereMesh(int rings = 224, int segments = 224) {
  std::vector<Vector3> vertices;
  for (int r = 0; r <= rings; ++r) {
    float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      float azimuth = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      vertices.push_back({std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)});
    }
  }
  std::vector<int> triangles;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      int a = r * (segments + 1) + s, b = a + 1, c = a + segments + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, b, d, a, d, c});
    }
  }
  Mesh* mesh = Mesh::Create();
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  return mesh;
}

void BM_RaycastLargeMeshCollider(benchmark::State& state) {
  BenchEngine engine;
  auto* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  collider->SetSharedMesh(MakeSphereMesh());
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::vector<Ray> rays;
  for (int i = 0; i < 4096; ++i) {
    Vector3 origin = Vector3{unit(random), unit(random), unit(random)}.Normalized() * 3.0f;
    Vector3 target = Vector3{unit(random), unit(random), unit(random)} * 1.4f;
    rays.emplace_back(origin, target - origin);
  }
  std::size_t next = 0;
  std::int64_t hits = 0;
  RaycastHit hit;
  for (auto _ : state) {
    hits += Physics::Raycast(rays[next], hit) ? 1 : 0;
    next = (next + 1) % rays.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hit_fraction"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastLargeMeshCollider);

void BM_BuildLargeMeshColliderHierarchy(benchmark::State& state) {
  BenchEngine engine;
  Mesh* mesh = MakeSphereMesh();
  auto* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  for (auto _ : state) collider->SetSharedMesh(mesh);
  state.counters["triangles"] = static_cast<double>(mesh->IndexData(0).size() / 3);
}
BENCHMARK(BM_BuildLargeMeshColliderHierarchy)->Unit(benchmark::kMillisecond);

}  // namespace

