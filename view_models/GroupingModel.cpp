/*
 * Groups, ungroups, merges and separates scene objects, each as a plain operation and as a
 * recording variant. The recording variants open one undo group, run the plain operation, hand
 * created and replaced objects to the undo service and update the selection. Those that move
 * sources also record the transforms before and after the move; separating moves none, so it
 * records only creation and destruction. Both merges run through MergeFrame, which holds the
 * sources at the scene root while their geometry is read and is told to put them back afterwards.
 */
#include "view_models/GroupingModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "core/MeshUtils.h"
#include "core/RuntimeTools.h"
#include "core/TransformExtensions.h"
#include "core/TransformUtility.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scene_view/base/RenderPipelineInfo.h"

namespace Arbelt::DaRevadi::Models {

using QvCommon::ExposeToEditor;
using QvCommon::IQvE;
using VornEngine::CombineInstance;
using VornEngine::Material;
using VornEngine::Matrix4x4;
using VornEngine::Mesh;
using VornEngine::Object;
using VornEngine::SceneObject;
using VornEngine::Transform;
using VornEngine::Vector3;

namespace {

IQvE& Editor() {
  IQvE* editor = QvCommon::IOC::Resolve<IQvE>();
  // Thrown before an undo group is opened, as every recording method calls this ahead of
  // UndoGroup.
  if (!editor) throw VornEngine::InvalidOperationException("No editor is registered to record the change.");
  return *editor;
}

// One undo group that is closed on every path, a failing operation's included; the failure goes on to the caller.
class UndoGroup {
 public:
  explicit UndoGroup(QvCommon::IRuntimeUndo* undo) : m_undo(undo) { m_undo->BeginRecord(); }
  ~UndoGroup() { m_undo->EndRecord(); }
  // A copy would call EndRecord a second time for one BeginRecord.
  UndoGroup(const UndoGroup&) = delete;
  UndoGroup& operator=(const UndoGroup&) = delete;

