// Bringing meshes made elsewhere into the editable form: plain mesh objects converted into editable ones, faces
// rebuilt as quads, and the sculpt write-back, where the vertex positions a sculpt stroke produced go back into the
// object's editable mesh as one undo step.

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "mesh/QuadUtility.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/EditorSteps.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScopedFlag.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"
#include "platform/plykit/EngineMeshes.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::PKMesh;
using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

// Sculpting moves vertices only: the texture coordinates stay as they were, on the polygon mesh and on the engine
// mesh the renderer draws.
void PutBackUVs(Plykit::PolyMeshComponent& mesh, const std::vector<Vector4>& uvs) {
  // The polygon mesh takes all four components of channel 0, while the engine mesh below gets only
  // x and y.
  mesh.Mesh().SetUVs(0, uvs);
  VornEngine::Mesh* engineMesh = mesh.EngineMesh();
  // The engine mesh is written only when it has exactly one vertex per coordinate. With no engine
  // mesh, or with a different count, the polygon mesh alone keeps the restored coordinates.
  if (!engineMesh || engineMesh->VertexCount() != static_cast<int>(uvs.size())) return;
  std::vector<VornEngine::Vector2> firstTwo;
  firstTwo.reserve(uvs.size());
  for (const Vector4& uv : uvs) firstTwo.emplace_back(uv.x, uv.y);
  engineMesh->SetUVs(0, firstTwo);
}

// The object's engine mesh imported into a new editable mesh; without quadsAndSmoothing as triangles with hard
// edges. The default import settings get back the values they had, also when the import throws, so no later
// addition imports differently.
PKMesh* AddEditableMesh(VornEngine::SceneObject& object, bool quadsAndSmoothing) {
  // A reference to the shared defaults, not a copy: the two scoped flags change what the new
  // component finds there, and put the old values back once AddComponent has returned.
  Plykit::ImportSettings& settings = PKMesh::m_defaultImportSettings;
  // The parameter can only switch the defaults off, never on. With quads on and smoothing off,
  // true imports with exactly those two values, and false imports with both off.
  const VornEngine::ScopedFlag quads(settings.quads, quadsAndSmoothing && settings.quads);
  const VornEngine::ScopedFlag smoothing(settings.smoothing, quadsAndSmoothing && settings.smoothing);
  return object.AddComponent<PKMesh>();
}

QvCommon::ExposeToEditor* Expose(VornEngine::SceneObject& object) {
  // An object without a renderer is exposed all the same; it just has no shadow mode to set.
  if (auto* renderer = object.GetComponent<VornEngine::Renderer>())
    renderer->SetShadowCastingMode(VornEngine::ShadowCastingMode::TwoSided);
  return object.AddComponent<QvCommon::ExposeToEditor>();
}

// Every face merged into quads where triangle pairs allow, smoothing on, committed once merged.
VornEngine::Routine ToQuads(Plykit::PolyMeshComponent* polygons) {
  // Callers pass an object's polygon mesh unchecked, so a null one ends the routine here with
  // nothing done.
  if (!polygons) co_return;
  // The rebuild hangs on the merge's callback, which holds its own copy of the pointer.
  // CatmullClarkSubdivide passes an empty callback to the same call because it refreshes and
  // compiles in steps of its own.
  co_yield PlykitIntegration::QuadUtility::ToQuadsInSteps(
      polygons, polygons->Mesh().Faces(), true, Toast::ShowLongRunningTask,
      [polygons](const Plykit::FaceList&) { PlykitIntegration::EditorSteps::Rebuild(*polygons); });
}

}  // namespace

// ---- Conversions ----

void PlykitTool::ConvertObjectNoChildrenToPlykit(VornEngine::SceneObject* go, bool quadsAndSmoothing) {
  // The object must not be null. It becomes a root object before it gets its editable mesh.
  go->Transform()->SetParent(nullptr, true);
  AddEditableMesh(*go, quadsAndSmoothing);
  QvCommon::ExposeToEditor* exposed = Expose(*go);
  // Without m_rte the conversion still stands, but no undo step exists for it. Creation is
  // registered last because it names the component that Expose returned.
  if (m_rte)
    m_rte->Undo()->RegisterCreatedObjects({exposed}, [this] { UpdateVertexCount(); }, [this] { UpdateVertexCount(); });
}

