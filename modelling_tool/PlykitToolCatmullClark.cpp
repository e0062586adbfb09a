// The Subdivide Smooth command: every selected editable mesh replaced by its Catmull-Clark subdivision inside the
// long-running-task panel, as one undo step.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "mesh/FaceRelease.h"
#include "mesh/QuadUtility.h"
#include "mesh/model/MeshStateCapture.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/CatmullClark.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/FreedBlocks.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/MeshImporter.h"
#include "platform/plykit/MeshRefresher.h"
#include "platform/plykit/RefreshMask.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::MeshState;
using PlykitIntegration::PKMesh;
using QvCommon::Toast;
using VornEngine::Ref;

namespace {

constexpr const char* kActionName = "Subdivide Smooth";
// The budget's clock is read every few dozen asks: a few faces per ask keep a frame's overrun small.
constexpr std::size_t kFacesPerStep = 16;
// Setting or compiling a vertex costs far less than making a face.
constexpr std::size_t kVerticesPerStep = 1024;

// The object while it still has its editable mesh, else null.
PKMesh* Editable(const Ref<PKMesh>& mesh) {
  PKMesh* live = mesh.Get();
  return live && live->PlykitMesh() ? live : nullptr;
}

// The subdivided meshes, one per object, until their objects are done with them: the object draws its result from
// the import until its editable mesh writes back into the engine mesh it had. Each one its object does not draw is
// destroyed when released, and every one not yet released when the command ends, however it ends (a stopped
// command, an object gone, the routine itself stopped), so none is left behind.
class Results {
 public:
  Results() = default;
  Results(const Results&) = delete;
  Results& operator=(const Results&) = delete;
  ~Results() {
    for (std::size_t i = 0; i < m_meshes.size(); ++i) Release(i);
  }

  void Add(const Ref<PKMesh>& object, VornEngine::Mesh* result) { m_meshes.push_back({object, result}); }
  VornEngine::Mesh* operator[](std::size_t i) const { return m_meshes[i].result.Get(); }
  void Release(std::size_t i) {
    Entry& entry = m_meshes[i];
    PKMesh* live = entry.object.Get();
    auto* filter = live ? live->SceneObject()->GetComponent<VornEngine::MeshFilter>() : nullptr;
    if (entry.result && (!filter || filter->SharedMesh() != entry.result.Get()))
      VornEngine::Object::DestroyImmediate(entry.result.Get());
    entry.result = nullptr;
  }