 private:
  QvCommon::IRuntimeUndo* m_undo;
};

// Nulls and objects without ExposeToEditor are left out, so the result can be shorter than the
// input. When it feeds DestroyObjects, an unmarked object is therefore not among those handed
// over.
QvCommon::ExposeToEditorArray ExposedOf(const GameObjects& objects) {
  QvCommon::ExposeToEditorArray exposed;
  for (SceneObject* object : objects)
    if (auto* e = object ? object->GetComponent<ExposeToEditor>() : nullptr) exposed.emplace_back(e);
  return exposed;
}

QvCommon::ObjectArray AsObjects(const GameObjects& objects) {
  return QvCommon::ObjectArray(objects.begin(), objects.end());
}

std::vector<Transform*> TransformsOf(const GameObjects& objects) {
  std::vector<Transform*> transforms;
  for (SceneObject* object : objects) transforms.push_back(object->Transform());
  return transforms;
}

void BeginRecordTransforms(QvCommon::IRuntimeUndo& undo, const GameObjects& objects) {
  for (SceneObject* object : objects) {
    Transform* t = object->Transform();
    undo.BeginRecordTransform(t, t->Parent(), t->GetSiblingIndex());
  }
}

// Run after the move with the same list: parent and index are read afresh, so they are the new
// ones that pair with what BeginRecordTransforms noted.
void EndRecordTransforms(QvCommon::IRuntimeUndo& undo, const GameObjects& objects) {
  for (SceneObject* object : objects) {
    Transform* t = object->Transform();
    undo.EndRecordTransform(t, t->Parent(), t->GetSiblingIndex());
  }
}

bool PivotMode(IQvE& editor) { return editor.Tools()->PivotMode() == QvCommon::RuntimePivotMode::Pivot; }

// Sorts a copy, so the caller's order stays. The sort is stable: objects at equal depth keep their
// relative order. Depths 2, 0, 1 become 0, 1, 2, or 2, 1, 0 with deepestFirst.
GameObjects ByDepth(GameObjects objects, bool deepestFirst) {
  std::stable_sort(objects.begin(), objects.end(), [deepestFirst](SceneObject* a, SceneObject* b) {
    const int da = QvCommon::TransformExtensions::CalculateDepth(a->Transform());
    const int db = QvCommon::TransformExtensions::CalculateDepth(b->Transform());
    return deepestFirst ? da > db : da < db;
  });
  return objects;
}

SceneObject* NewExposedObject(const std::string& name) {
  SceneObject* object = SceneObject::Create(name);
  object->AddComponent<ExposeToEditor>();
  return object;
}

// What both merges share: the sources at the scene root for the duration, the merged object, and the matrices that
// take world space into the merged object's mesh (toLocal, then finish).
class MergeFrame {
 public:
  MergeFrame(const GameObjects& objects, SceneObject* centre) : m_objects(objects) {
    if (objects.empty()) return;
    // naming supplies the name of the result and, in MergeOptimized, its parent; without a centre
    // the first source takes that part.
    naming = centre ? centre : objects.front();
    for (SceneObject* object : objects) {
      // The parent is noted before the detach, and one entry is stored per object, so m_parents[i]
      // belongs to m_objects[i]. A source nested in another source is detached too and returns
      // under it later.
      m_parents.emplace_back(object->Transform()->Parent());
      object->Transform()->SetParent(nullptr, true);
    }
    merged = NewExposedObject(naming->Name());
    if (centre) {
      toLocal = merged->Transform()->WorldToLocalMatrix();
      finish = Matrix4x4::TRS(Vector3::zero, centre->Transform()->Rotation(), centre->Transform()->LocalScale());
    } else {
      const Vector3 position = QvCommon::TransformUtility::GetCommonCenter(TransformsOf(objects));
      merged->Transform()->SetPosition(position);
      // Subtracting the common centre offsets the position given to merged. With the centre at x
      // 2, a vertex at world x 5 is stored at 3, and 2 + 3 shows it at 5 again.
      toLocal = Matrix4x4::Translate(-position);
    }
  }
  // The destructor does not do this, so a merge has to call it itself. Parents are restored by
  // index, and a source that had none returns to the root.
  void PutSourcesBack() {
    for (std::size_t i = 0; i < m_objects.size(); ++i) m_objects[i]->Transform()->SetParent(m_parents[i].Get(), true);
  }
  // The merged object's mesh filter and mesh renderer, added when missing.
  void Show(Mesh* mesh, const std::vector<Material*>& materials) const {
    auto* filter = merged->GetComponent<VornEngine::MeshFilter>();
    if (!filter) filter = merged->AddComponent<VornEngine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    auto* renderer = merged->GetComponent<VornEngine::MeshRenderer>();
    if (!renderer) renderer = merged->AddComponent<VornEngine::MeshRenderer>();
    renderer->SetSharedMaterials(materials);
  }

  SceneObject* naming = nullptr;
  SceneObject* merged = nullptr;
  Matrix4x4 toLocal = Matrix4x4::identity;
  Matrix4x4 finish = Matrix4x4::identity;

