// The sculpt write-back: the vertex positions a sculpt stroke produced go back into the object's editable mesh as
// one undo step.

#include <string>
#include <vector>

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::DeDudaziv {

using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

// Sculpting moves vertices only: the texture coordinates stay as they were, on the polygon mesh and on the engine
// mesh the renderer draws.
void PutBackUVs(Plykit::PolyMeshComponent& mesh, const std::vector<Vector4>& uvs) {
  mesh.Mesh().SetUVs(0, uvs);
  VornEngine::Mesh* engineMesh = mesh.EngineMesh();
  if (!engineMesh || engineMesh->VertexCount() != static_cast<int>(uvs.size())) return;
  std::vector<VornEngine::Vector2> firstTwo;
  firstTwo.reserve(uvs.size());
  for (const Vector4& uv : uvs) firstTwo.emplace_back(uv.x, uv.y);
  engineMesh->SetUVs(0, firstTwo);
}

}  // namespace

void PlykitTool::UpdatePlykitMesh(VornEngine::SceneObject* go, const std::vector<Vector3>& positions) {
  PlykitIntegration::PKMesh* pkMesh = go ? go->GetComponent<PlykitIntegration::PKMesh>() : nullptr;
  Plykit::PolyMeshComponent* mesh = pkMesh ? pkMesh->PlykitMesh() : nullptr;
  if (!mesh) {
    VornEngine::Debug::LogError("The sculpted object has no editable mesh; nothing was written back.");
    return;
  }
  const int vertexCount = mesh->Mesh().VertexCount();
  if (static_cast<int>(positions.size()) != vertexCount) {
    VornEngine::Debug::LogError("The sculpt gave " + std::to_string(positions.size()) + " positions for the " +
                                std::to_string(vertexCount) + " vertices of '" + go->Name() +
                                "'; nothing was written back.");
    return;
  }
  if (!m_rte) return;

  m_rte->Undo()->BeginRecord();
  const Vector3 oldPosition = go->Transform()->Position();
  const std::shared_ptr<PlykitIntegration::MeshState> oldState = pkMesh->GetState(true);
  std::vector<Vector4> uvs;
  mesh->Mesh().GetUVs(0, uvs);
  mesh->RebuildWithPositionsAndFaces(positions, mesh->Mesh().Faces(), Plykit::RefreshMask::All & ~Plykit::UV);
  PutBackUVs(*mesh, uvs);
  const Vector3 newPosition = go->Transform()->Position();
  const std::shared_ptr<PlykitIntegration::MeshState> newState = pkMesh->GetState(true);
  Toast::ShowToast("Sculpt");

  const VornEngine::Ref<PlykitIntegration::PKMesh> target(pkMesh);
  const auto replay = [this, target, uvs](const std::string& text, Vector3 position,
                                          const std::shared_ptr<PlykitIntegration::MeshState>& state) {
    PlykitIntegration::PKMesh* replayed = target.Get();
    if (!replayed || !replayed->PlykitMesh()) return false;
    Toast::ShowToast(text);
    replayed->SceneObject()->Transform()->SetPosition(position);
    replayed->SetState(*state);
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
