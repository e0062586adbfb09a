// The per-tap and per-frame refreshes of the element editors' overlays on a grid of about 100,000 quads with four
// own vertices each: the edge overlay's first build, one coincident group added and removed, its refresh after a
// move step; the face overlay with 1,000 selected faces: one tapped face, its refresh after a move step (wire, dots,
// highlight), a box batch of 10,000 faces, a 10,000-face record set; and a whole face drag frame (translate,
// commit, refresh). The vertex
// overlay: its first entry (dots and wire), one position's group added and removed, the selection part of a box of
// 10 % of the positions, its refresh after a move step, a 10,000-vertex record set, and a whole vertex drag frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "mesh/model/PKMesh.h"
#include "mesh_editors/CoincidentEdgeTable.h"
#include "mesh_editors/PKEdgeSelection.h"
#include "mesh_editors/PKFaceEditor.h"
#include "mesh_editors/PKVertexEditor.h"
#include "mesh_editors/RegisterMeshEditorTypes.h"
#include "mesh_editors/base/tests/MeshFixtures.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/ShapeObjects.h"
#include "testing/bench_support/BenchEngine.h"

namespace {

using Arbelt::PlykitIntegration::PKEdgeSelection;
using Arbelt::PlykitIntegration::PKFaceEditor;
using Arbelt::PlykitIntegration::PKFaceSelection;
using Arbelt::PlykitIntegration::PKMesh;
using Arbelt::PlykitIntegration::PKVertexEditor;
using Arbelt::PlykitIntegration::PKVertexSelection;
using Plykit::Edge;
using Plykit::PolyMeshComponent;

constexpr int kSide = 316;  // 99,856 quads

// The grid as an editable, collidable object.
class GridScene {
 public:
  GridScene() : m_engine(Arbelt::PlykitIntegration::RegisterMeshEditorTypes) {
    mesh = Plykit::CreateMeshObject(Arbelt::PlykitIntegration::Fixtures::Grid(kSide, kSide), "Grid");
    PKMesh* pkMesh = mesh->SceneObject()->AddComponent<PKMesh>();
    mesh->SceneObject()->AddComponent<VornEngine::MeshCollider>()->SetSharedMesh(pkMesh->Mesh());
    tool = VornEngine::SceneObject::Create("tool");
  }
  void Frame() { m_engine.Engine().Tick(1.0f / 30); }

  PolyMeshComponent* mesh = nullptr;
  VornEngine::SceneObject* tool = nullptr;

