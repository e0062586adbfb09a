#include <benchmark/benchmark.h>
#include <malloc.h>

#include <numeric>
#include <optional>
#include <vector>

#include "platform/plykit/BevelBuildingBlocks.h"
#include "platform/plykit/ConnectOperations.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/FaceSelection.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/PolyMesh.h"
#include "platform/plykit/ShapeGenerator.h"
#include "platform/plykit/VertexOperations.h"
#include "platform/plykit/WingedEdge.h"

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

// An undo step's rebuild: the grid's arrays and new faces, shared-vertex groups numbered from the positions.
void RebuildGroupedByPosition(benchmark::State& state) {
  const PolyMesh source = GridMesh();
  PolyMesh mesh;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Vector3> positions = source.Positions();
    FaceList faces;
    for (const auto& face : source.Faces()) faces.push_back(Face::Clone(*face));
    state.ResumeTiming();
    mesh.Rebuild(std::move(positions), std::move(faces));
  }
}
BENCHMARK(RebuildGroupedByPosition)->Unit(benchmark::kMillisecond);

// The bytes malloc hands out now (operator new takes its blocks there).
double HeldBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// What an editable mesh holds per face and per corner (a vertex of a face's outline), refreshed as a component
// keeps it: a 100k-quad grid of four own vertices per quad (range 0) and 200k triangles of three own vertices each
// and no shared vertices (range 1, as an import of separate triangles leaves them). The face records alone
// ("faces_B_per_face") and the whole mesh ("B_per_face", "B_per_corner") once rebuilt and refreshed.
void MeshMemory(benchmark::State& state) {
  const bool triangles = state.range(0) == 1;
  const int faceCount = triangles ? 200000 : kSide * kSide;
  const int corners = triangles ? 3 : 4;
  double faceBytes = 0;
  double meshBytes = 0;
  for (auto _ : state) {
    const double before = HeldBytes();
    std::vector<Vector3> positions;
    FaceList faces;
    positions.reserve(static_cast<std::size_t>(faceCount) * corners);
    faces.reserve(static_cast<std::size_t>(faceCount));
    const double emptyLists = HeldBytes();
    for (int f = 0; f < faceCount; ++f) {
      const int base = f * corners;
      const auto x = static_cast<float>(f % 1000);
      const auto y = static_cast<float>(f / 1000);
      positions.insert(positions.end(), {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}});
      if (triangles) {
        faces.push_back(Face::CreateDefault({base, base + 1, base + 2}));
      } else {
        positions.emplace_back(x + 1, y, 0);
        faces.push_back(Face::CreateDefault({base, base + 1, base + 2, base + 2, base + 3, base}));
      }
    }
    faceBytes = HeldBytes() - emptyLists;
    PolyMesh mesh;
    if (triangles) {
      std::vector<int> own(positions.size());
      std::iota(own.begin(), own.end(), 0);
      mesh.RebuildWithLookup(std::move(positions), std::move(faces), std::move(own));
    } else {
      mesh.Rebuild(std::move(positions), std::move(faces));
    }
    mesh.Refresh(Plykit::RefreshMask::All);
    meshBytes = HeldBytes() - before;
  }
  state.counters["faces_B_per_face"] = faceBytes / faceCount;
  state.counters["B_per_face"] = meshBytes / faceCount;
  state.counters["B_per_corner"] = meshBytes / (static_cast<double>(faceCount) * corners);
}
BENCHMARK(MeshMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Growing a selection ring by ring from a corner of a 100 x 100 grid until it holds every face: about 200 growths.
void FloodFromACorner(benchmark::State& state) {
  const PolyMesh mesh = GridMesh(100);
  for (auto _ : state) benchmark::DoNotOptimize(Plykit::FloodFaces(mesh, {mesh.Faces().front()}));
}
BENCHMARK(FloodFromACorner)->Unit(benchmark::kMillisecond);

// The first 100 x 100 block of a grid `side` quads wide.
FaceList Block(const PolyMesh& mesh, int side) {
  FaceList block;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) block.push_back(mesh.Faces()[y * side + x]);
  return block;
}

// The block's distinct vertices.
std::vector<int> BlockVertices(const FaceList& block) {
  std::vector<int> vertices;
  for (const auto& face : block)
    vertices.insert(vertices.end(), face->DistinctIndexes().begin(), face->DistinctIndexes().end());
  return vertices;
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
  std::vector<int> vertices = BlockVertices(Block(mesh, side));
  for (auto _ : state) {
    Plykit::SplitVertices(mesh, vertices);
    benchmark::DoNotOptimize(Plykit::WeldVertices(mesh, vertices, 0.0001f));
  }
}
BENCHMARK(SplitAndWeldBlock)->Arg(100)->Arg(316)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

// A copy with room for `extra` more vertices and faces and a warm face index, as a mesh that has lived through
// edits has: otherwise the first growth of each vector, or the first face look-up, costs the whole mesh.
PolyMesh LivedIn(const PolyMesh& source, int extra) {
  PolyMesh mesh = source.Copy();
  int first = mesh.AppendVertices(std::vector<Plykit::Vertex>(extra), {});
  std::vector<int> added(extra);
  std::iota(added.begin(), added.end(), first);
  mesh.RemoveVertices(added);
  std::vector<const Face*> placeholders;
  for (int k = 0; k < extra; ++k) {
    auto face = std::make_shared<Face>();
    placeholders.push_back(face.get());
    mesh.AppendFace(std::move(face));
  }
  mesh.RemoveFaces(placeholders);
  benchmark::DoNotOptimize(mesh.IndexOf(*mesh.Faces().front()));
  return mesh;
}

