// Commands on whole objects: the editable-mesh operations of every selected object, merging, transforms to typed
// values, renaming, showing and hiding, and the per-object modifier flags. Each is one undo step.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/Toast.h"
#include "handles/BaseHandle.h"
#include "handles/PositionHandle.h"
#include "handles/RotationHandle.h"
#include "handles/ScaleHandle.h"
#include "mesh/model/PKMesh.h"
#include "modelling_tool/PlykitTool.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DeDudaziv {

using PlykitIntegration::MeshState;
using PlykitIntegration::PKMesh;
using QvCommon::Record;
using QvCommon::Toast;
using VornEngine::Quaternion;
using VornEngine::Ref;
using VornEngine::Vector3;

namespace {

// Where an object stands: what a typed transform changes and its record puts back.
struct Placement {
  // The three values travel together: what Of reads here is what ApplyTo writes back, so a field
  // added to one must be added to the other or undo will restore part of an object.
  Vector3 position;
  Quaternion rotation;
  Vector3 localScale;

  static Placement Of(const VornEngine::Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
  }
  void ApplyTo(VornEngine::Transform& transform) const {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(localScale);
  }
};

}  // namespace

// ---- Editable-mesh operations of the selected objects ----

void PlykitTool::ApplyMirrorModifier() {
  RunPKMeshAction([this](PKMesh& mesh) { mesh.ApplyMirrorModifier(m_rte.Get()); }, "Apply Mirror Modifier");
}

void PlykitTool::MirrorObject(bool flipX, bool flipY, bool flipZ) {
  // The flags are captured by value, so the selected meshes are mirrored with the same axes
  // whenever the action runs.
  RunPKMeshAction([this, flipX, flipY, flipZ](PKMesh& mesh) { mesh.Mirror(m_rte.Get(), flipX, flipY, flipZ); },
                  "Mirror Object");
}

void PlykitTool::Duplicate() {
  RunPKMeshAction([this](PKMesh& mesh) { mesh.Duplicate(m_rte.Get()); }, "Duplicate Object");
}

void PlykitTool::DeleteObject() {
  // Unlike the three operations above, deletion passes the two trailing flags itself instead of
  // relying on their defaults.
  RunPKMeshAction([this](PKMesh& mesh) { mesh.Delete(m_rte.Get()); }, "Delete Object", false, true);
}

// ---- Merging ----

void PlykitTool::MergeObjects() {
  // The merge runs in a fixed order inside one open record: collect the meshes, snapshot the
  // target, combine, snapshot it again, record both states, then select the results and destroy
  // the objects that were absorbed.
  if (!m_rte) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  QvCommon::IRuntimeSelection* selection = m_rte->Selection();
  undo->BeginRecord();
  const std::string name = "Merge Objects";
  Toast::ShowToast(name);

  // These two lists run in parallel: meshes[i] and polygons[i] belong to the same object. The
  // clean-up loop at the end relies on it to get from a polygon mesh back to its scene object.
  std::vector<PKMesh*> meshes;
  std::vector<Plykit::PolyMeshComponent*> polygons;
  if (selection->ActiveObject()) {
    for (const auto& object : selection->GameObjects()) {
      PKMesh* mesh = object ? object->GetComponent<PKMesh>() : nullptr;
      Plykit::PolyMeshComponent* polygon = mesh ? mesh->PlykitMesh() : nullptr;
      // An object without a PKMesh, or whose PKMesh has no polygon mesh, is left out of both lists
      // at once, which keeps their indices in step.
      if (!polygon) continue;
      meshes.push_back(mesh);
      polygons.push_back(polygon);
    }
  }
  // The record is already open here, so this exit has to close it as well. With no active object
  // the lists stay empty and the method also leaves this way.
  if (meshes.empty()) {
    undo->EndRecord();
    return;
  }

  // The first usable object in selection order is the merge target: it receives the combined
  // geometry and is the object the undo record restores.
  PKMesh& first = *meshes.front();
  // The old position and state must be read before CombineMeshes, which is handed this same mesh
  // as its target. Read afterwards, they would equal the new ones and undo would change nothing.
  const Vector3 oldPosition = first.Transform()->Position();
  const std::shared_ptr<MeshState> oldState = first.GetState(true);
  const std::vector<Plykit::PolyMeshComponent*> result = Plykit::CombineMeshes(polygons, *polygons.front());
  const Vector3 newPosition = first.Transform()->Position();
  const std::shared_ptr<MeshState> newState = first.GetState(true);

  // The record can outlive the object, so it keeps a Ref instead of a pointer. If the target is
  // gone at replay time, the lambda returns false and touches nothing.
  const Ref<PKMesh> target(&first);
  const auto replay = [target, name](const std::string& prefix, Vector3 position,
                                     const std::shared_ptr<MeshState>& state) {
    PKMesh* live = target.Get();
    if (!live) return false;
    live->Transform()->SetPosition(position);
    live->SetState(*state);
    Toast::ShowToast(prefix + name);
    return true;
  };
  // The states are held through shared pointers copied into the lambdas, so they live as long as
  // the record does, after this method has returned.
  undo->CreateRecord([replay, newPosition, newState](Record&) { return replay("Redo ", newPosition, newState); },
                     [replay, oldPosition, oldState](Record&) { return replay("Undo ", oldPosition, oldState); });

  if (!result.empty()) {
    // The result counts as split when it holds a mesh other than the target. With A as target, a
    // result of {A} is not split and the selection stays as it is, while {A, D} is split and both
    // A and D become selected.
    const bool split = std::any_of(result.begin(), result.end(),
                                   [&](const Plykit::PolyMeshComponent* mesh) { return mesh != polygons.front(); });
    if (split) {
      std::vector<VornEngine::SceneObject*> objects;
      for (Plykit::PolyMeshComponent* mesh : result)
        if (mesh) objects.push_back(mesh->SceneObject());
      SelectObjects(objects);
    }
    QvCommon::ExposeToEditorArray merged;
    // Sources that do not appear in the result are the ones to remove. Merging A, B and C into {A}
    // skips A and collects B and C. An object without an ExposeToEditor component is not
    // collected.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
      if (std::find(result.begin(), result.end(), polygons[i]) != result.end()) continue;
      if (auto* exposed = meshes[i]->SceneObject()->GetComponent<QvCommon::ExposeToEditor>())
        merged.emplace_back(exposed);
    }
    // Destruction goes through the undo system and before EndRecord, so that one undo brings back
    // the sources together with the target's old shape.
    if (!merged.empty()) undo->DestroyObjects(merged);
  }
  undo->EndRecord();
}