 private:
  GameObjects m_objects;
  std::vector<VornEngine::Ref<Transform>> m_parents;
};

// A merged object marked for the editor keeps the collider it was given for picking; only an unmarked one gets a
// collider of its own. False when the mesh went nowhere.
bool AssignCollider(SceneObject* merged, Mesh* mesh) {
  auto* exposed = merged->GetComponent<ExposeToEditor>();
  if (!exposed) {
    auto* collider = merged->AddComponent<VornEngine::MeshCollider>();
    collider->SetSharedMesh(mesh);
    auto* body = merged->GetComponent<VornEngine::Rigidbody>();
    if (body && !body->IsKinematic()) collider->SetConvex(true);
    return true;
  }
  if (!exposed->AddColliders || exposed->Colliders().empty()) return false;
  // Only the first collider is tried, and it must be a MeshCollider. False tells the caller that
  // no collider took the mesh.
  auto* collider = dynamic_cast<VornEngine::MeshCollider*>(exposed->Colliders().front().Get());
  if (collider) collider->SetSharedMesh(mesh);
  return collider != nullptr;
}

}  // namespace

// ---- Registration ----

void GroupingModel::OnCreate() {
  if (QvCommon::IOC::IsFallbackRegistered<IGroupingModel>()) return;
  QvCommon::IOC::RegisterFallback<IGroupingModel>(this);
}

void GroupingModel::OnDestroy() { QvCommon::IOC::UnregisterFallback<IGroupingModel>(this); }

// ---- Group ----

bool GroupingModel::CanGroup(const GameObjects& gameObjects) { return !gameObjects.empty(); }

void GroupingModel::GroupAndRecord(const GameObjects& gameObjects, const std::string& groupName, bool local) {
  if (!CanGroup(gameObjects)) throw VornEngine::ArgumentException("Unable to group game objects", "gameObjects");
  IQvE& editor = Editor();
  QvCommon::IRuntimeUndo& undo = *editor.Undo();
  UndoGroup record(&undo);
  BeginRecordTransforms(undo, gameObjects);
  VornEngine::Transform* active = editor.Selection()->ActiveTransform();
  // Outside pivot mode, or with nothing active, centre is null and Group uses the common centre of
  // the objects.
  VornEngine::Transform* centre = PivotMode(editor) ? active : nullptr;
  // A local group becomes a sibling of the active object; otherwise it stands at the scene root.
  VornEngine::Transform* parent = local && active ? active->Parent() : nullptr;
  VornEngine::SceneObject* group = Group(gameObjects, groupName, centre, parent);
  undo.RegisterCreatedObjects({VornEngine::Ref<ExposeToEditor>(group->GetComponent<ExposeToEditor>())});
  EndRecordTransforms(undo, gameObjects);
  editor.Selection()->SetActiveObject(group);
}

VornEngine::SceneObject* GroupingModel::Group(const GameObjects& gameObjects, const std::string& groupName, VornEngine::Transform* centre,
                                  VornEngine::Transform* parent) {
  if (!CanGroup(gameObjects)) throw VornEngine::ArgumentException("Unable to group game objects", "gameObjects");
  VornEngine::SceneObject* group = NewExposedObject(groupName);
  if (parent) group->Transform()->SetParent(parent, true);
  // Placed before the objects move in: they keep their world pose when reparented, but moving the
  // group afterwards would carry them along.
  group->Transform()->SetPosition(centre ? centre->Position()
                                         : QvCommon::TransformUtility::GetCommonCenter(TransformsOf(gameObjects)));
  for (VornEngine::SceneObject* object : gameObjects) object->Transform()->SetParent(group->Transform(), true);
  return group;
}

// ---- Ungroup ----

bool GroupingModel::CanUngroup(const GameObjects& gameObjects) {
  // One suitable object is enough; Ungroup skips the rest. An empty list gives false, and Ungroup
  // then throws.
  return std::any_of(gameObjects.begin(), gameObjects.end(), [this](VornEngine::SceneObject* o) { return CanUngroup(o); });
}

bool GroupingModel::CanUngroup(const VornEngine::SceneObject* gameObject) {
  if (!gameObject) return false;
  // A plain group carries nothing but its Transform and the editor's marker. A mesh filter, a
  // collider or a script on it makes the answer false; having no children does not.
  for (VornEngine::Component* component : gameObject->GetComponents())
    if (!dynamic_cast<VornEngine::Transform*>(component) && !dynamic_cast<ExposeToEditor*>(component)) return false;
  return true;
}

void GroupingModel::UngroupAndRecord(const GameObjects& gameObjects) {
  if (!CanUngroup(gameObjects)) throw VornEngine::ArgumentException("Unable to ungroup game objects", "gameObjects");
  IQvE& editor = Editor();
  QvCommon::IRuntimeUndo& undo = *editor.Undo();
  UndoGroup record(&undo);
  // This first pass moves nothing. It finds the children while they are still under their groups,
  // so their old parents can be recorded before EndUngroup moves them.
  const GameObjects children = BeginUngroup(gameObjects);
  editor.Selection()->SetObjects(AsObjects(children));
  BeginRecordTransforms(undo, children);
  EndUngroup(gameObjects);
  EndRecordTransforms(undo, children);
  // Filtered again because the input may mix in objects that are not plain groups; Ungroup skipped
  // those, so they must not be destroyed.
  GameObjects groups;
  std::copy_if(gameObjects.begin(), gameObjects.end(), std::back_inserter(groups),
               [this](VornEngine::SceneObject* o) { return CanUngroup(o); });
  undo.DestroyObjects(ExposedOf(groups));
}

GameObjects GroupingModel::BeginUngroup(const GameObjects& groups) { return Ungroup(groups, false); }

GameObjects GroupingModel::EndUngroup(const GameObjects& groups) { return Ungroup(groups, true); }

GameObjects GroupingModel::Ungroup(const GameObjects& groups, bool move) {
  if (!CanUngroup(groups)) throw VornEngine::ArgumentException("Unable to ungroup game objects", "gameObjects");
  GameObjects children;
  // Outer groups go first. With A holding B, B holding c, and both A and B given, B moves to A's
  // parent, then c moves there as well, giving B, c. The other order would put c into A first and
  // list it twice.
  for (VornEngine::SceneObject* group : ByDepth(groups, false)) {
    if (!CanUngroup(group)) continue;
    VornEngine::Transform* transform = group->Transform();
    VornEngine::Transform* parent = transform->Parent();
    // Counting down keeps the remaining indices valid, since a moved child leaves the list.
    // Children a, b, c are therefore returned as c, b, a.
    for (int i = transform->ChildCount() - 1; i >= 0; --i) {
      VornEngine::Transform* child = transform->GetChild(i);
      if (move) child->SetParent(parent, true);
      children.push_back(child->SceneObject());
    }
  }
  return children;
}

// ---- Merge ----

bool GroupingModel::CanMerge(const GameObjects& gameObjects) {
  return std::any_of(gameObjects.begin(), gameObjects.end(), [](VornEngine::SceneObject* o) {
    auto* filter = o ? o->GetComponent<VornEngine::MeshFilter>() : nullptr;
    return filter && filter->SharedMesh();
  });
}

void GroupingModel::MergeAndRecord(const GameObjects& gameObjects) { MergeAndRecord(gameObjects, &GroupingModel::Merge); }

void GroupingModel::MergeOptimizedAndRecord(const GameObjects& gameObjects) {
  MergeAndRecord(gameObjects, &GroupingModel::MergeOptimizedObject);
}

void GroupingModel::MergeAndRecord(const GameObjects& gameObjects, MergeStep merge) {
  IQvE& editor = Editor();
  QvCommon::IRuntimeUndo& undo = *editor.Undo();
  UndoGroup record(&undo);
  // The merge detaches the sources and then puts them back, so recording runs on both sides of it
  // and ends only when each source is under its parent again.
  for (VornEngine::SceneObject* object : gameObjects) undo.BeginRecordTransform(object->Transform());
  VornEngine::SceneObject* centre = PivotMode(editor) ? editor.Selection()->ActiveGameObject() : nullptr;
  VornEngine::SceneObject* merged = (this->*merge)(gameObjects, centre);
  for (VornEngine::SceneObject* object : gameObjects) undo.EndRecordTransform(object->Transform());
  undo.DestroyObjects(ExposedOf(gameObjects));
  undo.RegisterCreatedObjects(ExposedOf({merged}));
  editor.Selection()->SetActiveObject(merged);
}

VornEngine::SceneObject* GroupingModel::MergeOptimizedObject(const GameObjects& gameObjects, VornEngine::SceneObject* centre) {
  return MergeOptimized(gameObjects, centre).GameObject.Get();
}

VornEngine::SceneObject* GroupingModel::Merge(const GameObjects& gameObjects, VornEngine::SceneObject* centre) {
  if (gameObjects.empty()) throw VornEngine::ArgumentNullException("Value cannot be null.", "gameObjects");
  MergeFrame frame(gameObjects, centre);
  std::vector<CombineInstance> entries;
  std::vector<Material*> materials;
  int vertexCount = 0;
  for (VornEngine::SceneObject* object : gameObjects) {
    auto* renderer = object->GetComponent<VornEngine::Renderer>();
    const Matrix4x4 placement = frame.toLocal * object->Transform()->LocalToWorldMatrix();
    for (auto* filter : object->GetComponents<VornEngine::MeshFilter>()) {
      if (!filter->SharedMesh()) continue;
      const std::vector<Mesh*> pieces = QvCommon::MeshUtils::Separate(filter->SharedMesh());
      std::vector<Material*> own = renderer ? renderer->SharedMaterials() : std::vector<Material*>{};
      // Lines materials up with pieces one to one. Three pieces and two materials leave the third
      // null; one piece and two materials drop the second.
      own.resize(pieces.size(), nullptr);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        materials.push_back(own[i]);
        entries.push_back({pieces[i], 0, placement});
        vertexCount += pieces[i]->VertexCount();
      }
    }
  }
  Mesh* combined = Mesh::Create();
  // Sixteen-bit indices serve up to 65,534 vertices; from 65,535 on the mesh gets 32-bit ones. Set
  // before combining, so that the format is in place when the indices are written.
  combined->SetIndexFormat(vertexCount > 0xFFFE ? VornEngine::IndexFormat::UInt32 : VornEngine::IndexFormat::UInt16);
  // The false keeps each entry as its own submesh, in order, so submesh i still goes with
  // materials[i].
  combined->CombineMeshes(entries, false);
  // The pieces were made by Separate for this merge alone, and their geometry is in combined by
  // now.
  for (const CombineInstance& entry : entries) Object::DestroyImmediate(entry.mesh);
  Mesh* mesh = QvCommon::MeshUtils::RemoveRotation(combined, frame.finish, false);
  mesh->SetName(frame.naming->Name());
  Object::DestroyImmediate(combined);
  frame.Show(mesh, materials);
  frame.PutSourcesBack();
  AssignCollider(frame.merged, mesh);
  return frame.merged;
}