// Returns the object that now stands for the parent: the parent itself when it has no children,
// else the first result, or null when no child gave a polygon mesh. Only direct children are
// converted; deeper objects stay under the child they belong to.
VornEngine::SceneObject* PlykitTool::ConvertObjectWithChildrenToPlykit(VornEngine::SceneObject* parent,
                                                                       bool quadsAndSmoothing, bool mergeObjects) {
  if (!parent) return nullptr;
  if (parent->Transform()->ChildCount() == 0) {
    ConvertObjectNoChildrenToPlykit(parent, quadsAndSmoothing);
    return parent;
  }
  // Copied now because the parent is destroyed before the merged objects take its name.
  const std::string name = parent->Name();
  std::vector<Plykit::PolyMeshComponent*> collected;
  // Detaching a child shortens the list, so the next one is again at index 0. With children A, B
  // and C, a rising index would take A, then C, and miss B; this loop ends when the count reaches
  // 0.
  while (parent->Transform()->ChildCount() > 0) {
    VornEngine::SceneObject* child = parent->Transform()->GetChild(0)->SceneObject();
    child->Transform()->SetParent(nullptr, true);
    PKMesh* mesh = AddEditableMesh(*child, quadsAndSmoothing);
    // A child that ends up without a polygon mesh is left out of the merge, the renaming, the
    // exposing and the undo registration below.
    if (Plykit::PolyMeshComponent* polygons = mesh ? mesh->PlykitMesh() : nullptr) collected.push_back(polygons);
  }
  // Only after the loop has moved every child out, since destroying an object takes its children
  // with it.
  VornEngine::Object::DestroyImmediate(parent);

  std::vector<Plykit::PolyMeshComponent*> results = collected;
  // The size check also keeps front() off an empty list. With a single mesh, or without merging,
  // the results are simply the collected meshes.
  if (mergeObjects && collected.size() > 1) results = Plykit::CombineMeshes(collected, *collected.front());
  // Sources the merge did not keep as results are destroyed with their objects. Without a merge
  // both lists are equal and nothing goes.
  for (Plykit::PolyMeshComponent* mesh : collected)
    if (std::find(results.begin(), results.end(), mesh) == results.end())
      VornEngine::Object::DestroyImmediate(mesh->SceneObject());

  QvCommon::ExposeToEditorArray exposed;
  for (std::size_t i = 0; i < results.size(); ++i) {
    VornEngine::SceneObject* object = results[i]->SceneObject();
    // With the parent named "Wall", three merged results become "Wall", "Wall 1" and "Wall 2".
    // Unmerged children keep their own names.
    if (mergeObjects) object->SetName(i == 0 ? name : name + " " + std::to_string(i));
    exposed.push_back(Expose(*object));
  }
  if (m_rte)
    m_rte->Undo()->RegisterCreatedObjects(exposed, [this] { UpdateVertexCount(); }, [this] { UpdateVertexCount(); });
  return results.empty() ? nullptr : results.front()->SceneObject();
}

// ---- Quads ----

void PlykitTool::ConvertToQuads() {
  // The task is marked as started before its routine is, in the same order as CatmullClark.
  Toast::StartLongRunningTask();
  StartRoutine(InLongRunningTask(RunPKMeshActionLongRunningTask(
      [](PKMesh& mesh) { return ToQuads(mesh.PlykitMesh()); }, "Convert to Quads", false, false, true)));
}

// ---- The sculpt write-back ----

void PlykitTool::UpdatePlykitMesh(VornEngine::SceneObject* go, const std::vector<Vector3>& positions) {
  // A null object, one without the component and one whose component has no polygon mesh all end
  // in the same error below.
  PKMesh* pkMesh = go ? go->GetComponent<PKMesh>() : nullptr;
  Plykit::PolyMeshComponent* mesh = pkMesh ? pkMesh->PlykitMesh() : nullptr;
  if (!mesh) {
    VornEngine::Debug::LogError("The sculpted object has no editable mesh; nothing was written back.");
    return;
  }
  const int vertexCount = mesh->Mesh().VertexCount();
  // Positions are matched to vertices by index, so the counts must agree: 8 positions for a mesh
  // of 24 vertices are refused. The test comes before BeginRecord, so a refusal leaves no record
  // open.
  if (static_cast<int>(positions.size()) != vertexCount) {
    VornEngine::Debug::LogError("The sculpt gave " + std::to_string(positions.size()) + " positions for the " +
                                std::to_string(vertexCount) + " vertices of '" + go->Name() +
                                "'; nothing was written back.");
    return;
  }
  // The last early return: from here on, BeginRecord is matched by EndRecord.
  if (!m_rte) return;

  m_rte->Undo()->BeginRecord();
  const Vector3 oldPosition = go->Transform()->Position();
  // State, position and coordinates are all read before the rebuild overwrites the mesh.
  const std::shared_ptr<PlykitIntegration::MeshState> oldState = pkMesh->GetState(true);
  std::vector<Vector4> uvs;
  mesh->Mesh().GetUVs(0, uvs);
  // The mesh's own faces are passed back, so only positions change and the saved coordinates still
  // fit vertex for vertex. UV is masked out of the refresh, and the copy is then written back.
  mesh->RebuildWithPositionsAndFaces(positions, mesh->Mesh().Faces(), Plykit::RefreshMask::All & ~Plykit::UV);
  PutBackUVs(*mesh, uvs);
  const Vector3 newPosition = go->Transform()->Position();
  const std::shared_ptr<PlykitIntegration::MeshState> newState = pkMesh->GetState(true);
  Toast::ShowToast("Sculpt");

  // The replays run long after this call, so the lambda holds everything by value and the
  // component through a Ref. When the object is gone it returns false and touches nothing.
  const VornEngine::Ref<PlykitIntegration::PKMesh> target(pkMesh);
  const auto replay = [this, target, uvs](const std::string& text, Vector3 position,
                                          const std::shared_ptr<PlykitIntegration::MeshState>& state) {
    PlykitIntegration::PKMesh* replayed = target.Get();
    if (!replayed || !replayed->PlykitMesh()) return false;
    Toast::ShowToast(text);
    replayed->SceneObject()->Transform()->SetPosition(position);
    replayed->SetState(*state);
    // After SetState, so that channel 0 ends with the saved coordinates. One copy serves undo and
    // redo alike, as the stroke does not change them.
    PutBackUVs(*replayed->PlykitMesh(), uvs);
    SelectObjects({replayed->SceneObject()});
    UpdateVertexCount();
    return true;
  };
  m_rte->Undo()->CreateRecord(
      [replay, newPosition, newState](Record&) { return replay("Redo Sculpt", newPosition, newState); },
      [replay, oldPosition, oldState](Record&) { return replay("Undo Sculpt", oldPosition, oldState); });
  m_rte->Undo()->EndRecord();
  UpdateVertexCount();
}

}  // namespace Arbelt::DeDudaziv
