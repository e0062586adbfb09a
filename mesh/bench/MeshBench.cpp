// One tap or drag frame and one command over a grid of 100,000 quads with four own vertices each, seen whole by a
// 1280 x 720 camera: the picks of the element editors (the colour-id rectangle pick on the offscreen GL context),
// one drag frame's rebuild, the undo snapshot round trip, the wire overlay's line mesh and the OBJ text of the grid;
// and the smart unwrap of a 10,000-face sphere, frame by frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mesh/ModelCustom.h"
#include "mesh/ObjExporterCustom.h"
#include "mesh/PKUtility.h"
#include "mesh/RegisterMeshTypes.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/GlDevice.h"
#include "platform/graphics/GraphicsDevices.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/Face.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeObjects.h"
#include "platform/plykit/VertexOperations.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::PKMesh;
using Arbelt::PlykitIntegration::PKUtility;
using VornEngine::Vector3;

// 400 by 250 makes 100,000 quads and, with four own vertices each, 400,000 vertices.
// BM_DragFrameRebuild picks its vertex indexes to fit this count.
constexpr int kColumns = 400;
constexpr int kRows = 250;

// An editable, collidable object over the faces' own corners, grouped by position.
PKMesh* EditableObject(std::vector<Vector3> positions, Plykit::FaceList faces, const std::string& name) {
  Plykit::PolyMesh poly;
  // Has to come before the Rebuild call, which moves positions away. The groups tie together
  // corners that lie on the same spot but belong to different faces.
  auto groups = Plykit::GroupByPosition(positions);
  poly.Rebuild(std::move(positions), std::move(faces), std::nullopt, std::move(groups));
  Plykit::PolyMeshComponent* package = Plykit::CreateMeshObject(std::move(poly), name);
  PKMesh* mesh = package->SceneObject()->AddComponent<PKMesh>();
  mesh->SceneObject()->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(mesh->Mesh());
  return mesh;
}

