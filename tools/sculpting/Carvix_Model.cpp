/*
 * Copies a mesh's arrays into a working and a stored copy, lets sculpting change the working one,
 * and pushes it back into the engine mesh, the collider and the modelling tool. Registration
 * replaces both copies under the state's lock and raises a generation number, then starts a seam
 * search on a thread with its own copy of the vertices. The search delivers its pairs only if that
 * number is unchanged. Undo, restore and combine are refused while a search is active. An
 * operation that changes the vertex count must register the model again, so that copies and seams
 * fit the mesh.
 */
#include "tools/sculpting/Carvix_Model.h"

#include <string>

#include "core/IOC.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "tools/sculpting/AlternativeNormals.h"
#include "tools/sculpting/Carvix_Debug.h"
#include "tools/sculpting/Carvix_Preferences.h"
#include "tools/sculpting/Carvix_ProceduralPrimitives.h"
#include "tools/sculpting/FormatTenths.h"
#include "tools/sculpting/GeometryModification.h"
#include "tools/sculpting/MeshReference.h"
#include "tools/sculpting/SeamSearch.h"

namespace Carvix {

using Arbelt::PlykitIntegration::PKMesh;

std::vector<PKMesh*> Carvix_Model::DocumentMeshes() {
  // If the resolved tool is missing or is not a component, toolRoot stays null and no mesh is
  // filtered out.
  auto* tool = dynamic_cast<VornEngine::Component*>(Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>());
  const VornEngine::Transform* toolRoot = tool ? tool->Transform() : nullptr;
  std::vector<PKMesh*> meshes;
  for (PKMesh* mesh : VornEngine::FindAll<PKMesh>()) {
    if (toolRoot && mesh->Transform()->IsChildOf(toolRoot)) continue;
    meshes.push_back(mesh);
  }
  return meshes;
}
using VornEngine::Mesh;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr const char* kSeamsInProgress = "You can't process this action. Seams generation is in progress...";

void Info(const VornEngine::Component* sender, const std::string& message) {
  Carvix_Debug::Debug(sender, message, Carvix_Debug::DebugType::Information);
}

std::optional<std::vector<Vector2>> NonEmptyChannel(std::vector<Vector2> uvs) {
  if (uvs.empty()) return std::nullopt;
  return uvs;
}

// Gives the search's pairs to the working and stored copies, unless the search was stopped or the working copy
// has been replaced since the search copied its vertices: pairs belong to the array they were computed from.
void ThreadRegisterSeamsDone(SculptState& state, std::uint64_t generation, std::vector<SeamPair> pairs,
                             SeamThread& search, const std::stop_token& stop) {
  {
    // The stop request and the generation are tested under the same lock that guards replacement,
    // so the copies cannot change between the test and the write. For example, a search started at
    // generation 4 finds 5 after a new registration and drops its pairs.
    std::lock_guard lock(state.mutex);
    if (!stop.stop_requested() && state.generation == generation && state.working && state.stored) {
      state.working->m_seams = std::move(pairs);
      state.stored->CopySeams(state.working->m_seams);
    }
  }
  // Cleared last, after the pairs are in place, because this flag is what keeps undo and restore
  // waiting.
  search.isActive = false;
}

}  // namespace

Carvix_Model::Carvix_Model() = default;

Carvix_Model::~Carvix_Model() = default;

// ---- Lifecycle ----

void Carvix_Model::OnEnable() { MarkLive(true); }

void Carvix_Model::OnFirstFrame() { FirstRun(); }

void Carvix_Model::OnDisable() {
  ThreadRegisterSeamsCancel();
  MarkLive(false);
}

void Carvix_Model::OnDestroy() {
  ThreadRegisterSeamsCancel();
  MarkLive(false);
}

void Carvix_Model::MarkLive(bool live) {
  std::lock_guard lock(m_state->mutex);
  m_state->live = live;
}

void Carvix_Model::FirstRun() {
  tool = Arbelt::QvCommon::InterfaceRef<Arbelt::DeDudaziv::IPlykitTool>(
      Arbelt::QvCommon::IOC::Resolve<Arbelt::DeDudaziv::IPlykitTool>());
  {
    std::lock_guard lock(m_state->mutex);
    // A model that is already registered keeps its copies, settings and initial data.
    // ManuallyResetComponent drops the working copy first to get past this check.
    if (m_state->working && m_state->working->m_set) return;
  }
  if (auto* primitives = GetComponent<Carvix_ProceduralPrimitives>()) primitives->model = this;
  recalculateNormals = Carvix_Preferences::pref_RecalculateNormalsAsDefault;
  alternativeNormalsRecalculation = !Carvix_Preferences::pref_RecalculateNormalsOptimized;
  createNewReference = Carvix_Preferences::pref_CreateNewReferenceAsDefault;
  RegisterModel(true);
}

