// The whole-object commands of PKMesh. The modelling tool records the mesh's undo around each of them; only the
// effects beyond one mesh's geometry (objects made or removed, modifier flags) are recorded here.

#include <array>
#include <limits>
#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "mesh/model/MeshModifierByName.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/plykit/EngineMeshes.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/ObjectSpace.h"
#include "platform/plykit/UvProjections.h"
#include "platform/plykit/VertexOperations.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Vector3;

namespace {

// Indexed by axis, 0 for x, 1 for y and 2 for z. ApplyMirrorModifier picks the scale component to
// negate with the same index, so the order must stay.
constexpr std::array<const char*, 3> kMirrorFlags = {"MirrorX", "MirrorY", "MirrorZ"};

// Zero counts as positive, so an axis scaled to nothing never turns the faces by itself.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

VornEngine::Routine SynchronizeEdgeShowersNextFrame() {
  co_yield nullptr;
  MeshModifierByName::SynchronizeEdgeShowers();
}

// After the modifier flags changed: every modifier rebuilds its mirror copies, the wires follow next frame.
void AnnounceModifierChange(QvCommon::IQvE* editor) {
  MeshModifierByName::SetStateChanged(true);
  // Without an editor there is nothing to run the coroutine on: the modifiers are still marked as
  // changed, but the wires are not synchronized from here.
  if (editor) editor->StartCoroutine(SynchronizeEdgeShowersNextFrame());
}

std::vector<int> AllVertices(const Plykit::PolyMesh& mesh) {
  std::vector<int> vertices(static_cast<size_t>(mesh.VertexCount()));
  for (int i = 0; i < mesh.VertexCount(); ++i) vertices[i] = i;
  return vertices;
}

}  // namespace

// An odd number of negative axes mirrors the object and so turns its winding: (-1, 2, 3) gives -1
// and a flip, (-1, -1, 3) gives 1 and none. Multiplying signs instead of the scales keeps very
// small scales from underflowing to a zero product.
bool PKMesh::ShouldFlipFaces(Vector3 scale) { return SignOf(scale.x) * SignOf(scale.y) * SignOf(scale.z) < 0; }

// Changes the face data only. FlipNormals, FreezeTransform and Mirror each call Commit afterwards
// to bring the engine mesh up to date.
void PKMesh::ReverseAllFaces() {
  for (const auto& face : m_pkMesh->Mesh().Faces()) face->Reverse();
}

void PKMesh::Subdivide() {
  Plykit::Subdivide(m_pkMesh->Mesh(), AllFaces());
  m_pkMesh->Refresh(Plykit::RefreshMask::All);
  m_pkMesh->ToMesh(Plykit::Topology::Triangles);
  RaiseChanged(false, true);
}

void PKMesh::CenterPivot() {
  Plykit::CenterPivot(*m_pkMesh);
  RaiseChanged(false, true);
}

void PKMesh::Clear() {
  m_pkMesh->Mesh().Clear();
  // The engine mesh may be absent, and the clearing goes on without it.
  if (VornEngine::Mesh* engineMesh = Mesh()) engineMesh->SetBounds(VornEngine::Bounds(Vector3::zero, Vector3::zero));
  m_pkMesh->Refresh(Plykit::RefreshMask::All);
  m_pkMesh->ToMesh(Plykit::Topology::Triangles);
  RaiseChanged(false, true);
}

void PKMesh::ConformNormals() {
  Plykit::ConformNormals(m_pkMesh->Mesh(), AllFaces());
  Commit();
  RaiseChanged(false, true);
}

void PKMesh::FlipNormals() {
  ReverseAllFaces();
  Commit();
  RaiseChanged(false, true);
}

void PKMesh::FreezeTransform() {
  // Read before the transform is reset, because the reset changes where the local positions lie.
  // Without a parent, a vertex at local (1, 0, 0) under position (5, 0, 0) and scale 2 is at (7,
  // 0, 0) in the world, and storing that under an identity transform leaves it in place.
  std::vector<Vector3> world = Plykit::VertexPositionsInWorldSpace(*m_pkMesh);
  VornEngine::Transform* transform = Transform();
  // Kept because the local scale is set to one below, while the flip test needs the signs it had.
  const Vector3 scale = transform->LocalScale();
  transform->SetPosition(Vector3::zero);
  transform->SetRotation(VornEngine::Quaternion::identity);
  transform->SetLocalScale(Vector3::one);
  // The UVs stay as they are instead of being projected again at the new coordinates.
  for (const auto& face : m_pkMesh->Mesh().Faces()) face->SetManualUV(true);
  // A mirroring scale is now part of the positions themselves, which turns the winding; reversing
  // the faces makes them look outward again.
  if (ShouldFlipFaces(scale)) ReverseAllFaces();
  m_pkMesh->Mesh().SetPositions(std::move(world));
  Commit();
  RaiseChanged(false, true);
}