QvCommon::CombineResult GroupingModel::MergeOptimized(const GameObjects& gameObjects, VornEngine::SceneObject* centre) {
  if (gameObjects.empty()) throw VornEngine::ArgumentException("gameObjects");
  MergeFrame frame(gameObjects, centre);
  std::vector<VornEngine::MeshFilter*> filters;
  std::vector<VornEngine::SkinnedMeshRenderer*> skinned;
  std::vector<CombineInstance> colliderPieces;
  for (VornEngine::SceneObject* object : gameObjects) {
    for (auto* filter : object->GetComponents<VornEngine::MeshFilter>()) filters.push_back(filter);
    for (auto* renderer : object->GetComponents<VornEngine::SkinnedMeshRenderer>()) skinned.push_back(renderer);
    const Matrix4x4 placement = frame.toLocal * object->Transform()->LocalToWorldMatrix();
    for (Mesh* piece : QvCommon::MeshUtils::GetColliderMeshes(object)) colliderPieces.push_back({piece, 0, placement});
  }
  // Collider geometry is combined apart from the render mesh but with the same toLocal and finish,
  // so the two line up.
  Mesh* colliderMesh = QvCommon::MeshUtils::CombineColliderPieces(colliderPieces, frame.finish, frame.naming->Name());
  std::vector<Material*> materials;
  Mesh* mesh = QvCommon::MeshUtils::CombineRenderMesh(frame.toLocal, frame.finish, filters, skinned,
                                                      frame.naming->Name(), materials);
  VornEngine::SceneObject* merged = frame.merged;
  merged->Transform()->SetRotation(VornEngine::Quaternion::identity);
  merged->Transform()->SetLocalScale(Vector3::one);
  // Has to precede the next step: while it is detached, a naming object that is a source has no
  // parent to read.
  frame.PutSourcesBack();
  // An inactive parent would hide the result, so it then stays at the scene root.
  if (VornEngine::Transform* parent = frame.naming->Transform()->Parent(); parent && parent->SceneObject()->ActiveInHierarchy())
    merged->Transform()->SetParent(parent, true);
  if (auto* skin = merged->GetComponent<VornEngine::SkinnedMeshRenderer>()) Object::DestroyImmediate(skin);
  frame.Show(mesh, materials);
  // A collider mesh no collider takes would stay behind unowned.
  if (colliderMesh && !AssignCollider(merged, colliderMesh)) Object::DestroyImmediate(colliderMesh);
  return QvCommon::CombineResult(merged, mesh);
}