// ---- Registration ----

void Carvix_Model::RegisterModel(bool includeInitialData) {
  auto working = std::make_unique<ModelData>();
  meshFilter = GetComponent<VornEngine::MeshFilter>();
  if (!meshFilter) {
    {
      std::lock_guard lock(m_state->mutex);
      m_state->working = std::move(working);
      // Raising the generation keeps a search that is still running from writing its pairs into
      // this empty copy.
      ++m_state->generation;
    }
    Carvix_Debug::Debug(this, "Object doesn't contain MeshFilter component. Carvix_Model will be destroyed",
                        Carvix_Debug::DebugType::Error);
    DestroyImmediate(this);
    // The component has just destroyed itself, so no member may be touched after this point.
    return;
  }
  if (createNewReference) {
    // Only the copy takes the new name: renaming the shared mesh first would rename it for all its other users.
    MeshReference::CreateNewMeshReference(meshFilter.Get(), true, recalculateNormals, true);
    if (Mesh* own = meshFilter->SharedMesh()) own->SetName("SculptingMesh" + std::to_string(VornEngine::Random::Range(999, 999999)));
  }
  // Without a shared mesh the arrays stay empty, yet the model still counts as registered.
  if (Mesh* mesh = meshFilter->SharedMesh()) {
    working->m_name = mesh->Name();
    working->m_vertices = mesh->Vertices();
    working->m_triangles = mesh->Triangles();
    working->m_normals = mesh->Normals();
    working->m_uvs = mesh->Uv();
    working->m_uvs2 = NonEmptyChannel(mesh->Uv2());
    working->m_uvs3 = NonEmptyChannel(mesh->Uv3());
  }
  std::unique_ptr<ModelData> stored = ModelData::Copy(*working);
  working->m_set = true;
  stored->m_set = true;
  // Registering again after an undo or a recovery passes false, so RestoreOriginalMesh still goes
  // back to the first registered shape.
  if (includeInitialData) initialModelData = ModelData::Copy(*stored);
  {
    std::lock_guard lock(m_state->mutex);
    m_state->working = std::move(working);
    m_state->stored = std::move(stored);
    ++m_state->generation;
  }
  // Must follow the swap above: the search copies the new vertices and remembers the new
  // generation, and with the old number its result would be discarded.
  RegisterSeams();
  auto* collider = GetComponent<VornEngine::MeshCollider>();
  if (!collider) {
    meshCollider = SceneObject()->AddComponent<VornEngine::MeshCollider>();
    // A new collider has no mesh of its own: without one the brush ray would miss the model until its first
    // refresh.
    Mesh* mesh = meshFilter->SharedMesh();
    if (mesh && mesh->VertexCount() >= 3) meshCollider->SetSharedMesh(mesh);
  } else if (!meshCollider) {
    meshCollider = collider;
  }
}

void Carvix_Model::RegisterSeams() {
  if (seamThreadWorker && seamThreadWorker->isActive) {
    // The flag alone does not prove that a search is running. If its thread has ended, the flag is
    // cleared and a new search may start.
    if (seamThreadWorker->ThreadAlive()) {
      Info(this, "You can't register vertex seams. The process is already running. Progress report: " +
                     FormatTenths(seamThreadWorker->progress) + "%");
      return;
    }
    seamThreadWorker->isActive = false;
  }
  std::vector<Vector3> vertices;
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(m_state->mutex);
    if (m_state->working) {
      m_state->working->m_seams.reset();
      vertices = m_state->working->m_vertices;
    }
    generation = m_state->generation;
    if (!registerSeams && m_state->stored) m_state->stored->CopySeams(std::nullopt);
  }
  if (!registerSeams) {
    if (initialModelData) initialModelData->CopySeams(std::nullopt);
    return;
  }
  // Only the notice depends on the size: 20000 vertices give none and 20001 do, but a smaller mesh
  // is searched on the thread as well.
  if (vertices.size() > 20000) {
    Info(this,
         "The mesh has more than 20k vertices so the seams generation may take a while... The generation will "
         "process in a background thread.");
  }
  seamThreadWorker = std::make_unique<SeamThread>();
  // Set before the thread starts, because a short search could finish and clear the flag first,
  // and setting it afterwards would leave it on.
  seamThreadWorker->isActive = true;
  // The thread owns a share of the state and its own vertex array, so it never reads the model.
  // The search pointer is not owning: the SeamThread object must outlive its thread.
  seamThreadWorker->Start([state = m_state, search = seamThreadWorker.get(), vertices = std::move(vertices),
                           generation, deep = deepSeamsHandler](std::stop_token stop) {
    auto pairs = deep ? SeamSearch::Distance(vertices, stop, search->progress)
                      : SeamSearch::Exact(vertices, stop, search->progress);
    if (pairs) ThreadRegisterSeamsDone(*state, generation, std::move(*pairs), *search, stop);
  });
}