// The scene the grid benchmarks share. Each builds its own before its timing loop, so the set-up
// is not measured and no edits carry over from one benchmark to another.
struct GridScene {
  GridScene() : engine(Arbelt::PlykitIntegration::RegisterMeshTypes) {
    VornEngine::Screen::SetSimulated(1280, 720, 96);
    std::vector<Vector3> positions;
    Plykit::FaceList faces;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        const int first = static_cast<int>(positions.size());
        // Centres the grid on the origin: x starts at -200 and the last column ends at 200, y runs
        // from -125 to 125.
        const float x = static_cast<float>(c) - kColumns / 2, y = static_cast<float>(r) - kRows / 2;
        // Corners go lower left, upper left, upper right, lower right. No corner is shared with
        // the neighbouring quad, so the quad in row r and column c starts at vertex 4 * (400 * r +
        // c).
        positions.insert(positions.end(), {{x, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y, 0}});
        faces.push_back(Plykit::Face::CreateDefault(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
      }
    mesh = EditableObject(std::move(positions), std::move(faces), "Grid");
    camera = VornEngine::SceneObject::Create("Camera")->AddComponent<VornEngine::Camera>();
    camera->Transform()->SetPosition({0, 0, -300});
  }

  // The half pixel matters: the grid's centre is a corner where four quads meet and lies on the
  // camera's axis, so the exact middle of the view would hit that corner. At 1280 by 720 this
  // gives (640.5, 360.5), just inside one quad.
  Vector3 Centre() const { return {camera->PixelWidth() / 2.0f + 0.5f, camera->PixelHeight() / 2.0f + 0.5f, 0}; }
  // The middle quarter of the view, as a top-left-origin interface rectangle.
  VornEngine::Rect Quarter() const {
    // Half the width and half the height, so a quarter of the area: 320, 180, 640, 360 for a 1280
    // by 720 view.
    const float width = static_cast<float>(camera->PixelWidth()), height = static_cast<float>(camera->PixelHeight());
    return {width / 4, height / 4, width / 2, height / 2};
  }
  VornEngine::Rect View() const {
    return {0, 0, static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
  }

  // Declared first, so it is constructed before the constructor body creates any scene object. The
  // two pointers below do not own what they point to.
  Tavrin::Testing::BenchEngine engine;
  PKMesh* mesh = nullptr;
  VornEngine::Camera* camera = nullptr;
};

// Times both stages of a tap: the objects found under the pointer become the candidates for the
// face pick, and building that list is part of the measured time.
void BM_TapPickObjectsThenFace(benchmark::State& state) {
  GridScene scene;
  for (auto _ : state) {
    const Vector3 pointer = scene.Centre();
    std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects;
    for (auto* object : PKUtility::PickObjects(*scene.camera, {pointer.x, pointer.y}, false))
      objects.emplace_back(object);
    benchmark::DoNotOptimize(PKUtility::PickFace(*scene.camera, pointer, objects, false));
  }
}
BENCHMARK(BM_TapPickObjectsThenFace)->Unit(benchmark::kMillisecond);

void BM_TapPickEdge(benchmark::State& state) {
  GridScene scene;
  // Made once outside the loop, so only the pick itself is timed; the vertex benchmark below does
  // the same.
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects{scene.mesh->SceneObject()};
  for (auto _ : state)
    benchmark::DoNotOptimize(PKUtility::PickEdge(*scene.camera, scene.Centre(), 80, objects, true));
}
BENCHMARK(BM_TapPickEdge)->Unit(benchmark::kMillisecond);

void BM_TapPickVertex(benchmark::State& state) {
  GridScene scene;
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects{scene.mesh->SceneObject()};
  Plykit::SceneSelection selection;
  for (auto _ : state)
    benchmark::DoNotOptimize(PKUtility::PickVertex(*scene.camera, scene.Centre(), 80, objects, true, selection));
}
BENCHMARK(BM_TapPickVertex)->Unit(benchmark::kMillisecond);

// The faces picked in the middle quarter of the view, the count kept as a counter. Growing, the rectangle is a
// pixel wider each pick over 16 picks, as in a box drag, so no pick draws the same triangles as the last.
void BoxPickFaces(benchmark::State& state, GridScene& scene, bool depthTest, bool growing = false) {
  const std::vector<VornEngine::Ref<VornEngine::SceneObject>> objects{scene.mesh->SceneObject()};
  std::size_t picked = 0;
  int pick = 0;
  for (auto _ : state) {
    VornEngine::Rect rect = scene.Quarter();
    // The width runs from 640 to 655 and then starts again at 640, so two picks in a row always
    // differ.
    if (growing) rect.width += static_cast<float>(pick++ % 16);
    const auto faces = PKUtility::PickFaces(*scene.camera, rect, scene.View(), objects, depthTest);
    // Only the first entry is counted, which is enough for a scene with one mesh. An empty result
    // must be caught first, since begin() could not be dereferenced.
    picked = faces.empty() ? 0 : faces.begin()->second.size();
  }
  // Holds the count of the last pick only. In a growing run that depends on which of the 16 widths
  // came last, so it can vary with the number of iterations.
  state.counters["faces"] = static_cast<double>(picked);
}

void BM_BoxPickFacesWithoutDepthTest(benchmark::State& state) {
  GridScene scene;
  BoxPickFaces(state, scene, false);
}
BENCHMARK(BM_BoxPickFacesWithoutDepthTest)->Unit(benchmark::kMillisecond);

// Render, read-back and decode on the offscreen GL context (llvmpipe on the CI machine).
void BM_BoxPickFacesWithDepthTestOnGl(benchmark::State& state) {
  GridScene scene;
  // Needs the scene's engine, so it follows the scene, and it stays outside the loop to keep the
  // creation of the context out of the timing.
  VornEngine::GraphicsDevices::Install(scene.engine.Engine(), VornEngine::GlDevice::Offscreen());
  BoxPickFaces(state, scene, true);
}
BENCHMARK(BM_BoxPickFacesWithDepthTestOnGl)->Unit(benchmark::kMillisecond);

void BM_BoxPickFacesWithDepthTestOnGlGrowing(benchmark::State& state) {
  GridScene scene;
  VornEngine::GraphicsDevices::Install(scene.engine.Engine(), VornEngine::GlDevice::Offscreen());
  BoxPickFaces(state, scene, true, true);
}
BENCHMARK(BM_BoxPickFacesWithDepthTestOnGlGrowing)->Unit(benchmark::kMillisecond);

// A drag frame's rebuild: 1,000 vertices moved, the commit, the wire's positions.
void BM_DragFrameRebuild(benchmark::State& state) {
  GridScene scene;
  Plykit::PolyMeshComponent& package = *scene.mesh->PlykitMesh();
  std::vector<int> vertices;
  // Spreads the moved vertices over the whole grid instead of one corner of it. The highest index
  // is 999 * 397 = 396,603, just under the 400,000 vertices, so a smaller grid needs a smaller
  // stride.
  for (int v = 0; v < 1000; ++v) vertices.push_back(v * 397);
  VornEngine::Mesh* lines = VornEngine::Mesh::Create();
  // The full build must come first: the call in the loop passes true and rewrites only the
  // positions of a line mesh that already exists.
  scene.mesh->BuildEdgeMesh(lines, VornEngine::Color::white, false);
  for (auto _ : state) {
    // The shift adds up over the iterations, 0.01 further along z each time, so every pass commits
    // positions that differ from the last.
    Plykit::TranslateVertices(package.Mesh(), vertices, {0, 0, 0.01f});
    package.ToMesh(Plykit::Topology::Triangles);
    package.Refresh(Plykit::RefreshMask::All);
    scene.mesh->BuildEdgeMesh(lines, VornEngine::Color::white, true);
  }
}
BENCHMARK(BM_DragFrameRebuild)->Unit(benchmark::kMillisecond);

void BM_UndoStateRoundTrip(benchmark::State& state) {
  GridScene scene;
  // The mesh is given back the state it has just handed out, so every iteration starts from the
  // same content.
  for (auto _ : state) scene.mesh->SetState(*scene.mesh->GetState(true));
}
BENCHMARK(BM_UndoStateRoundTrip)->Unit(benchmark::kMillisecond);

void BM_EdgeMesh(benchmark::State& state) {
  GridScene scene;
  VornEngine::Mesh* lines = VornEngine::Mesh::Create();
  // Fills the line mesh before timing, so the run with argument 1 has lines whose positions it can
  // rewrite. Argument 0 times the full build over the same, already filled mesh.
  scene.mesh->BuildEdgeMesh(lines, VornEngine::Color::white, false);
  const bool positionsOnly = state.range(0) != 0;
  for (auto _ : state) scene.mesh->BuildEdgeMesh(lines, VornEngine::Color::white, positionsOnly);
}
BENCHMARK(BM_EdgeMesh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ObjTextOfTheGrid(benchmark::State& state) {
  GridScene scene;
  std::vector<Arbelt::PlykitIntegration::ModelCustom> models{
      Arbelt::PlykitIntegration::ModelCustom("Grid", *scene.mesh->PlykitMesh(), true)};
  for (auto _ : state) {
    // Fresh strings and textures on every pass, so the cost of growing the output from empty is
    // part of the result.
    std::string obj, mtl;
    std::vector<Arbelt::PlykitIntegration::ExportedTexture> textures;
    Arbelt::PlykitIntegration::ObjExporterCustom::Export("Grid", models, true, obj, mtl, textures);
    benchmark::DoNotOptimize(obj.data());
  }
}
BENCHMARK(BM_ObjTextOfTheGrid)->Unit(benchmark::kMillisecond);

// A latitude-longitude sphere of 100 x 98 quads and two fans of 100 triangles at the poles: 10,000 faces.
void BM_SmartUnwrapOfA10000FaceSphere(benchmark::State& state) {
  Tavrin::Testing::BenchEngine engine(Arbelt::PlykitIntegration::RegisterMeshTypes);
  constexpr int kSegments = 100, kRings = 100;
  // Ring 0 is the pole at y = 1 and ring 100 the one at y = -1. Segment 100 comes round to the
  // angle of segment 0, which lets the last column ask for s + 1 without wrapping.
  auto at = [](int ring, int segment) {
    const float polar = VornEngine::Mathf::PI * static_cast<float>(ring) / kRings;
    const float azimuth = 2 * VornEngine::Mathf::PI * static_cast<float>(segment) / kSegments;
    return Vector3{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
  };
  std::vector<Vector3> positions;
  Plykit::FaceList faces;
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const int first = static_cast<int>(positions.size());
      // At a pole all segments fall on one point, so a quad there would have two corners in the
      // same place. Each triangle is the quad's corner order with one of those two left out, which
      // keeps the winding the same over the whole sphere.
      if (r == 0) {
        positions.insert(positions.end(), {at(0, s), at(1, s + 1), at(1, s)});
        faces.push_back(Plykit::Face::CreateDefault({first, first + 1, first + 2}));
      } else if (r == kRings - 1) {
        positions.insert(positions.end(), {at(r, s), at(r, s + 1), at(kRings, s)});
        faces.push_back(Plykit::Face::CreateDefault({first, first + 1, first + 2}));
      } else {
        positions.insert(positions.end(), {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
        faces.push_back(Plykit::Face::CreateDefault(Plykit::QuadIndexes(first, first + 1, first + 2, first + 3)));
      }
    }
  // Built once, so every iteration after the first unwraps a sphere that already carries the
  // result of the one before.
  PKMesh* sphere = EditableObject(std::move(positions), std::move(faces), "Sphere");
  double longest = 0;
  int steps = 0;
  for (auto _ : state) {
    VornEngine::Routine unwrap = sphere->UVSmartUnwrap(30, 0.01f, [](std::string_view, std::string_view, float) {
      return true;
    });
    steps = 0;
    // Advances the routine by hand, one step at a time as a frame would, so that each step can be
    // timed alone; the benchmark's own time covers the whole unwrap.
    while (!unwrap.IsDone()) {
      const auto start = std::chrono::steady_clock::now();
      unwrap.Step();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                      .count());
      ++steps;
    }
  }
  // The two counters cover different spans: longest is never reset and is the worst step of all
  // iterations, while steps restarts with each unwrap and reports the last one.
  state.counters["longest_step_ms"] = longest;
  state.counters["steps"] = steps;
}
BENCHMARK(BM_SmartUnwrapOfA10000FaceSphere)->Unit(benchmark::kMillisecond);

}  // namespace