void PKMesh::Triangulate() {
  m_pkMesh->ToMesh(Plykit::Topology::Triangles);
  m_pkMesh->Triangulate(AllFaces());
  // The selection was made on the faces as they were before the split, so it is dropped.
  m_pkMesh->Mesh().ClearSelection();
  m_pkMesh->Refresh(Plykit::RefreshMask::All);
}

void PKMesh::Mirror(QvCommon::IQvE* /*editor*/, bool flipX, bool flipY, bool flipZ) {
  VornEngine::Transform* transform = Transform();
  const Vector3 oldScale = transform->LocalScale();
  const Vector3 mirror{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, flipZ ? -1.0f : 1.0f};
  // The object's own scale is set aside so that FreezeScale bakes just the mirror factors of 1 and
  // -1 into the vertices; the old scale returns afterwards. Flipping x alone gives a product of -1
  // and reverses the faces, flipping x and y gives 1 and leaves them.
  transform->SetLocalScale(mirror);
  if (mirror.x * mirror.y * mirror.z < 0) ReverseAllFaces();
  Plykit::FreezeScale(*m_pkMesh);
  transform->SetLocalScale(oldScale);
  Commit();
}

// Turns the modifier's mirror images into real geometry, one axis at a time: clone the object,
// negate that axis, merge the clone into this mesh, weld and destroy the clone. Each clone is
// taken from the result so far, so x and y together give four images of the original. Without a
// modifier nothing happens.
void PKMesh::ApplyMirrorModifier(QvCommon::IQvE* editor) {
  VornEngine::Component* modifier = MeshModifierByName::Find(*SceneObject());
  if (!modifier) return;
  // Taken before the loop clears the flags, since the undo record has to put back the values from
  // before the command.
  std::array<bool, 3> oldFlags{};
  for (size_t axis = 0; axis < 3; ++axis) oldFlags[axis] = MeshModifierByName::Flag(*modifier, kMirrorFlags[axis]);

  for (size_t axis = 0; axis < 3; ++axis) {
    // Read now: an earlier axis's bake may have changed it.
    if (!MeshModifierByName::Flag(*modifier, kMirrorFlags[axis])) continue;
    VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(SceneObject(), Transform()->Parent());
    Vector3 scale = copy->Transform()->LocalScale();
    (axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z) *= -1;
    copy->Transform()->SetLocalScale(scale);
    auto* copyPackage = copy->GetComponent<Plykit::PolyMeshComponent>();
    // Has to come before the flip below: the clone needs a mesh of its own, or reversing its faces
    // could reach the original's.
    copyPackage->MakeUnique();
    copy->SetName(SceneObject()->Name() + "Duplicate");
    if (PKMesh* copyMesh = copy->GetComponent<PKMesh>()) {
      Init(copyMesh, VornEngine::Vector2::one);
      // Negating one axis turns the clone's winding, and this flip cancels that in the merged
      // mesh.
      copyMesh->FlipNormals();
    }
    // The result goes into this object's own mesh, so the object and its components live on and
    // the clone can be thrown away.
    Plykit::CombineMeshes({copyPackage, m_pkMesh.Get()}, *m_pkMesh);
    // The mirrored half is geometry now; with the flag still set the modifier would mirror it once
    // more.
    MeshModifierByName::SetFlag(*modifier, kMirrorFlags[axis], false);
    if (VornEngine::Component* copyModifier = MeshModifierByName::Find(*copy))
      MeshModifierByName::SetFlag(*copyModifier, kMirrorFlags[axis], false);
    Plykit::PolyMesh& mesh = m_pkMesh->Mesh();
    // A distance of zero joins vertices that coincide, such as the seam on the mirror plane, and
    // leaves near neighbours apart.
    Plykit::WeldVertices(mesh, AllVertices(mesh), 0);
    VornEngine::Object::DestroyImmediate(copy);
  }

  if (editor && editor->Undo()) {
    // The record can outlive the modifier, so the callbacks hold a Ref and skip the flags when it
    // yields null; the change is announced either way.
    VornEngine::Ref<VornEngine::Component> target = modifier;
    editor->Undo()->CreateRecord(
        [target, editor](QvCommon::Record&) {
          if (VornEngine::Component* live = target.Get())
            for (const char* flag : kMirrorFlags) MeshModifierByName::SetFlag(*live, flag, false);
          AnnounceModifierChange(editor);
          return true;
        },
        [target, editor, oldFlags](QvCommon::Record&) {
          if (VornEngine::Component* live = target.Get())
            for (size_t axis = 0; axis < 3; ++axis)
              MeshModifierByName::SetFlag(*live, kMirrorFlags[axis], oldFlags[axis]);
          AnnounceModifierChange(editor);
          return true;
        });
  }
  Commit();
  MeshModifierByName::SetStateChanged(true);
}