void Carvix_Model::ThreadRegisterSeamsCancel() {
  if (!seamThreadWorker) return;
  // Read before cancelling, since only an unfinished search has its pairs cleared; those of a
  // finished search survive disabling the component. Clearing after Cancel also removes pairs that
  // the thread stored just before it was stopped.
  const bool wasActive = seamThreadWorker->isActive;
  seamThreadWorker->Cancel();
  if (wasActive) {
    std::lock_guard lock(m_state->mutex);
    if (m_state->working) m_state->working->m_seams.reset();
    if (m_state->stored) m_state->stored->CopySeams(std::nullopt);
  }
  if (wasActive && initialModelData) initialModelData->CopySeams(std::nullopt);
  seamThreadWorker->isActive = false;
}

bool Carvix_Model::RefusedDuringSeamSearch() {
  if (!SeamSearchActive()) return false;
  Info(this, kSeamsInProgress);
  return true;
}

// ---- Own history ----

void Carvix_Model::RecordHistory(bool deepHistory, bool restore) {
  HistoryRecord record;
  {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->working) return;
    const ModelData& working = *m_state->working;
    record.vertices = working.m_vertices;
    // A shallow record holds positions only and suits changes that keep the vertex count. The
    // presence of triangles is what later tells UndoHistory that a record is deep.
    if (deepHistory) {
      record.triangles = working.m_triangles;
      record.normals = working.m_normals;
      record.uvs = working.m_uvs;
      record.restore = restore;
    }
  }
  historyRecords.push_back(std::move(record));
  // Drops the oldest record once the limit is passed: with a limit of 10, the eleventh push
  // removes the first. With a limit of 0 the record just added is removed again.
  if (static_cast<int>(historyRecords.size()) > Carvix_Preferences::pref_MaxHistoryRecords) {
    historyRecords.erase(historyRecords.begin());
  }
}

void Carvix_Model::UndoHistory() {
  if (RefusedDuringSeamSearch() || historyRecords.empty()) return;
  HistoryRecord record = std::move(historyRecords.back());
  historyRecords.pop_back();
  bool sameCount = true;
  {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->working) return;
    ModelData& working = *m_state->working;
    if (record.triangles) {
      // Compared before the positions are replaced below, while the working copy still has the old
      // count.
      sameCount = working.m_vertices.size() == record.vertices.size();
      working.m_triangles = std::move(*record.triangles);
      working.m_normals = std::move(*record.normals);
      working.m_uvs = std::move(*record.uvs);
    }
    working.m_vertices = std::move(record.vertices);
  }
  if (sameCount) {
    RefreshEntireMesh(true);
  } else {
    // The counts differ, so the mesh needs a safe order of assignment, which the record's restore
    // flag selects: true puts vertices first, false triangles first. The registration that follows
    // rebuilds the stored copy and the seams for the new count.
    RefreshEntireMesh(!record.restore);
    RegisterModel(false);
  }
}

// ---- Pushing the working copy into the mesh ----

void Carvix_Model::RefreshVertices() {
  Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
  if (!mesh) return;
  std::lock_guard lock(m_state->mutex);
  if (m_state->working) mesh->SetVertices(m_state->working->m_vertices);
}

