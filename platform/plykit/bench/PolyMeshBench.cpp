#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/VertexOperations.h"

namespace {

using Plykit::Face;
using Plykit::FaceList;
using Plykit::PolyMesh;
using VornEngine::Vector3;

constexpr int kSide = 316;  // about 100,000 quads

// A grid of `side` x `side` quads with four own vertices each, half in smoothing group 1, all automatic; `jitter` moves each
// corner copy by under 0.00005 and leaves every vertex ungrouped.
PolyMesh GridMesh(int side = kSide, bool jitter = false) {
  std::vector<Vector3> positions;
  FaceList faces;
  positions.reserve(4 * side * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int base = static_cast<int>(positions.size());
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      Vector3 corners[4] = {{fx, fy, 0}, {fx, fy + 1, 0}, {fx + 1, fy + 1, 0}, {fx + 1, fy, 0}};
      for (int k = 0; k < 4; ++k) {
        Vector3 p = corners[k];
        if (jitter) p.x += static_cast<float>((base + k) % 7) * 0.000007f;
        positions.push_back(p);
      }
      auto face = Face::CreateDefault({base, base + 1, base + 2, base + 2, base + 3, base});
      face->SetSmoothingGroup((x + y) % 2);
      faces.push_back(face);
    }
  PolyMesh mesh;
  if (jitter) {
    std::vector<std::vector<int>> own(positions.size());
    for (size_t i = 0; i < own.size(); ++i) own[i] = {static_cast<int>(i)};
    mesh.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(own));
  } else {
    mesh.Rebuild(std::move(positions), std::move(faces));
  }
  return mesh;
}

void RefreshAllAndCompile(benchmark::State& state) {
  PolyMesh mesh = GridMesh();
  for (auto _ : state) {
    mesh.Refresh(Plykit::RefreshMask::All);
    benchmark::DoNotOptimize(mesh.Compile());
  }
}
BENCHMARK(RefreshAllAndCompile)->Unit(benchmark::kMillisecond);

// The first 100 x 100 block of a grid `side` quads wide.
FaceList Block(const PolyMesh& mesh, int side) {
  FaceList block;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) block.push_back(mesh.Faces()[y * side + x]);
  return block;
}

// Operations on a fixed block should cost the same in a 10k-, 100k- and 1M-quad mesh. One mesh lives through the
// run, as in the editor, so its channels have grown once (by one untimed extrusion: the first growth of a vector
// copies it whole); each extrusion is undone outside the timing and the face index is warmed again there, so only
// the extrusion is measured.
void ExtrudeBlock(benchmark::State& state) {
  int side = static_cast<int>(state.range(0));
  PolyMesh mesh = GridMesh(side);
  FaceList block = Block(mesh, side);
  auto extrudeAndUndo = [&](bool timed) {
    FaceList sides = Plykit::ExtrudeFaces(mesh, block, Plykit::ExtrudeMethod::GroupsAlongFaceNormals, 0.1f);
    if (timed) state.PauseTiming();
    Plykit::DeleteFaces(mesh, sides);
    benchmark::DoNotOptimize(mesh.IndexOf(*block.front()));
    if (timed) state.ResumeTiming();
  };
  extrudeAndUndo(false);
  for (auto _ : state) extrudeAndUndo(true);
}
BENCHMARK(ExtrudeBlock)->Arg(100)->Arg(316)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

// Splitting the block's vertices from their neighbours and welding them back: two regroupings of 40,000 vertices.
void SplitAndWeldBlock(benchmark::State& state) {
  int side = static_cast<int>(state.range(0));
  PolyMesh mesh = GridMesh(side);
  std::vector<int> vertices;
  for (const auto& face : Block(mesh, side))
    vertices.insert(vertices.end(), face->DistinctIndexes().begin(), face->DistinctIndexes().end());
  for (auto _ : state) {
    Plykit::SplitVertices(mesh, vertices);
    benchmark::DoNotOptimize(Plykit::WeldVertices(mesh, vertices, 0.0001f));
  }
}
BENCHMARK(SplitAndWeldBlock)->Arg(100)->Arg(316)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

void WeldAndRemoveDegenerates(benchmark::State& state) {
  PolyMesh source = GridMesh(kSide, true);
  std::vector<int> indexes;
  for (const auto& face : source.Faces()) indexes.insert(indexes.end(), face->Indexes().begin(), face->Indexes().end());
  std::optional<PolyMesh> mesh;
  for (auto _ : state) {
    state.PauseTiming();
    mesh.reset();
    mesh.emplace(source.Copy());
    state.ResumeTiming();
    benchmark::DoNotOptimize(Plykit::WeldVertices(*mesh, indexes, 0.0001f));
    std::vector<int> removed;
    benchmark::DoNotOptimize(Plykit::RemoveDegenerateTriangles(*mesh, removed));
  }
}
BENCHMARK(WeldAndRemoveDegenerates)->Unit(benchmark::kMillisecond);

void TriangulateAll(benchmark::State& state) {
  PolyMesh source = GridMesh();
  std::optional<PolyMesh> mesh;
  for (auto _ : state) {
    state.PauseTiming();
    mesh.reset();
    mesh.emplace(source.Copy());
    state.ResumeTiming();
    benchmark::DoNotOptimize(Plykit::Triangulate(*mesh, mesh->Faces()));
  }
}
BENCHMARK(TriangulateAll)->Unit(benchmark::kMillisecond);

}  // namespace
