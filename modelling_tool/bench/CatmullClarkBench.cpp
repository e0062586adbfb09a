// One Catmull-Clark level of a 100,000-quad torus (500 x 200, no boundary; per-corner UVs with one seam each way),
// single-threaded: ours from the engine mesh (load, adjacency, level) against the anchor library's CPU refinement
// from a topology descriptor (refiner, uniform level 1, primvar interpolation). Both first refine the same positions
// (as sorted sets, within 1e-4), so the two time equal work. Ours is also checked bit for bit against a checksum of
// the level as it was when it was last changed on purpose: a speed-up must not move a single bit.

#include <benchmark/benchmark.h>

#include <opensubdiv/far/primvarRefiner.h>
#include <opensubdiv/far/topologyDescriptor.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "modelling_tool/CatmullClark.h"
#include "modelling_tool/MeshX.h"
#include "modelling_tool/RegisterModellingToolTypes.h"
#include "modelling_tool/bench/BenchTorus.h"
#include "platform/graphics/Mesh.h"
#include "testing/bench_support/BenchEngine.h"
#include "testing/bench_support/SideBySide.h"

namespace {

using Arbelt::DeDudaziv::Wenvik::CatmullClark;
using Arbelt::DeDudaziv::Wenvik::FaceCorners;
using Arbelt::DeDudaziv::Wenvik::MeshX;
using Arbelt::DeDudaziv::Wenvik::Submesh;
using Tavrin::Bench::MakeEngineMesh;
using Tavrin::Bench::MakeTorus;
using Tavrin::Bench::Torus;
using VornEngine::Vector2;
using VornEngine::Vector3;
namespace Far = OpenSubdiv::Far;
namespace Sdc = OpenSubdiv::Sdc;

struct Point {
  float x = 0, y = 0, z = 0;
  void Clear() { x = y = z = 0; }
  void AddWithWeight(const Point& p, float w) {
    x += p.x * w;
    y += p.y * w;
    z += p.z * w;
  }
};

struct UV {
  float u = 0, v = 0;
  void Clear() { u = v = 0; }
  void AddWithWeight(const UV& p, float w) {
    u += p.u * w;
    v += p.v * w;
  }
};

// The anchor's level 1: refined positions, and refined UVs when asked.
std::vector<Point> AnchorLevel(const Torus& torus, bool withUVs) {
  Far::TopologyDescriptor descriptor;
  descriptor.numVertices = static_cast<int>(torus.positions.size());
  descriptor.numFaces = static_cast<int>(torus.corners.size() / 4);
  const std::vector<int> perFace(descriptor.numFaces, 4);
  descriptor.numVertsPerFace = perFace.data();
  descriptor.vertIndicesPerFace = torus.corners.data();
  Far::TopologyDescriptor::FVarChannel channel;
  channel.numValues = static_cast<int>(torus.uvs.size());
  channel.valueIndices = torus.uvCorners.data();
  if (withUVs) {
    descriptor.numFVarChannels = 1;
    descriptor.fvarChannels = &channel;
  }
  Sdc::Options options;
  options.SetVtxBoundaryInterpolation(Sdc::Options::VTX_BOUNDARY_EDGE_ONLY);
  options.SetFVarLinearInterpolation(Sdc::Options::FVAR_LINEAR_ALL);
  std::unique_ptr<Far::TopologyRefiner> refiner(Far::TopologyRefinerFactory<Far::TopologyDescriptor>::Create(
      descriptor, Far::TopologyRefinerFactory<Far::TopologyDescriptor>::Options(Sdc::SCHEME_CATMARK, options)));
  refiner->RefineUniform(Far::TopologyRefiner::UniformOptions(1));
  Far::PrimvarRefiner primvar(*refiner);
  std::vector<Point> coarse(torus.positions.size());
  for (std::size_t p = 0; p < coarse.size(); ++p)
    coarse[p] = {torus.positions[p].x, torus.positions[p].y, torus.positions[p].z};
  std::vector<Point> fine(refiner->GetLevel(1).GetNumVertices());
  Point* source = coarse.data();
  Point* target = fine.data();
  primvar.Interpolate(1, source, target);
  if (withUVs) {
    std::vector<UV> coarseUVs(torus.uvs.size());
    for (std::size_t i = 0; i < coarseUVs.size(); ++i) coarseUVs[i] = {torus.uvs[i].x, torus.uvs[i].y};
    std::vector<UV> fineUVs(refiner->GetLevel(1).GetNumFVarValues(0));
    UV* uvSource = coarseUVs.data();
    UV* uvTarget = fineUVs.data();
    primvar.InterpolateFaceVarying(1, uvSource, uvTarget, 0);
    benchmark::DoNotOptimize(fineUVs.data());
  }
  return fine;
}

MeshX OurLevel(const VornEngine::Mesh& mesh) {
  MeshX loaded(mesh);
  return CatmullClark::Subdivide(loaded, {});
}

// FNV-1a over every channel, index and face of the level, as bits.
std::uint64_t Checksum(const MeshX& mesh) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < bytes; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  };
  const auto addAll = [&add](const auto& values) {
    add(values.data(), values.size() * sizeof(values[0]));
    const std::size_t count = values.size();
    add(&count, sizeof count);
  };
  addAll(mesh.positions);
  addAll(mesh.posIndices);
  addAll(mesh.normals);
  addAll(mesh.tangents);
  addAll(mesh.uvs0);
  for (const Submesh& submesh : mesh.submeshes)
    for (const FaceCorners& face : submesh.faces) add(face.data(), face.size() * sizeof(int));
  return hash;
}

