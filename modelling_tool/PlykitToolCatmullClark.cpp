// The Subdivide Smooth command: every selected editable mesh replaced by its Catmull-Clark subdivision inside the
// long-running-task panel, as one undo step.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FrameWorkBudget.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "mesh/QuadUtility.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/CatmullClark.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/MeshImporter.h"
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

void DestroyAll(const std::vector<VornEngine::Mesh*>& meshes) {
  for (VornEngine::Mesh* mesh : meshes) VornEngine::Object::DestroyImmediate(mesh);
}

// The object while it still has its editable mesh, else null.
PKMesh* Editable(const Ref<PKMesh>& mesh) {
  PKMesh* live = mesh.Get();
  return live && live->PlykitMesh() ? live : nullptr;
}

// The subdivided triangles as the object's mesh: the engine mesh it draws and its editable mesh, imported as
// triangles without smoothing so the quads step finds the pairs, as Plykit::Import does it. The editable mesh writes
// back into the engine mesh it had, so a result no longer drawn is released at once. On a subdivided mesh of a
// hundred thousand faces every stage is long: the faces are made until the frame's work is spent, and every later
// stage takes a frame of its own.
VornEngine::Routine TakeResult(Ref<PKMesh> mesh, Ref<VornEngine::Mesh> result) {
  const auto release = [&result](VornEngine::MeshFilter* filter) {
    if (result && (!filter || filter->SharedMesh() != result.Get())) VornEngine::Object::DestroyImmediate(result.Get());
  };
  PKMesh* live = Editable(mesh);
  if (!live || !result) {
    release(nullptr);
    co_return;
  }
  VornEngine::SceneObject* object = live->SceneObject();
  auto* filter = object->GetComponent<VornEngine::MeshFilter>();
  if (filter) filter->SetSharedMesh(result.Get());
  auto* renderer = object->GetComponent<VornEngine::Renderer>();
  const int materials = renderer ? static_cast<int>(renderer->SharedMaterials().size()) : 0;
  const Plykit::MeshArrays source = Plykit::FromEngineMesh(*result);
  Plykit::MeshImporter importer(source, Plykit::ImportSettings{false, false, 1}, live->PlykitMesh()->Mesh());
  const std::function<void(Plykit::PolyMeshComponent&)> stages[] = {
      [&](Plykit::PolyMeshComponent&) { importer.ReplaceVertices(); },
      [&](Plykit::PolyMeshComponent&) { importer.ReplaceFaces(); },
      [&](Plykit::PolyMeshComponent&) { importer.Group(); },
      [&](Plykit::PolyMeshComponent&) { importer.Finish(); },
      [&](Plykit::PolyMeshComponent& polygons) { polygons.ToMesh(Plykit::Topology::Triangles, materials); },
      [&](Plykit::PolyMeshComponent& polygons) { polygons.Refresh(Plykit::RefreshMask::All); }};
  QvCommon::FrameWorkBudget budget;
  while (!importer.MakeFaces(kFacesPerStep)) {
    if (!budget.Spent()) continue;
    co_yield nullptr;
    if (!(live = Editable(mesh))) {
      release(nullptr);
      co_return;
    }
  }
  for (const auto& stage : stages) {
    co_yield nullptr;
    if (!(live = Editable(mesh))) {
      release(nullptr);
      co_return;
    }
    stage(*live->PlykitMesh());
  }
  release(live->SceneObject()->GetComponent<VornEngine::MeshFilter>());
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
  // the group opens only once the first object is done (a closed empty group would be a step that undoes nothing).
  std::vector<VornEngine::Mesh*> results;
  for (const Ref<PKMesh>& mesh : meshes) {
    VornEngine::Mesh* result = nullptr;
    if (PKMesh* live = mesh.Get(); live && live->PlykitMesh())
      co_yield Wenvik::CatmullClark::SubdivideCoroutine(live->PlykitMesh(), iterations, {},
                                                        [&result](VornEngine::Mesh* made) { result = made; });
    if (!result) {
      DestroyAll(results);
      co_return;
    }
    results.push_back(result);
  }
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  bool recording = false;

  for (std::size_t i = 0; i < meshes.size(); ++i) {
    PKMesh* live = meshes[i].Get();
    if (!live || !live->PlykitMesh()) continue;
    const VornEngine::Vector3 oldPosition = live->Transform()->Position();
    std::shared_ptr<MeshState> oldState = live->GetState(true);
    co_yield TakeResult(meshes[i], results[i]);
    live = meshes[i].Get();
    if (live && live->PlykitMesh()) {
      Plykit::PolyMeshComponent* polygons = live->PlykitMesh();
      co_yield PlykitIntegration::QuadUtility::ToQuadsInSteps(
          polygons, polygons->Mesh().Faces(), true, Toast::ShowLongRunningTask, [](const Plykit::FaceList&) {});
      co_yield nullptr;  // the rebuild is a long step: it starts a frame of its own
    }
    live = meshes[i].Get();
    if (!LongRunningTaskRunning() || !live || !live->PlykitMesh()) {
      // Stopped while this object was being rebuilt: it goes back, and the objects recorded so far stay done.
      if (live && live->PlykitMesh()) live->SetState(*oldState);
      if (recording) undo->EndRecord();
      co_return;
    }
    // The editors' rebuild, its compile and its refresh each in a frame of its own; a mesh gone with its object
    // since has nothing to record.
    live->PlykitMesh()->ToMesh(Plykit::Topology::Triangles);
    co_yield nullptr;
    if (!(live = Editable(meshes[i]))) continue;
    live->PlykitMesh()->Refresh(Plykit::RefreshMask::All);
    co_yield nullptr;
    if (!(live = Editable(meshes[i]))) continue;
    Toast::ShowToast(kActionName);
    if (!recording) undo->BeginRecord();
    recording = true;
    // Both replays select what was selected when the object was done.
    RecordMeshStep(*live, oldPosition, std::move(oldState), selection->Objects(), selection->ActiveObject(),
                   kActionName, true, false);
  }
  if (recording) undo->EndRecord();
  UpdateVertexCount();
}

}  // namespace Arbelt::DeDudaziv