 private:
  struct Entry {
    Ref<PKMesh> object;
    Ref<VornEngine::Mesh> result;
  };
  std::vector<Entry> m_meshes;
};

// The subdivided triangles imported into `built`, the mesh the object's editable mesh becomes, as triangles without
// smoothing so the quads step finds the pairs, as Plykit::Import does it; the object draws the result meanwhile.
// `built` starts as a clear of the object's mesh leaves it. The import's own compile and refreshes are left to the
// rebuild after the quads step, which does them whole again: what the quads step reads (positions, faces, groups
// and the imported UVs) is all the import's. On a subdivided mesh of a hundred thousand faces every stage is long:
// the faces are made, then the vertices set, until the frame's work is spent, and the stages after them take a
// frame each. `imported` tells whether they all ran.
VornEngine::Routine TakeResult(Ref<PKMesh> mesh, VornEngine::Mesh* result, Plykit::PolyMesh& built, bool& imported) {
  PKMesh* live = Editable(mesh);
  if (!live || !result) co_return;
  if (auto* filter = live->SceneObject()->GetComponent<VornEngine::MeshFilter>()) filter->SetSharedMesh(result);
  built.selectable = live->PlykitMesh()->Mesh().selectable;
  built.SetLocalToWorld(live->PlykitMesh()->Mesh().LocalToWorld());
  const Plykit::MeshArrays source = Plykit::FromEngineMesh(*result);
  Plykit::MeshImporter importer(source, Plykit::ImportSettings{false, false, 1}, built);
  // The faces are made from a frame of their own: the old state, the engine mesh's arrays and the importer's tables
  // are a good part of one.
  co_yield nullptr;
  if (!Editable(mesh)) co_return;
  const std::function<void()> stages[] = {[&] { importer.ReplaceFaces(); }, [&] { importer.FinishFaces(); }};
  QvCommon::FrameWorkBudget budget;
  while (!importer.MakeFaces(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!Editable(mesh)) co_return;
  }
  co_yield nullptr;
  if (!Editable(mesh)) co_return;
  while (!importer.ReplaceVertices(kVerticesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!Editable(mesh)) co_return;
  }
  for (const auto& stage : stages) {
    co_yield nullptr;
    if (!Editable(mesh)) co_return;
    stage();
  }
  imported = true;
}

// The object's state for its record, a batch of faces at a time while the frame's work lasts, the mesh unchanged
// meanwhile (taken whole, the state of a large mesh was a long pause of its own); `state` stays null when the object
// is no longer editable.
VornEngine::Routine CaptureState(Ref<PKMesh> mesh, std::shared_ptr<MeshState>& state) {
  PKMesh* live = Editable(mesh);
  if (!live) co_return;
  // The capture's copies of the channels are a good part of the first frame's work.
  QvCommon::FrameWorkBudget budget;
  PlykitIntegration::MeshStateCapture capture(live->PlykitMesh()->Mesh(), *live->Transform(), true);
  while (!capture.Step(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!Editable(mesh)) co_return;
  }
  state = capture.Take();
}

// A mesh that has left its object freed: its shared-vertex groups, a small block each, a batch at a time while the
// frame's work lasts (all at once they were a long frame), then all but its faces at once, then the faces a batch
// at a time from the next frame.
VornEngine::Routine Free(Plykit::PolyMesh& mesh) {
  Plykit::FaceList faces = mesh.Faces();
  QvCommon::FrameWorkBudget budget;
  while (!mesh.ReleaseGroups(kVerticesPerStep)) {
    VornEngine::GatherFreedBlocks();
    if (!budget.Spent()) continue;
    co_yield nullptr;
  }
  mesh.Clear();
  co_yield nullptr;
  co_yield PlykitIntegration::ReleaseFacesInSteps(std::move(faces));
}

}  // namespace

void PlykitTool::CatmullClark(int iterations) {
  Toast::StartLongRunningTask();
  StartRoutine(InLongRunningTask(CatmullClarkSubdivide(iterations)));
}