// ---- Separate ----

bool GroupingModel::CanSeparate(const GameObjects& gameObjects) {
  return std::any_of(gameObjects.begin(), gameObjects.end(), [](VornEngine::SceneObject* o) {
    auto* filter = o ? o->GetComponent<VornEngine::MeshFilter>() : nullptr;
    // A mesh with one submesh has nothing to split; two or more are needed.
    return filter && filter->SharedMesh() && filter->SharedMesh()->SubMeshCount() > 1;
  });
}

void GroupingModel::SeparateAndRecord(const GameObjects& gameObjects) {
  IQvE& editor = Editor();
  QvCommon::IRuntimeUndo& undo = *editor.Undo();
  UndoGroup record(&undo);
  // Built inactive, then switched on together once all parts exist.
  const GameObjects containers = Separate(gameObjects, false);
  for (VornEngine::SceneObject* container : containers) container->SetActive(true);
  undo.RegisterCreatedObjects(ExposedOf(containers));
  undo.DestroyObjects(ExposedOf(gameObjects));
  editor.Selection()->SetObjects(AsObjects(containers));
}

GameObjects GroupingModel::Separate(const GameObjects& gameObjects, bool activate) {
  GameObjects containers;
  // Results follow depth, deepest first, and not the order given.
  for (VornEngine::SceneObject* object : ByDepth(gameObjects, true)) containers.push_back(Separate(object, activate));
  return containers;
}

