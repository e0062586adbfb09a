// Ray casts against one large mesh collider, and building that collider's hierarchy, each beside the same work done
// by Embree 3 on the same triangles and rays: a well-tuned ray tracer is the yardstick the collider is held to.

#include <benchmark/benchmark.h>
#include <embree3/rtcore.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/Ray.h"
#include "platform/engine/RegisterEngineTypes.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RegisterGraphicsTypes.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/TriangleBvh.h"
#include "testing/bench_support/BenchEngine.h"
#include "testing/bench_support/SideBySide.h"

namespace {

using namespace VornEngine;

void RegisterPhysicsBenchTypes() {
  RegisterEngineTypes();
  RegisterGraphicsTypes();
  RegisterPhysicsTypes();
}

// A unit sphere of 224 x 224 quads: 2 * 224 * 224 = 100,352 triangles.
struct Sphere {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

Sphere MakeSphere() {
  constexpr int kRings = 224, kSegments = 224;
  Sphere sphere;
  for (int r = 0; r <= kRings; ++r) {
    float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(kRings);
    for (int s = 0; s <= kSegments; ++s) {
      float azimuth = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(kSegments);
      sphere.vertices.push_back(
          {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)});
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      int a = r * (kSegments + 1) + s, b = a + 1, c = a + kSegments + 1, d = c + 1;
      sphere.triangles.insert(sphere.triangles.end(), {a, b, d, a, d, c});
    }
  }
  return sphere;
}

std::vector<TriangleBvh::Triangle> SphereTriangles() {
  const Sphere sphere = MakeSphere();
  std::vector<TriangleBvh::Triangle> triangles;
  for (std::size_t i = 0; i < sphere.triangles.size(); i += 3) {
    triangles.push_back({sphere.vertices[sphere.triangles[i]], sphere.vertices[sphere.triangles[i + 1]],
                         sphere.vertices[sphere.triangles[i + 2]], static_cast<int>(i / 3)});
  }
  return triangles;
}

Mesh* MakeSphereMesh() {
  Sphere sphere = MakeSphere();
  Mesh* mesh = Mesh::Create();
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetVertices(sphere.vertices);
  mesh->SetTriangles(sphere.triangles);
  return mesh;
}

// Rays from a shell around the sphere toward points in a box a little larger than it: about half hit.
std::vector<Ray> MakeRays() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::vector<Ray> rays;
  for (int i = 0; i < 4096; ++i) {
    Vector3 origin = Vector3{unit(random), unit(random), unit(random)}.Normalized() * 3.0f;
    Vector3 target = Vector3{unit(random), unit(random), unit(random)} * 1.4f;
    rays.emplace_back(origin, target - origin);
  }
  return rays;
}

void BM_RaycastLargeMeshCollider(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterPhysicsBenchTypes);
  auto* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  collider->SetSharedMesh(MakeSphereMesh());
  const std::vector<Ray> rays = MakeRays();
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

// The hierarchy alone, without the query's pass over colliders and the hit's world-space details.
void BM_RaycastLargeTriangleHierarchy(benchmark::State& state) {
  const TriangleBvh bvh(SphereTriangles());
  const std::vector<Ray> rays = MakeRays();
  std::size_t next = 0;
  std::int64_t hits = 0;
  TriangleBvh::Hit hit;
  for (auto _ : state) {
    const Ray& ray = rays[next];
    hits += bvh.Raycast(ray.Origin(), ray.Direction(), std::numeric_limits<float>::infinity(), false, hit) ? 1 : 0;
    next = (next + 1) % rays.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hit_fraction"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastLargeTriangleHierarchy);

// A collider over the sphere whose tree is built again on every Build: reading the mesh and the first cast after
// it. The engine must be running.
struct RebuiltCollider {
  Mesh* mesh = MakeSphereMesh();
  MeshCollider* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  Ray ray = MakeRays().front();
  RaycastHit hit;
  std::vector<Vector3> vertices = mesh->VertexData();

  void Change() { mesh->SetVertices(vertices); }  // a whole change: an unchanged mesh keeps its tree
  void Build() {
    collider->SetSharedMesh(mesh);
    benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
  }
};

void BM_BuildLargeMeshColliderHierarchy(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterPhysicsBenchTypes);
  RebuiltCollider rebuilt;
  for (auto _ : state) {
    state.PauseTiming();
    rebuilt.Change();
    state.ResumeTiming();
    rebuilt.Build();
  }
  state.counters["triangles"] = static_cast<double>(rebuilt.mesh->IndexData(0).size() / 3);
}
BENCHMARK(BM_BuildLargeMeshColliderHierarchy)->Unit(benchmark::kMillisecond);

// What a committed drag frame costs the collider: the disable and enable that make it read the mesh again, with no
// cast before the next read.
void BM_RereadLargeMeshCollider(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterPhysicsBenchTypes);
  auto* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  Mesh* mesh = MakeSphereMesh();
  collider->SetSharedMesh(mesh);
  const std::vector<Vector3> vertices = mesh->VertexData();
  for (auto _ : state) {
    state.PauseTiming();
    mesh->SetVertices(vertices);  // a whole change, as an editor's whole commit makes
    state.ResumeTiming();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
  }
}
BENCHMARK(BM_RereadLargeMeshCollider)->Unit(benchmark::kMillisecond);