// Edits with no cheap undo run on a fresh lived-in copy each time; only the edit is timed. `refreshed`: the copy
// refreshed whole first, as the editor leaves a mesh it draws after each edit.
template <typename Edit>
void OnFreshCopies(benchmark::State& state, Edit edit, bool refreshed = false) {
  int side = static_cast<int>(state.range(0));
  PolyMesh source = GridMesh(side);
  std::optional<PolyMesh> mesh;
  for (auto _ : state) {
    state.PauseTiming();
    mesh.reset();
    mesh.emplace(LivedIn(source, 200000));
    if (refreshed) mesh->Refresh();
    FaceList block = Block(*mesh, side);
    state.ResumeTiming();
    edit(*mesh, block);
  }
}

// Cutting every quad of the block across, between its left and right edges.
void ConnectBlock(benchmark::State& state) {
  OnFreshCopies(state, [](PolyMesh& mesh, const FaceList& block) {
    std::vector<Plykit::Edge> edges;
    for (const auto& face : block) edges.insert(edges.end(), {face->Edges()[0], face->Edges()[2]});
    std::optional<FaceList> faces;
    std::optional<std::vector<Plykit::Edge>> connecting;
    benchmark::DoNotOptimize(Plykit::ConnectEdges(mesh, edges, true, true, std::nullopt, faces, connecting));
  }, true);
}
BENCHMARK(ConnectBlock)->Arg(100)->Arg(316)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

void DeleteBlock(benchmark::State& state) {
  OnFreshCopies(state, [](PolyMesh& mesh, const FaceList& block) {
    benchmark::DoNotOptimize(Plykit::DeleteFaces(mesh, block));
  });
}
BENCHMARK(DeleteBlock)->Arg(100)->Arg(316)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The delete with the editor's next look-up of a face, which pays for any face index the delete let go.
void DeleteBlockAndLookUp(benchmark::State& state) {
  OnFreshCopies(state, [](PolyMesh& mesh, const FaceList& block) {
    benchmark::DoNotOptimize(Plykit::DeleteFaces(mesh, block));
    if (mesh.FaceCount() > 0) benchmark::DoNotOptimize(mesh.IndexOf(*mesh.Faces().back()));
  });
}
BENCHMARK(DeleteBlockAndLookUp)->Arg(100)->Arg(316)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The building blocks of an edge bevel over every edge inside the block: both sides slid, a bridging quad
// between them, the slid records written back.
void BevelBlock(benchmark::State& state) {
  OnFreshCopies(state, [](PolyMesh& mesh, const FaceList& block) {
    Plykit::WorkingVertices working(mesh);
    Plykit::WingedEdgeList wings = Plykit::GetWingedEdges(mesh, block);
    std::vector<Plykit::FaceRebuild> bridges;
    for (Plykit::WingedEdge* wing : wings) {
      if (!wing->opposite || wing->face > wing->opposite->face) continue;
      Plykit::SlideEdge(working, *wing, 0.1f);
      Plykit::SlideEdge(working, *wing->opposite, 0.1f);
      bridges.push_back(Plykit::BridgeFace(working, *wing).quad);
    }
    working.WriteTo(mesh);
    Plykit::ApplyFaceRebuilds(mesh, bridges);
  });
}
BENCHMARK(BevelBlock)->Arg(100)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

// Moving the block there and back.
void MoveBlock(benchmark::State& state) {
  int side = static_cast<int>(state.range(0));
  PolyMesh mesh = GridMesh(side);
  std::vector<int> vertices = BlockVertices(Block(mesh, side));
  for (auto _ : state) {
    Plykit::TranslateVertices(mesh, vertices, Vector3(0, 0, 1));
    Plykit::TranslateVertices(mesh, vertices, Vector3(0, 0, -1));
  }
}
BENCHMARK(MoveBlock)->Arg(100)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

// A handle drag's refresh on a smooth torus of 400 x 250 quads (100,000 faces): 1,000 faces spread over it move
// with their shared corners each frame, and the refresh redoes what they reach (their neighbours' normals and
// tangents); it should cost in proportion to the moved faces, not the mesh.
void RefreshAfterMovingScatteredFaces(benchmark::State& state) {
  PolyMesh mesh = Plykit::ShapeGenerator::Torus(Plykit::PivotLocation::Center, 400, 250, 1.5f, 0.5f);
  mesh.Refresh();
  FaceList faces;
  for (int f = 0; f < 1000; ++f) faces.push_back(mesh.Faces()[static_cast<std::size_t>(f) * 97]);
  const std::vector<int> vertices = Plykit::Coincident(mesh, faces);
  for (auto _ : state) {
    Plykit::TranslateVertices(mesh, vertices, Vector3(0, 0.001f, 0));
    mesh.Refresh();
  }
}
BENCHMARK(RefreshAfterMovingScatteredFaces)->Unit(benchmark::kMillisecond);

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