VornEngine::Routine PlykitTool::CatmullClarkSubdivide(int iterations) {
  if (!m_rte) co_return;
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  // Objects without an editable mesh have nothing to subdivide: the others still are.
  std::vector<Ref<PKMesh>> meshes;
  for (const auto& object : selection->GameObjects()) {
    PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr;
    if (mesh && mesh->PlykitMesh()) meshes.emplace_back(mesh);
  }
  if (meshes.empty()) co_return;
  co_yield nullptr;
  if (!Toast::ShowLongRunningTask("Subdivide - Catmull Clark", "", 0)) co_return;

  // Every result first: a level that stops leaves every object as it was, and the history without a step, since
  // the group opens only once the first object is done.
  Results results;
  for (const Ref<PKMesh>& mesh : meshes) {
    VornEngine::Mesh* result = nullptr;
    if (PKMesh* live = mesh.Get(); live && live->PlykitMesh())
      co_yield Wenvik::CatmullClark::SubdivideCoroutine(live->PlykitMesh(), iterations, {},
                                                        [&result](VornEngine::Mesh* made) { result = made; });
    if (!result) co_return;
    results.Add(mesh, result);
  }
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  bool recording = false;

  for (std::size_t i = 0; i < meshes.size(); ++i) {
    co_yield nullptr;  // the engine mesh of the level, or the last object's record, ended the frame before
    PKMesh* live = meshes[i].Get();
    if (!live || !live->PlykitMesh()) continue;
    const VornEngine::Vector3 oldPosition = live->Transform()->Position();
    std::shared_ptr<MeshState> oldState;
    co_yield CaptureState(meshes[i], oldState);
    if (!oldState) continue;
    // The new mesh is built beside the object's, which stays whole and as it was until the new one replaces it at
    // once: the steps that empty, compact and renumber a mesh are spread over frames on the mesh no one else sees.
    Plykit::PolyMesh built;
    bool imported = false;
    co_yield TakeResult(meshes[i], results[i], built, imported);
    if (imported) {
      co_yield PlykitIntegration::QuadUtility::ToQuadsInSteps(built, built.Faces(), true, Toast::ShowLongRunningTask,
                                                              [](const Plykit::FaceList&) {});
      live = Editable(meshes[i]);
      if (live && LongRunningTaskRunning()) {
        std::swap(live->PlykitMesh()->Mesh(), built);
        co_yield nullptr;
        co_yield Free(built);
      }
      co_yield nullptr;  // the rebuild is a long step: it starts a frame of its own
    }
    live = meshes[i].Get();
    if (!imported || !LongRunningTaskRunning() || !live || !live->PlykitMesh()) {
      // Stopped while this object was being rebuilt: it goes back, and the objects recorded so far stay done.
      if (live && live->PlykitMesh()) live->SetState(*oldState);
      if (recording) undo->EndRecord();
      co_return;
    }
    // The editors' rebuild: the refresh a stage a frame, its normals and tangents a batch at a time while the
    // frame's work lasts, then the compile a batch at a time, whose arrays, the refreshed channels with the rest, go
    // into the engine mesh the object had (so the result is no longer drawn), then the bounds and colliders in a
    // frame of their own; a mesh gone with its object since has nothing to record. The engine mesh ends as a
    // compile followed by a refresh leaves it.
    Plykit::MeshRefresher refresher(live->PlykitMesh()->Mesh(), Plykit::RefreshMask::All);
    QvCommon::FrameWorkBudget budget;
    for (bool refreshed = false; !refreshed;) {
      const int stage = refresher.Stage();
      refreshed = refresher.Step(kVerticesPerStep);
      if (!refreshed && refresher.Stage() == stage && !budget.Spent()) continue;
      co_yield nullptr;
      if (!(live = Editable(meshes[i]))) break;
    }
    if (!live) continue;
    // The engine mesh stays as it was while the compile lasts.
    Plykit::MeshCompiler compiler = live->PlykitMesh()->StartCompile(Plykit::Topology::Triangles);
    while (live && !compiler.Step(kVerticesPerStep)) {
      if (!budget.Spent()) continue;
      co_yield nullptr;
      live = Editable(meshes[i]);
    }
    co_yield nullptr;  // writing the arrays is a long step of its own
    if (!live || !(live = Editable(meshes[i]))) continue;
    live->PlykitMesh()->ToMesh(compiler);
    results.Release(i);
    co_yield nullptr;
    if (!(live = Editable(meshes[i]))) continue;
    live->PlykitMesh()->Refresh(Plykit::RefreshMask::Collisions);
    co_yield nullptr;
    if (!(live = Editable(meshes[i]))) continue;
    std::shared_ptr<MeshState> newState;
    co_yield CaptureState(meshes[i], newState);
    if (!newState || !(live = Editable(meshes[i]))) continue;
    Toast::ShowToast(kActionName);
    if (!recording) undo->BeginRecord();
    recording = true;
    // Both replays select what was selected when the object was done.
    RecordMeshStep(*live, oldPosition, std::move(oldState), selection->Objects(), selection->ActiveObject(),
                   kActionName, true, false, std::move(newState));
  }
  if (recording) undo->EndRecord();
  UpdateVertexCount();
}

}  // namespace Arbelt::DeDudaziv