VornEngine::SceneObject* GroupingModel::Separate(VornEngine::SceneObject* gameObject, bool activate) {
  VornEngine::SceneObject* container = VornEngine::SceneObject::Create(gameObject->Name());
  container->SetActive(activate);
  VornEngine::Transform* frame = container->Transform();
  frame->SetPosition(gameObject->Transform()->Position());
  frame->SetRotation(gameObject->Transform()->Rotation());
  frame->SetLocalScale(gameObject->Transform()->LocalScale());
  container->AddComponent<ExposeToEditor>();
  auto* filter = gameObject->GetComponent<VornEngine::MeshFilter>();
  // An object without a mesh still yields a container, empty but marked, so the caller gets one
  // container per source.
  if (!filter || !filter->SharedMesh()) return container;
  const std::vector<Mesh*> pieces = QvCommon::MeshUtils::Separate(filter->SharedMesh());
  auto* renderer = gameObject->GetComponent<VornEngine::Renderer>();
  const std::vector<Material*> materials = renderer ? renderer->SharedMaterials() : std::vector<Material*>{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    VornEngine::SceneObject* part = VornEngine::SceneObject::Create(fmt::format("Part {0}", i));
    part->Transform()->SetParent(frame, false);
    // The part's own origin moves to the centre of its box; the mesh moves the other way, so nothing shows a change.
    const Vector3 offset = QvCommon::MeshUtils::BoundsCenter(pieces[i]);
    // For a box from x 2 to 4 the offset is 3: vertices move to -1 to 1 and the part goes to local
    // x 3, so its right side is at 1 + 3 = 4 as before.
    Mesh* centred = QvCommon::MeshUtils::EditPivot(pieces[i], -offset);
    Object::DestroyImmediate(pieces[i]);
    part->AddComponent<VornEngine::MeshFilter>()->SetSharedMesh(centred);
    // Fewer materials than pieces, or a null entry, falls back to the default material.
    Material* material = i < materials.size() && materials[i] ? materials[i] : QvCommon::RenderPipelineInfo::DefaultMaterial();
    part->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterials({material});
    part->Transform()->SetLocalPosition(offset);
    part->AddComponent<ExposeToEditor>();
  }
  return container;
}

}  // namespace Arbelt::DaRevadi::Models
