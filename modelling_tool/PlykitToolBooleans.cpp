// Booleans of two selected objects through the boolean generator's brushes: the object selected first keeps the
// union, intersection or difference, the other is deleted, and the whole change is one undo step.

#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "generators/CSGBrush.h"
#include "generators/CSGBrushOperation.h"
#include "mesh/model/PKMesh.h"
#include "mesh_editors/EditorSteps.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::MeshState;
using PlykitIntegration::PKMesh;
using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Material;
using VornEngine::Ref;
using VornEngine::Vector3;

namespace {

constexpr float kVertexSnap = 0.00001f;

LibCSG::Operation CodeOf(BooleanOperation operation) {
  if (operation == BooleanOperation::Union) return LibCSG::Operation::OPERATION_UNION;
  if (operation == BooleanOperation::Subtract) return LibCSG::Operation::OPERATION_SUBTRACTION;
  return LibCSG::Operation::OPERATION_INTERSECTION;
}

std::string WordOf(BooleanOperation operation) {
  if (operation == BooleanOperation::Union) return "Union";
  if (operation == BooleanOperation::Subtract) return "Subtract";
  return "Intersect";
}

// An operand needs its editable mesh, the engine mesh it draws, a renderer for the materials and its editor
// registration, through which B is deleted with undo.
struct Operand {
  PKMesh* mesh = nullptr;
  VornEngine::Mesh* engineMesh = nullptr;
  VornEngine::MeshRenderer* renderer = nullptr;
};

bool ReadOperand(VornEngine::SceneObject* object, Operand& operand) {
  operand.mesh = object ? object->GetComponent<PKMesh>() : nullptr;
  if (!operand.mesh || !operand.mesh->PlykitMesh()) return false;
  auto* filter = object->GetComponent<VornEngine::MeshFilter>();
  operand.engineMesh = filter ? filter->SharedMesh() : nullptr;
  operand.renderer = object->GetComponent<VornEngine::MeshRenderer>();
  return operand.engineMesh && operand.renderer && object->GetComponent<QvCommon::ExposeToEditor>();
}

std::vector<Ref<Material>> Held(const std::vector<Material*>& materials) {
  return {materials.begin(), materials.end()};
}

std::vector<Material*> Live(const std::vector<Ref<Material>>& materials) {
  std::vector<Material*> live;
  for (const Ref<Material>& material : materials) live.push_back(material.Get());
  return live;
}

// The generator answers in A's space with A's local scale already applied, which A's transform applies again: the
// result is brought back to A's own space (the generator refuses an A with a zero scale component), or into world
// space through A's whole transform.
void PlaceResult(VornEngine::Mesh& mesh, const VornEngine::Transform& a, bool inWorldSpace) {
  const Vector3 scale = a.LocalScale();
  std::vector<Vector3> vertices = mesh.Vertices();
  for (Vector3& v : vertices) {
    v = Vector3(v.x / scale.x, v.y / scale.y, v.z / scale.z);
    if (inWorldSpace) v = a.TransformPoint(v);
  }
  mesh.SetVertices(vertices);
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
}

}  // namespace

void PlykitTool::BooleanOperatorNew(BooleanOperation operation) { RunBoolean(operation, false); }

void PlykitTool::BooleanOperator(BooleanOperation operation) { RunBoolean(operation, true); }