 private:
  Tavrin::Testing::BenchEngine m_engine;
};

void EdgeOverlayFirstBuild(benchmark::State& state) {
  GridScene scene;
  auto* overlay = scene.tool->AddComponent<PKEdgeSelection>();
  for (auto _ : state) {
    overlay->Add(*scene.mesh, std::vector<Edge>{});
    state.PauseTiming();
    overlay->Clear();
    scene.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(EdgeOverlayFirstBuild)->Unit(benchmark::kMillisecond);

// The coincident groups alone, the part of the first build that a tap reads.
void EdgeOverlayCoincidentGroups(benchmark::State& state) {
  const Plykit::PolyMesh grid = Arbelt::PlykitIntegration::Fixtures::Grid(kSide, kSide);
  for (auto _ : state) benchmark::DoNotOptimize(Arbelt::PlykitIntegration::CoincidentEdgeTable(grid));
}
BENCHMARK(EdgeOverlayCoincidentGroups)->Unit(benchmark::kMillisecond);

void EdgeOverlayAddAndRemoveOneGroup(benchmark::State& state) {
  GridScene scene;
  auto* overlay = scene.tool->AddComponent<PKEdgeSelection>();
  const Edge inner = scene.mesh->Mesh().Faces()[kSide * kSide / 2]->Edges()[0];
  overlay->Add(*scene.mesh, std::vector<Edge>{scene.mesh->Mesh().Faces()[0]->Edges()[0]});
  const std::vector<Edge> group = overlay->GetCoincidentEdges(*scene.mesh, std::vector<Edge>{inner});
  for (auto _ : state) {
    overlay->Add(*scene.mesh, group);
    overlay->Remove(*scene.mesh, &group);
  }
}
BENCHMARK(EdgeOverlayAddAndRemoveOneGroup)->Unit(benchmark::kMillisecond);

void EdgeOverlaySynchronize(benchmark::State& state) {
  GridScene scene;
  auto* overlay = scene.tool->AddComponent<PKEdgeSelection>();
  overlay->Add(*scene.mesh, std::vector<Edge>{scene.mesh->Mesh().Faces()[0]->Edges()[0]});
  for (auto _ : state)
    overlay->Synchronize(overlay->CenterOfMass(), overlay->LastPosition(), VornEngine::Vector3::forward);
}
BENCHMARK(EdgeOverlaySynchronize)->Unit(benchmark::kMillisecond);

// A face editor with 1,000 faces of the grid selected, their wire and dots built.
class FaceScene : public GridScene {
 public:
  FaceScene() {
    editor = tool->AddComponent<PKFaceEditor>();
    overlay = editor->FaceSelection();
    SelectThousand();
    Frame();
    Frame();
  }
  void SelectThousand() {
    overlay->BeginChange();
    for (int face = 0; face < 1000; ++face) overlay->Add(*mesh, face * 7);
    overlay->EndChange();
  }
  PKFaceEditor* editor = nullptr;
  PKFaceSelection* overlay = nullptr;
};

void FaceOverlayTapOneFace(benchmark::State& state) {
  FaceScene scene;
  for (auto _ : state) {
    scene.overlay->Add(*scene.mesh, 1);
    state.PauseTiming();
    scene.overlay->Remove(*scene.mesh, 1);
    state.ResumeTiming();
  }
}
BENCHMARK(FaceOverlayTapOneFace)->Unit(benchmark::kMillisecond);

void FaceOverlaySynchronize(benchmark::State& state) {
  FaceScene scene;
  for (auto _ : state) scene.overlay->Synchronize(scene.overlay->CenterOfMass(), scene.overlay->LastPosition());
}
BENCHMARK(FaceOverlaySynchronize)->Unit(benchmark::kMillisecond);

void FaceOverlayBoxBatchOf10000(benchmark::State& state) {
  FaceScene scene;
  for (auto _ : state) {
    scene.overlay->BeginChange();
    for (int face = 0; face < 10000; ++face) scene.overlay->Add(*scene.mesh, face * 7 + 3);
    scene.overlay->EndChange();
    state.PauseTiming();
    // Back to the thousand faces by a clear: each single removal renumbers the highlight faces after it, so taking
    // the batch back face by face costs many seconds a round and the case would run for many minutes.
    scene.overlay->Clear();
    scene.SelectThousand();
    state.ResumeTiming();
  }
}
BENCHMARK(FaceOverlayBoxBatchOf10000)->Unit(benchmark::kMillisecond);

// A selection record of 10,000 faces set on the mesh that has the thousand (an undo or redo of a box): the mesh keeps
// its wire and face-centre dots. Timed with the two frames after it, on which a new wire and its dots would build
// themselves. Bar: 16 ms.
void FaceSetSelectionOf10000(benchmark::State& state) {
  FaceScene scene;
  auto record = std::make_shared<Arbelt::PlykitIntegration::MeshSelection>();
  std::vector<int> faces;
  for (int face = 0; face < 10000; ++face) faces.push_back(face * 7 + 3);
  record->SelectedFaces.Set(scene.mesh->SceneObject(), std::make_shared<std::vector<int>>(faces));
  for (auto _ : state) {
    scene.editor->SetSelection(record);
    scene.Frame();
    scene.Frame();
  }
}
BENCHMARK(FaceSetSelectionOf10000)->Unit(benchmark::kMillisecond);

void FaceDragFrame(benchmark::State& state) {
  FaceScene scene;
  scene.editor->BeginMove();
  float z = 0;
  for (auto _ : state) {
    z += 0.01f;
    scene.editor->SetPosition(scene.editor->Position() + VornEngine::Vector3(0, 0, 0.01f));
  }
  scene.editor->EndMove();
  benchmark::DoNotOptimize(z);
}
BENCHMARK(FaceDragFrame)->Unit(benchmark::kMillisecond);

// A vertex editor with 1,000 vertices of the grid selected (one a position), their dots and wire built.
class VertexScene : public GridScene {
 public:
  VertexScene() {
    editor = tool->AddComponent<PKVertexEditor>();
    overlay = editor->VertexSelection();
    std::vector<int> vertices;
    for (int face = 0; face < 1000; ++face) vertices.push_back(face * 7 * 4);
    overlay->Add(*mesh, vertices);
    Frame();
    Frame();
  }
  // Every vertex of the groups of every tenth position.
  std::vector<int> TenthOfThePositions() const {
    std::vector<int> members;
    const auto& groups = mesh->Mesh().SharedVertices();
    for (std::size_t g = 5; g < groups.size(); g += 10)
      members.insert(members.end(), groups[g].begin(), groups[g].end());
    return Plykit::Coincident(mesh->Mesh(), members);
  }
  PKVertexEditor* editor = nullptr;
  PKVertexSelection* overlay = nullptr;
};

void VertexOverlayFirstEntry(benchmark::State& state) {
  GridScene scene;
  scene.tool->AddComponent<PKVertexEditor>();
  auto* overlay = scene.tool->GetComponent<PKVertexSelection>();
  for (auto _ : state) {
    overlay->Add(*scene.mesh, std::vector<int>{});
    scene.Frame();  // the wire builds on its first frame
    state.PauseTiming();
    overlay->Clear();
    scene.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(VertexOverlayFirstEntry)->Unit(benchmark::kMillisecond);

void VertexOverlayAddAndRemoveOneGroup(benchmark::State& state) {
  VertexScene scene;
  const std::vector<int> group = Plykit::Coincident(scene.mesh->Mesh(), std::vector<int>{kSide * kSide * 2 + 2});
  for (auto _ : state) {
    scene.overlay->Add(*scene.mesh, group);
    scene.overlay->Remove(*scene.mesh, &group);
  }
}
BENCHMARK(VertexOverlayAddAndRemoveOneGroup)->Unit(benchmark::kMillisecond);

void VertexOverlayBoxAddOfATenth(benchmark::State& state) {
  VertexScene scene;
  const std::vector<int> box = scene.TenthOfThePositions();
  for (auto _ : state) {
    scene.overlay->Add(*scene.mesh, box);
    state.PauseTiming();
    scene.overlay->Remove(*scene.mesh, &box);
    state.ResumeTiming();
  }
  state.counters["vertices"] = static_cast<double>(box.size());
}
BENCHMARK(VertexOverlayBoxAddOfATenth)->Unit(benchmark::kMillisecond);

void VertexOverlaySynchronize(benchmark::State& state) {
  VertexScene scene;
  for (auto _ : state)
    scene.overlay->Synchronize(scene.overlay->CenterOfMass(), scene.overlay->LastPosition(),
                               scene.overlay->LastNormal());
}
BENCHMARK(VertexOverlaySynchronize)->Unit(benchmark::kMillisecond);

void VertexSetSelectionOf10000(benchmark::State& state) {
  VertexScene scene;
  auto record = std::make_shared<Arbelt::PlykitIntegration::MeshSelection>();
  std::vector<int> vertices;
  for (int v = 0; v < 10000; ++v) vertices.push_back(v * 13);
  record->SelectedIndices.Set(scene.mesh->SceneObject(), std::make_shared<std::vector<int>>(vertices));
  for (auto _ : state) {
    scene.editor->SetSelection(record);
    state.PauseTiming();
    scene.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(VertexSetSelectionOf10000)->Unit(benchmark::kMillisecond);

void VertexDragFrame(benchmark::State& state) {
  VertexScene scene;
  scene.editor->BeginMove();
  for (auto _ : state) scene.editor->SetPosition(scene.editor->Position() + VornEngine::Vector3(0, 0, 0.01f));
  scene.editor->EndMove();
}
BENCHMARK(VertexDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