void PKMesh::Duplicate(QvCommon::IQvE* editor) {
  VornEngine::SceneObject* copy = VornEngine::Object::Instantiate(SceneObject(), Transform()->Parent());
  // Gives the copy its own mesh, so later edits of one object do not show in the other.
  if (auto* copyPackage = copy->GetComponent<Plykit::PolyMeshComponent>()) copyPackage->MakeUnique();
  copy->SetName(SceneObject()->Name() + " Duplicate");
  auto* exposed = copy->GetComponent<QvCommon::ExposeToEditor>();
  if (exposed && editor && editor->Undo()) editor->Undo()->RegisterCreatedObjects({exposed});
}

// The object is removed through the undo, which needs both an undo and an ExposeToEditor
// component; lacking either, only the selection is cleared. Without an editor nothing happens.
void PKMesh::Delete(QvCommon::IQvE* editor) {
  if (!editor) return;
  auto* exposed = SceneObject()->GetComponent<QvCommon::ExposeToEditor>();
  if (exposed && editor->Undo()) editor->Undo()->DestroyObjects({exposed});
  if (editor->Selection()) editor->Selection()->SetObjects({});
}

void PKMesh::SmoothOperation(bool /*smooth*/, float smoothingAngle) {
  // The angle alone decides: the largest float joins every neighbour, its negative none.
  Plykit::ApplySmoothingGroups(m_pkMesh->Mesh(), AllFaces(), smoothingAngle);
  Plykit::CollapseCoincidentVertices(m_pkMesh->Mesh(), AllFaces());
  Commit();
}

void PKMesh::UVProjectNormal() {
  Plykit::ProjectPlanarPerFace(m_pkMesh->Mesh(), AllFaces(), 0);
  // Positions and faces are untouched by a projection, so refreshing the UVs is enough and no
  // Commit is needed.
  m_pkMesh->Refresh(Plykit::RefreshMask::UV);
}

void PKMesh::UVProjectBox() {
  Plykit::ProjectBox(m_pkMesh->Mesh(), AllFaces(), 0);
  m_pkMesh->Refresh(Plykit::RefreshMask::UV);
}

void PKMesh::UVProjectSphere() {
  // The sphere projection takes vertices, not faces, so a vertex used by several faces must be
  // listed once. The set filters repeats while the vector keeps the order of first use: faces with
  // vertices 0 1 2 and 2 1 3 give 0 1 2 3.
  std::vector<int> vertices;
  std::unordered_set<int> seen;
  for (const auto& face : m_pkMesh->Mesh().Faces())
    for (int index : face->DistinctIndexes())
      if (seen.insert(index).second) vertices.push_back(index);
  Plykit::ProjectSphere(m_pkMesh->Mesh(), vertices, 0);
  m_pkMesh->Refresh(Plykit::RefreshMask::UV);
}

void PKMesh::UVReset() { m_pkMesh->ResetUV(AllFaces()); }

// One automatic face is enough for true; a mesh without faces gives false.
bool PKMesh::ObjectHasAutoUvLayout() const {
  for (const auto& face : m_pkMesh->Mesh().Faces())
    if (!face->ManualUV()) return true;
  return false;
}

// Compares pointers, so another material with equal settings does not match, while a null argument
// matches a null slot.
bool PKMesh::ObjectHasMaterial(const VornEngine::Material* material) const {
  const auto* renderer = SceneObject()->GetComponent<VornEngine::Renderer>();
  if (!renderer) return false;
  for (const VornEngine::Material* slot : renderer->SharedMaterials())
    if (slot == material) return true;
  return false;
}

bool PKMesh::ObjectHasMoreThanOneMaterial() const {
  const auto* renderer = SceneObject()->GetComponent<VornEngine::Renderer>();
  return renderer && renderer->MaterialCount() > 1;
}

}  // namespace Arbelt::PlykitIntegration