void PlykitTool::RunBoolean(BooleanOperation operation, bool inWorldSpace) {
  if (!m_rte) return;
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  const std::vector<Ref<VornEngine::SceneObject>> selected = selection->GameObjects();
  // The selection lists the latest object first: the one selected first keeps the result.
  Operand a, b;
  if (selected.size() != 2 || !ReadOperand(selected[1].Get(), a) || !ReadOperand(selected[0].Get(), b)) {
    Toast::ShowToast("Please Select 2 Objects");
    return;
  }
  const std::string word = WordOf(operation);
  VornEngine::SceneObject* objectA = a.mesh->SceneObject();
  VornEngine::SceneObject* objectB = b.mesh->SceneObject();
  VornEngine::Transform* transformA = objectA->Transform();
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();

  // The brushes and the merge only read the operands: done before the group opens, a refusal leaves no step.
  const std::vector<Material*> oldMaterials = a.renderer->SharedMaterials();
  LibCSG::CSGBrush brushA(objectA);
  brushA.build_from_mesh(*a.engineMesh, 0);
  LibCSG::CSGBrush brushB(objectB);
  brushB.build_from_mesh(*b.engineMesh, static_cast<int>(oldMaterials.size()));
  LibCSG::CSGBrush merged("Result");
  auto* resultFilter = merged.obj->AddComponent<VornEngine::MeshFilter>();
  merged.obj->AddComponent<VornEngine::MeshRenderer>();
  if (!LibCSG::CSGBrushOperation::merge_brushes(CodeOf(operation), brushA, brushB, merged, kVertexSnap)) {
    VornEngine::Object::DestroyImmediate(merged.obj.Get());
    Toast::ShowToast("Unable to " + word + " Objects");
    return;
  }
  undo->BeginRecord();
  const Vector3 oldPosition = transformA->Position();
  const std::shared_ptr<MeshState> oldState = a.mesh->GetState(true);

  VornEngine::Mesh* mesh = VornEngine::Mesh::Create();
  resultFilter->SetSharedMesh(mesh);
  merged.getMesh(mesh);
  PlaceResult(*mesh, *transformA, inWorldSpace);
  std::vector<Material*> newMaterials = oldMaterials;
  for (Material* material : b.renderer->SharedMaterials()) newMaterials.push_back(material);
  objectA->GetComponent<VornEngine::MeshFilter>()->SetSharedMesh(mesh);
  a.renderer->SetSharedMaterials(newMaterials);
  if (inWorldSpace) {
    transformA->SetPosition(Vector3::zero);
    transformA->SetEulerAngles(Vector3::zero);
    transformA->SetLocalScale(Vector3::one);
  }
  Plykit::PolyMeshComponent& polygons = *a.mesh->PlykitMesh();
  Plykit::Import(*mesh, newMaterials, Plykit::ImportSettings{true, false, 1}, polygons);
  PlykitIntegration::EditorSteps::Rebuild(polygons);
  SelectObjects({objectA});
  a.mesh->CenterPivot();

  const Vector3 newPosition = transformA->Position();
  const std::shared_ptr<MeshState> newState = a.mesh->GetState(true);
  Toast::ShowToast(word + " Objects");
  // Both forms restore A's materials with its mesh: the drawn mesh gets one submesh per material when the state is
  // applied, so undo with B's materials still on the renderer left an empty submesh behind.
  const std::vector<Ref<Material>> materialsBefore = Held(oldMaterials);
  const std::vector<Ref<Material>> materialsAfter = Held(newMaterials);
  const Ref<PKMesh> targetA(a.mesh);
  const Ref<VornEngine::SceneObject> heldB(objectB);
  const auto replay = [this, targetA](const std::string& text, Vector3 position,
                                      const std::shared_ptr<MeshState>& state,
                                      const std::vector<VornEngine::SceneObject*>& select,
                                      const std::vector<Ref<Material>>& materials) {
    PKMesh* live = targetA.Get();
    if (!live) return false;
    Toast::ShowToast(text);
    live->Transform()->SetPosition(position);
    if (auto* renderer = live->SceneObject()->GetComponent<VornEngine::MeshRenderer>())
      renderer->SetSharedMaterials(Live(materials));
    live->SetState(*state);
    SelectObjects(select);
    UpdateVertexCount();
    return true;
  };
  undo->CreateRecord(
      [replay, word, newPosition, newState, targetA, materialsAfter](Record&) {
        PKMesh* live = targetA.Get();
        return replay("Redo " + word + " Objects", newPosition, newState,
                      std::vector<VornEngine::SceneObject*>{live ? live->SceneObject() : nullptr},
                      materialsAfter);
      },
      [replay, word, oldPosition, oldState, targetA, heldB, materialsBefore](Record&) {
        PKMesh* live = targetA.Get();
        std::vector<VornEngine::SceneObject*> both{live ? live->SceneObject() : nullptr};
        if (heldB) both.push_back(heldB.Get());
        return replay("Undo " + word + " Objects", oldPosition, oldState, both, materialsBefore);
      });

  const Ref<VornEngine::SceneObject> heldA(objectA);
  undo->DestroyObjects(
      {objectB->GetComponent<QvCommon::ExposeToEditor>()},
      [this, heldA] {
        if (heldA) SelectObjects({heldA.Get()});
      },
      [this, heldA, heldB] {
        if (heldA && heldB) SelectObjects({heldA.Get(), heldB.Get()});
      });
  VornEngine::Object::DestroyImmediate(merged.obj.Get());
  // A's editable mesh wrote the result into the engine mesh it had: the temporary one is not drawn any more.
  if (objectA->GetComponent<VornEngine::MeshFilter>()->SharedMesh() != mesh) VornEngine::Object::DestroyImmediate(mesh);
  undo->EndRecord();
  UpdateVertexCount();
}

}  // namespace Arbelt::DeDudaziv
