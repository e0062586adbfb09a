#pragma once
// Makes one mesh object sculptable: working, stored and initial copies of its mesh arrays, an own history, seam
// pairs found on a thread of its own, and a mesh collider that follows the sculpted surface. Refreshing the
// collider hands the vertices to the modelling tool, which records them as one "Sculpt" undo step.
//
// Threads: the working and stored copies live in the shared SculptState and are read or replaced only under its
// lock (see SculptState.h); everything else here is main-thread state.

#include <memory>
#include <vector>

#include "core/InterfaceRef.h"
#include "modelling_tool/base/IPlykitTool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/physics/MeshCollider.h"
#include "tools/sculpting/HistoryRecord.h"
#include "tools/sculpting/ModelData.h"
#include "tools/sculpting/SculptState.h"
#include "tools/sculpting/SeamThread.h"

namespace Arbelt::PlykitIntegration {
class PKMesh;
}

namespace Carvix {

class Carvix_Model : public VornEngine::ScriptBehaviour {
 public:
  Carvix_Model();
  ~Carvix_Model() override;

  // ---- Copies and history ----
  // The working and stored copies, with the lock that guards them.
  const std::shared_ptr<SculptState>& State() const { return m_state; }
  std::unique_ptr<ModelData> initialModelData;
  std::vector<HistoryRecord> historyRecords;

  // ---- Settings ----
  VornEngine::Ref<VornEngine::MeshFilter> meshFilter;
  VornEngine::Ref<VornEngine::MeshCollider> meshCollider;
  bool recalculateNormals = true;
  bool alternativeNormalsRecalculation = false;  // angle-weighted normals instead of the engine's
  float normalsAngle = 90.0f;                    // degrees
  bool createNewReference = true;
  bool registerSeams = true;
  bool deepSeamsHandler = false;  // distance search instead of the exact-position one
  Arbelt::QvCommon::InterfaceRef<Arbelt::DeDudaziv::IPlykitTool> tool;
  // The running or last seam search; null before the first.
  std::unique_ptr<SeamThread> seamThreadWorker;

  // ---- Registration ----
  // The editable meshes of the document, which the sculpting workspace makes sculptable: every live one but those
  // of the modelling tool's own hierarchy, whose overlays are no document meshes.
  static std::vector<Arbelt::PlykitIntegration::PKMesh*> DocumentMeshes();
  void RegisterModel(bool includeInitialData);
  void RegisterSeams();
  void ThreadRegisterSeamsCancel();
  // A seam search was started and has neither finished nor been cancelled.
  bool SeamSearchActive() const { return seamThreadWorker && seamThreadWorker->isActive; }

  // ---- Own history ----
  void RecordHistory(bool deepHistory, bool restore);
  void UndoHistory();
  void ClearHistory() { historyRecords.clear(); }

  // ---- Pushing the working copy into the mesh ----
  void RefreshVertices();
  // As RefreshVertices, unless a pass holds the working copy: then false and nothing changes.
  bool TryRefreshVertices();
  void RecalculateBounds();
  void RecalculateNormals(bool forceRecalculateNormals);
  void RefreshEntireMesh(bool trisGoFirst);
  // The collider takes the mesh, then the vertices go back to the modelling tool.
  void RefreshMeshCollider();

  // ---- Whole-model operations ----
  void RestoreOriginalMesh();
  void ManuallyResetComponent();
  void CombineMesh();

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FirstRun();
  // The search is running: says so with the model as sender.
  bool RefusedDuringSeamSearch();
  // Rebuilds the editable mesh and its engine mesh from the editable mesh's own state.
  void RecoverEditableMesh();
  void MarkLive(bool live);

  std::shared_ptr<SculptState> m_state = std::make_shared<SculptState>();
};

}  // namespace Carvix