// A drag frame of the incremental commit: 1,000 vertices spread over the mesh rewritten in part, the re-read and a
// cast, which refits the tree over their triangles (bar: a small part of a 16 ms frame).
void BM_RefitAfterARewriteOf1000Vertices(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterPhysicsBenchTypes);
  auto* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  Mesh* mesh = MakeSphereMesh();
  collider->SetSharedMesh(mesh);
  const Ray ray = MakeRays().front();
  RaycastHit hit;
  Physics::Raycast(ray, hit);  // the tree is built
  std::vector<Vector3> vertices = mesh->VertexData();
  std::vector<int> moved;
  for (std::size_t v = 0; v < vertices.size(); v += vertices.size() / 1000) moved.push_back(static_cast<int>(v));
  VertexUpdate update;
  update.positions = &vertices;
  float step = 0.001f;
  for (auto _ : state) {
    state.PauseTiming();
    for (int v : moved) vertices[static_cast<std::size_t>(v)] *= 1.0f + step;
    step = -step;
    mesh->UpdateVertices(moved, update);
    state.ResumeTiming();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
  }
}
BENCHMARK(BM_RefitAfterARewriteOf1000Vertices)->Unit(benchmark::kMillisecond);

// ---- The yardstick ----

// One Embree device and scene over the sphere, on one thread like the collider's build.
class EmbreeSphere {
 public:
  EmbreeSphere() : m_device(rtcNewDevice("threads=1")) {
    const Sphere sphere = MakeSphere();
    m_scene = rtcNewScene(m_device);
    RTCGeometry geometry = rtcNewGeometry(m_device, RTC_GEOMETRY_TYPE_TRIANGLE);
    auto* vertices = static_cast<float*>(rtcSetNewGeometryBuffer(
        geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, 3 * sizeof(float), sphere.vertices.size()));
    for (std::size_t i = 0; i < sphere.vertices.size(); ++i) {
      vertices[3 * i] = sphere.vertices[i].x;
      vertices[3 * i + 1] = sphere.vertices[i].y;
      vertices[3 * i + 2] = sphere.vertices[i].z;
    }
    auto* indices = static_cast<unsigned*>(rtcSetNewGeometryBuffer(
        geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), sphere.triangles.size() / 3));
    for (std::size_t i = 0; i < sphere.triangles.size(); ++i) indices[i] = static_cast<unsigned>(sphere.triangles[i]);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(m_scene, geometry);
    rtcReleaseGeometry(geometry);
  }
  ~EmbreeSphere() {
    rtcReleaseScene(m_scene);
    rtcReleaseDevice(m_device);
  }
  EmbreeSphere(const EmbreeSphere&) = delete;
  EmbreeSphere& operator=(const EmbreeSphere&) = delete;

  RTCScene Scene() const { return m_scene; }

 private:
  RTCDevice m_device;
  RTCScene m_scene;
};

bool EmbreeRaycast(RTCScene scene, RTCIntersectContext& context, const Ray& ray) {
  RTCRayHit query{};
  query.ray.org_x = ray.Origin().x;
  query.ray.org_y = ray.Origin().y;
  query.ray.org_z = ray.Origin().z;
  query.ray.dir_x = ray.Direction().x;
  query.ray.dir_y = ray.Direction().y;
  query.ray.dir_z = ray.Direction().z;
  query.ray.tfar = std::numeric_limits<float>::infinity();
  query.ray.mask = ~0u;
  query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
  rtcIntersect1(scene, &context, &query);
  return query.hit.geomID != RTC_INVALID_GEOMETRY_ID;
}