// ---- Transforms to typed values ----

void PlykitTool::TransformObjects(const std::string& actionName, QvHandles::BaseHandle* handle,
                                  const std::function<void(VornEngine::Transform& target)>& change) {
  // Two lists are at work: objects holds what gets recorded (the selection plus the handle's
  // targets), while targets holds what change is applied to. An empty selection ends the call
  // before a record is opened.
  if (!m_rte) return;
  std::vector<Ref<VornEngine::Transform>> objects;
  for (const auto& object : m_rte->Selection()->GameObjects())
    if (object) objects.emplace_back(object->Transform());
  if (objects.empty()) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();

  // The handle may move objects outside the selection (a pivot's targets): they are recorded too, each once, so
  // that undo reaches every object the command changed.
  const QvHandles::TransformArray targets = handle ? handle->RealTargets() : QvHandles::TransformArray{};
  for (const Ref<VornEngine::Transform>& target : targets)
    if (target && std::find(objects.begin(), objects.end(), target) == objects.end()) objects.push_back(target);
  // before[i] belongs to objects[i], so nothing may be added to or removed from objects after this
  // point. The placements have to be taken before change runs.
  std::vector<Placement> before;
  for (const Ref<VornEngine::Transform>& object : objects) before.push_back(Placement::Of(*object));

  for (const Ref<VornEngine::Transform>& target : targets)
    if (target) change(*target);
  // The handle is refreshed once the targets have moved and before the new placements are read, so
  // whatever the refresh does to these objects is part of the redo state.
  if (handle) handle->Refresh();

  // One record is made per object inside the shared step. With two selected objects and three
  // targets, one of them in both lists, four records are made and a single undo reverts them.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    VornEngine::Transform* object = objects[i].Get();
    // Skipping with continue instead of erasing keeps i aligned with before.
    if (!object) continue;
    const Placement after = Placement::Of(*object);
    Toast::ShowToast(actionName);
    const Ref<VornEngine::Transform> recorded(object);
    const auto replay = [recorded, actionName](const std::string& prefix, const Placement& placement) {
      VornEngine::Transform* live = recorded.Get();
      if (!live) return false;
      placement.ApplyTo(*live);
      // Undo and redo move the object as well, so the collider needs the same refresh as after the
      // first change.
      RefreshObjectColliderHack(live->SceneObject());
      Toast::ShowToast(prefix + actionName);
      return true;
    };
    // The old placement is copied into the lambda because before is a local list that ends with
    // this call.
    undo->CreateRecord([replay, after](Record&) { return replay("Redo ", after); },
                       [replay, placement = before[i]](Record&) { return replay("Undo ", placement); });
    RefreshObjectColliderHack(object->SceneObject());
  }
  undo->EndRecord();
  UpdateVertexCount();
}

void PlykitTool::MoveToObject(Vector3 position) {
  QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  // The position is absolute: with several targets, they all end up at the same point. Without a
  // selection component no handle is passed.
  TransformObjects("Move Object", component ? component->PositionHandle() : nullptr,
                   [position](VornEngine::Transform& target) { target.SetPosition(position); });
}

void PlykitTool::RotateObject(Quaternion rotation) {
  QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  TransformObjects("Rotate Object", component ? component->RotationHandle() : nullptr,
                   [rotation](VornEngine::Transform& target) { target.SetRotation(rotation); });
}