// The level's checksum, positions only and with UVs.
constexpr std::uint64_t kExpectedChecksum[] = {9373030476535258984ull, 1725255967944106856ull};

using Points = std::vector<std::array<float, 3>>;

// The largest distance from a point of `from` to its nearest point of `to`, searched in cells of 1e-3 around it.
float FarthestNearest(const Points& from, const Points& to) {
  const auto cell = [](const std::array<float, 3>& p, int dx, int dy, int dz) {
    return ((static_cast<std::int64_t>(std::floor(p[0] * 1000)) + dx) * 73856093) ^
           ((static_cast<std::int64_t>(std::floor(p[1] * 1000)) + dy) * 19349663) ^
           ((static_cast<std::int64_t>(std::floor(p[2] * 1000)) + dz) * 83492791);
  };
  std::unordered_multimap<std::int64_t, int> cells;
  for (int i = 0; i < static_cast<int>(to.size()); ++i) cells.emplace(cell(to[i], 0, 0, 0), i);
  float farthest = 0;
  for (const auto& p : from) {
    float nearest = INFINITY;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dz = -1; dz <= 1; ++dz) {
          const auto [first, last] = cells.equal_range(cell(p, dx, dy, dz));
          for (auto it = first; it != last; ++it) {
            const auto& q = to[it->second];
            nearest = std::min(nearest, std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])}));
          }
        }
    farthest = std::max(farthest, nearest);
  }
  return farthest;
}

// How far the two refinements' position sets are apart (each point to the other set's nearest, both ways);
// infinite when their counts differ.
float Difference(const Torus& torus, const VornEngine::Mesh& mesh) {
  Points ours, anchor;
  for (const Vector3& p : OurLevel(mesh).positions) ours.push_back({p.x, p.y, p.z});
  for (const Point& p : AnchorLevel(torus, false)) anchor.push_back({p.x, p.y, p.z});
  if (ours.size() != anchor.size()) return INFINITY;
  return std::max(FarthestNearest(ours, anchor), FarthestNearest(anchor, ours));
}

// Both checks before any timing; false, and the benchmark skipped with the reason, when either fails.
bool CheckedLevel(benchmark::State& state, const Torus& torus, const VornEngine::Mesh& mesh) {
  const float difference = Difference(torus, mesh);
  if (!(difference <= 1e-4f)) {
    state.SkipWithError(("ours and the anchor refine to different positions: " + std::to_string(difference)).c_str());
    return false;
  }
  if (const std::uint64_t checksum = Checksum(OurLevel(mesh)); checksum != kExpectedChecksum[state.range(0)]) {
    state.SkipWithError(("the level changed: checksum " + std::to_string(checksum)).c_str());
    return false;
  }
  state.counters["max_difference"] = difference;
  return true;
}

void BM_CatmullClarkOurs(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::DeDudaziv::RegisterModellingToolTypes);
  const Torus torus = MakeTorus();
  VornEngine::Mesh* mesh = MakeEngineMesh(torus, state.range(0) != 0);
  if (!CheckedLevel(state, torus, *mesh)) return;
  for (auto _ : state) {
    MeshX out = OurLevel(*mesh);
    benchmark::DoNotOptimize(out.positions.data());
  }
}
BENCHMARK(BM_CatmullClarkOurs)->Arg(0)->Arg(1)->ArgName("uvs")->Unit(benchmark::kMillisecond);

void BM_CatmullClarkAnchor(benchmark::State& state) {
  const Torus torus = MakeTorus();
  for (auto _ : state) {
    std::vector<Point> fine = AnchorLevel(torus, state.range(0) != 0);
    benchmark::DoNotOptimize(fine.data());
  }
}
BENCHMARK(BM_CatmullClarkAnchor)->Arg(0)->Arg(1)->ArgName("uvs")->Unit(benchmark::kMillisecond);

// Both by turns in one case: counters ours, theirs (ms) and ratio.
void BM_CatmullClarkSideBySide(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::DeDudaziv::RegisterModellingToolTypes);
  const Torus torus = MakeTorus();
  const bool withUVs = state.range(0) != 0;
  VornEngine::Mesh* mesh = MakeEngineMesh(torus, withUVs);
  if (!CheckedLevel(state, torus, *mesh)) return;
  Tavrin::Bench::RunSideBySide(
      state,
      [&] {
        return Tavrin::Bench::Timed([&] { benchmark::DoNotOptimize(OurLevel(*mesh).positions.data()); });
      },
      [&] {
        return Tavrin::Bench::Timed([&] { benchmark::DoNotOptimize(AnchorLevel(torus, withUVs).data()); });
      },
      1, 1e-3);
}
BENCHMARK(BM_CatmullClarkSideBySide)->Arg(0)->Arg(1)->ArgName("uvs")->Unit(benchmark::kMillisecond);

}  // namespace