void BM_EmbreeRaycastLargeMesh(benchmark::State& state) {
  EmbreeSphere sphere;
  rtcCommitScene(sphere.Scene());
  const std::vector<Ray> rays = MakeRays();
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  std::size_t next = 0;
  std::int64_t hits = 0;
  for (auto _ : state) {
    hits += EmbreeRaycast(sphere.Scene(), context, rays[next]) ? 1 : 0;
    next = (next + 1) % rays.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hit_fraction"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmbreeRaycastLargeMesh);

void BM_EmbreeBuildLargeMesh(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    EmbreeSphere sphere;
    state.ResumeTiming();
    rtcCommitScene(sphere.Scene());
  }
}
BENCHMARK(BM_EmbreeBuildLargeMesh)->Unit(benchmark::kMillisecond);

// ---- Side by side: each of ours and Embree's by turns in one case, counters ours, theirs and ratio ----

// FNV-1a over every ray's hit (triangle, distance and weights as bits), the hierarchy's answers as they were when
// the tree last changed on purpose: a change of the build or the search must not move one.
constexpr std::uint64_t kExpectedHits = 2155443847464891388ull;
std::uint64_t HitChecksum(const TriangleBvh& bvh, const std::vector<Ray>& rays) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const Ray& ray : rays) {
    TriangleBvh::Hit hit{};
    const bool met = bvh.Raycast(ray.Origin(), ray.Direction(), std::numeric_limits<float>::infinity(), false, hit);
    float fields[3] = {met ? hit.distance : -1.0f, met ? hit.u : 0.0f, met ? hit.v : 0.0f};
    std::uint32_t words[4] = {static_cast<std::uint32_t>(met ? hit.id : -1)};
    std::memcpy(words + 1, fields, sizeof fields);
    for (std::uint32_t word : words) hash = (hash ^ word) * 1099511628211ull;
  }
  return hash;
}

// Ns per ray, the collider through Physics::Raycast (range 0) or the bare hierarchy (1), against rtcIntersect1.
void BM_RaycastSideBySide(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterPhysicsBenchTypes);
  auto* collider = SceneObject::Create("sphere")->AddComponent<MeshCollider>();
  collider->SetSharedMesh(MakeSphereMesh());
  const TriangleBvh bvh(SphereTriangles());
  const std::vector<Ray> rays = MakeRays();
  if (const std::uint64_t checksum = HitChecksum(bvh, rays); checksum != kExpectedHits) {
    state.SkipWithError(("the hierarchy's hits changed: checksum " + std::to_string(checksum)).c_str());
    return;
  }
  EmbreeSphere sphere;
  rtcCommitScene(sphere.Scene());
  RTCIntersectContext context;
  rtcInitIntersectContext(&context);
  const bool bare = state.range(0) != 0;
  std::int64_t ours = 0, theirs = 0;
  RaycastHit hit;
  TriangleBvh::Hit bareHit;
  const auto oursPass = [&] {
    for (const Ray& ray : rays)
      ours += (bare ? bvh.Raycast(ray.Origin(), ray.Direction(), std::numeric_limits<float>::infinity(), false, bareHit)
                    : Physics::Raycast(ray, hit))
                  ? 1
                  : 0;
  };
  const auto theirPass = [&] {
    for (const Ray& ray : rays) theirs += EmbreeRaycast(sphere.Scene(), context, ray) ? 1 : 0;
  };
  // Each side's timed pass follows an untimed one, so that it finds its tree in the caches as a run of casts does,
  // not where the other side's pass left them.
  Tavrin::Bench::RunSideBySide(
      state, [&] { return oursPass(), Tavrin::Bench::Timed(oursPass); },
      [&] { return theirPass(), Tavrin::Bench::Timed(theirPass); }, static_cast<double>(rays.size()), 1e-9);
  if (ours != theirs) state.SkipWithError("ours and Embree hit different counts of rays");
}
BENCHMARK(BM_RaycastSideBySide)->ArgName("bare")->Arg(0)->Arg(1);

// Ms per build: a whole read and the first cast against a scene commit.
void BM_BuildSideBySide(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(RegisterPhysicsBenchTypes);
  RebuiltCollider rebuilt;
  Tavrin::Bench::RunSideBySide(
      state,
      [&] {
        rebuilt.Change();
        return Tavrin::Bench::Timed([&] { rebuilt.Build(); });
      },
      [&] {
        EmbreeSphere sphere;
        return Tavrin::Bench::Timed([&] { rtcCommitScene(sphere.Scene()); });
      },
      1, 1e-3);
}
BENCHMARK(BM_BuildSideBySide)->Unit(benchmark::kMillisecond);

}  // namespace