void PlykitTool::ScaleObject(Vector3 factors, Quaternion) {
  QvCommon::IRuntimeSelectionComponent* component = m_selectionComponent.Get();
  TransformObjects("Scale Object", component ? component->ScaleHandle() : nullptr,
                   [factors](VornEngine::Transform& target) {
                     // Scaling is relative, unlike moving and rotating: the factors multiply the
                     // present scale per axis. A local scale of (2, 1, 1) with factors (1.5, 2, 1)
                     // becomes (3, 2, 1).
                     target.SetLocalScale(Vector3::Scale(target.LocalScale(), factors));
                   });
}

void PlykitTool::RefreshObjectColliderHack(VornEngine::SceneObject* go) {
  if (!go || !go->GetComponent<QvCommon::ExposeToEditor>()) return;
  auto* collider = go->GetComponent<VornEngine::MeshCollider>();
  if (!collider) return;
  // Switching the collider off and on makes ray casts read the new transform.
  collider->SetEnabled(false);
  collider->SetEnabled(true);
}

// ---- Name, visibility and modifiers ----

void PlykitTool::Rename(VornEngine::SceneObject* go, const std::string& newName) {
  if (!go || !m_rte) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  // The old name must be read before SetName below, as the undo lambda has no other source for it.
  const std::string oldName = go->Name();
  const std::string actionName = "Object Rename";
  Toast::ShowToast(actionName);
  const Ref<VornEngine::SceneObject> target(go);
  // One lambda serves both directions, with the name and the toast prefix as arguments. It returns
  // false when the object no longer exists.
  const auto replay = [target, actionName](const std::string& prefix, const std::string& name) {
    VornEngine::SceneObject* live = target.Get();
    if (!live) return false;
    live->SetName(name);
    Toast::ShowToast(prefix + actionName);
    return true;
  };
  undo->CreateRecord([replay, newName](Record&) { return replay("Redo ", newName); },
                     [replay, oldName](Record&) { return replay("Undo ", oldName); });
  go->SetName(newName);
  undo->EndRecord();
}

void PlykitTool::ShowVisibility(VornEngine::SceneObject* go, bool show, VisibilityAction setVisibility,
                                Callback callback) {
  if (!go || !m_rte || !setVisibility) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  const std::string actionName = show ? "Show Object" : "Hide Object";
  // The earlier state is derived from the request and not read from the object, so the call is
  // meant for a real change: showing records hiding as its undo, and the reverse.
  const bool oldValue = !show;
  // With multiselect on, SelectObject toggles, and since the object is known to be selected this
  // removes it. It happens inside the open record, so undo also restores the selection.
  if (IsInSelection(go)) SelectObject(go, true, true);
  Toast::ShowToast(actionName);
  // The first run, undo and redo share this path, so the callback, when there is one, is told of
  // each of them after the visibility is set.
  const auto apply = [setVisibility, callback](bool value) {
    setVisibility(value);
    if (callback) callback();
  };
  undo->CreateRecord(
      [apply, actionName, show](Record&) {
        Toast::ShowToast("Redo " + actionName);
        apply(show);
        return true;
      },
      [apply, actionName, oldValue](Record&) {
        Toast::ShowToast("Undo " + actionName);
        apply(oldValue);
        return true;
      });
  apply(show);
  undo->EndRecord();
}

void PlykitTool::SetModifiers(ModifierAction setValues, VornEngine::SceneObject* go, bool castShadows,
                              bool receiveShadows, bool mirrorX, bool mirrorY, bool mirrorZ, bool oldCastShadows,
                              bool oldReceiveShadows, bool oldMirrorX, bool oldMirrorY, bool oldMirrorZ) {
  // Equal old and new flags end the call before a record opens, which keeps an empty step out of
  // the history.
  if (castShadows == oldCastShadows && receiveShadows == oldReceiveShadows && mirrorX == oldMirrorX &&
      mirrorY == oldMirrorY && mirrorZ == oldMirrorZ)
    return;
  if (!go || !m_rte || !setValues) return;
  QvCommon::IRuntimeUndo* undo = m_rte->Undo();
  undo->BeginRecord();
  const std::string actionName = "Set Modifiers";
  Toast::ShowToast(actionName);
  const Ref<VornEngine::SceneObject> target(go);
  // The setter is stored in the record and called again on undo and redo, so whatever it captures
  // must stay valid as long as the record does.
  const auto replay = [setValues, target, actionName](const std::string& prefix, bool cast, bool receive, bool x,
                                                      bool y, bool z) {
    VornEngine::SceneObject* live = target.Get();
    if (!live) return false;
    setValues(live, cast, receive, x, y, z);
    Toast::ShowToast(prefix + actionName);
    return true;
  };
  // Both lambdas copy the flags: redo applies the five new values and undo the five old ones the
  // caller supplied, not values read from the object.
  undo->CreateRecord(
      [=](Record&) { return replay("Redo ", castShadows, receiveShadows, mirrorX, mirrorY, mirrorZ); },
      [=](Record&) {
        return replay("Undo ", oldCastShadows, oldReceiveShadows, oldMirrorX, oldMirrorY, oldMirrorZ);
      });
  setValues(go, castShadows, receiveShadows, mirrorX, mirrorY, mirrorZ);
  undo->EndRecord();
}

}  // namespace Arbelt::DeDudaziv