bool Carvix_Model::TryRefreshVertices() {
  Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
  if (!mesh) return false;
  // Does not wait for a brush pass that holds the lock, so the calling frame is not held up. A
  // missing mesh also returns false, while a missing working copy returns true with nothing
  // pushed.
  std::unique_lock lock(m_state->mutex, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  if (m_state->working) mesh->SetVertices(m_state->working->m_vertices);
  return true;
}

void Carvix_Model::RecalculateBounds() {
  if (Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr) mesh->RecalculateBounds();
}

void Carvix_Model::RecalculateNormals(bool forceRecalculateNormals) {
  Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
  // The results go into the engine mesh only; the working copy's m_normals are not updated.
  if (!mesh || !(forceRecalculateNormals || recalculateNormals)) return;
  if (alternativeNormalsRecalculation) {
    AlternativeNormals::RecalculateNormals(*mesh, normalsAngle);
  } else {
    mesh->RecalculateNormals();
  }
}

void Carvix_Model::RefreshEntireMesh(bool trisGoFirst) {
  Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
  if (!mesh) return;
  {
    std::lock_guard lock(m_state->mutex);
    if (!m_state->working) return;
    const ModelData& working = *m_state->working;
    // The order matters when the vertex count changes. Going from 100 vertices to 60, triangles go
    // first, or old indices up to 99 would point past the new array. Going from 60 to 100,
    // vertices go first, so that the new indices have something to point at.
    if (trisGoFirst) {
      mesh->SetTriangles(working.m_triangles, 0);
      mesh->SetVertices(working.m_vertices);
    } else {
      mesh->SetVertices(working.m_vertices);
      mesh->SetTriangles(working.m_triangles, 0);
    }
    const std::size_t count = static_cast<std::size_t>(mesh->VertexCount());
    // A channel whose length differs from the vertex count is skipped, and the mesh keeps what it
    // has there.
    if (working.m_normals.size() == count) mesh->SetNormals(working.m_normals);
    if (working.m_uvs.size() == count) mesh->SetUVs(0, working.m_uvs);
    if (working.m_uvs2 && !working.m_uvs2->empty() && working.m_uvs2->size() == count) mesh->SetUVs(1, *working.m_uvs2);
    if (working.m_uvs3 && !working.m_uvs3->empty() && working.m_uvs3->size() == count) mesh->SetUVs(2, *working.m_uvs3);
  }
  // Called after the lock is released, because the refresh can end in RegisterModel, which takes
  // the lock itself. Normals come last, so recalculated ones replace those copied above when that
  // setting is on.
  RefreshMeshCollider();
  RecalculateBounds();
  RecalculateNormals(false);
}

void Carvix_Model::RefreshMeshCollider() {
  Mesh* mesh = meshFilter ? meshFilter->SharedMesh() : nullptr;
  if (meshCollider && mesh && mesh->VertexCount() >= 3) meshCollider->SetSharedMesh(mesh);
  PKMesh* editable = GetComponent<PKMesh>();
  if (!editable) return;
  const Plykit::PolyMeshComponent* polyMesh = editable->PlykitMesh();
  const int positions = polyMesh ? polyMesh->Mesh().VertexCount() : 0;
  const Mesh* colliderMesh = meshCollider ? meshCollider->SharedMesh() : nullptr;
  // The editable mesh has positions but the collider ended up with no vertices, so the sculpted
  // result is abandoned and the editable mesh's own state wins.
  if (positions >= 1 && (!colliderMesh || colliderMesh->VertexCount() == 0)) {
    VornEngine::Debug::LogError("Sculpt mode generated invalid state.  Recovering previous state.");
    RecoverEditableMesh();
    return;
  }
  const int sculpted = mesh ? mesh->VertexCount() : 0;
  if (positions >= 1 && sculpted != positions) {
    // The editable mesh would be rebuilt from positions that do not fit its faces.
    Carvix_Debug::Debug(this,
                        "The sculpted mesh of " + Name() + " has " + std::to_string(sculpted) +
                            " vertices but its editable mesh has " + std::to_string(positions) +
                            ". Recovering previous state.",
                        Carvix_Debug::DebugType::Error);
    RecoverEditableMesh();
    // Recovery rebuilt the engine mesh, so the copies are read from it again; the initial data is
    // kept.
    RegisterModel(false);
    return;
  }
  if (!tool) {
    Carvix_Debug::Debug(this, "The modelling tool is missing. The sculpted vertices of " + Name() +
                                  " were not written back",
                        Carvix_Debug::DebugType::Error);
    return;
  }
  tool->UpdatePlykitMesh(SceneObject(), mesh ? mesh->Vertices() : std::vector<Vector3>{});
}

void Carvix_Model::RecoverEditableMesh() {
  PKMesh* editable = GetComponent<PKMesh>();
  // Both callers have found at least one position in the editable mesh, so the component exists
  // here.
  editable->SetState(*editable->GetState(true));
}

// ---- Whole-model operations ----

void Carvix_Model::RestoreOriginalMesh() {
  if (RefusedDuringSeamSearch() || !initialModelData) return;
  {
    std::lock_guard lock(m_state->mutex);
    // Two separate copies are made, so that later strokes leave the initial data untouched and the
    // model can be restored again.
    m_state->working = ModelData::Copy(*initialModelData);
    m_state->stored = ModelData::Copy(*initialModelData);
    ++m_state->generation;
  }
  RefreshEntireMesh(true);
}

void Carvix_Model::ManuallyResetComponent() {
  {
    std::lock_guard lock(m_state->mutex);
    m_state->working.reset();
    ++m_state->generation;
  }
  FirstRun();
  RefreshMeshCollider();
}

void Carvix_Model::CombineMesh() {
  if (RefusedDuringSeamSearch()) return;
  GeometryModification::CombineChildren(meshFilter.Get(), this);
}

}  // namespace Carvix
