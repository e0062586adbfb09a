#pragma once
// Mesh operations of the editor's grouping and picking: split a mesh per submesh, weld vertices, collect collider
// meshes, combine objects into one mesh per material, move a pivot, and centres. Every mesh an operation returns is
// new and belongs to the caller; input meshes are never changed unless stated.

#include <string>
#include <utility>
#include <vector>

#include "core/CombineResult.h"
#include "core/MeshTransform.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/CombineInstance.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/graphics/SkinnedMeshRenderer.h"
#include "platform/physics/Collider.h"

namespace Arbelt::QvCommon {

// Pieces grouped by material, in the order the materials were first met. An empty material is a key of its own:
// pieces of objects without renderers (or with too few materials) are grouped under it.
using MeshGroups = std::vector<std::pair<VornEngine::Ref<VornEngine::Material>, std::vector<MeshTransform>>>;

class MeshUtils {
 public:
  // ---- Splitting and welding ----
  // One mesh per submesh; a copy for a mesh of one submesh or none.
  static std::vector<VornEngine::Mesh*> Separate(VornEngine::Mesh* mesh);
  // The submesh's triangles with only the vertices they use, renumbered in order of first use. A submesh that is
  // not made of triangles is logged and gives a copy of the whole mesh.
  static VornEngine::Mesh* ExtractSubmesh(VornEngine::Mesh* mesh, int submeshIndex);
  // Vertices at equal positions (Vector3ToHash) become one, taking the attributes of the first one met; 32-bit
  // indices, one submesh.
  static VornEngine::Mesh* RemoveDoubles(VornEngine::Mesh* mesh);

  // ---- Grouping and combining ----
  // Per collider, in component order: a mesh collider's mesh separated, any other collider the object's own mesh
  // separated. Empty without colliders.
  static std::vector<VornEngine::Mesh*> GetColliderMeshes(VornEngine::SceneObject* gameObject);
  static void PopulateMeshGroups(MeshGroups& groups, VornEngine::SceneObject* gameObject, VornEngine::Mesh* mesh);
  // One mesh per material group, placed by targetToLocal; 32-bit indices above 65534 vertices. True when the
  // result may be merged into one submesh (fewer than two materials, no piece of several submeshes).
  static bool BuildCombineInstance(const VornEngine::Matrix4x4& targetToLocal,
                                   const std::vector<VornEngine::MeshFilter*>& filters,
                                   const std::vector<VornEngine::SkinnedMeshRenderer*>& skinned,
                                   std::vector<VornEngine::CombineInstance>& pieces,
                                   std::vector<VornEngine::Material*>& materials);
  // The filters' and skinned renderers' meshes grouped by material (BuildCombineInstance), combined into one 32-bit
  // mesh and turned by rotation (RemoveRotation), named name; materials gets one entry per submesh.
  static VornEngine::Mesh* CombineRenderMesh(const VornEngine::Matrix4x4& targetToLocal,
                                             const VornEngine::Matrix4x4& rotation,
                                             const std::vector<VornEngine::MeshFilter*>& filters,
                                             const std::vector<VornEngine::SkinnedMeshRenderer*>& skinned,
                                             const std::string& name, std::vector<VornEngine::Material*>& materials);
  // The mesh's submeshes (each with the vertices it uses) turned by the matrix into a new mesh of the same index
  // format, merged into one submesh when asked.
  static VornEngine::Mesh* RemoveRotation(VornEngine::Mesh* mesh, const VornEngine::Matrix4x4& rotation, bool merge);
  // A clone of the target with one mesh (one submesh per material) and one collider mesh of all objects; the
  // objects are deactivated. No target: the first object. An empty array throws ArgumentNullException.
  static CombineResult Combine(const std::vector<VornEngine::SceneObject*>& gameObjects,
                               VornEngine::SceneObject* target);
  // Separated collider pieces (destroyed here) combined into one submesh, then turned by the matrix into one 32-bit
  // mesh named name + "Collider"; null for no pieces.
  static VornEngine::Mesh* CombineColliderPieces(const std::vector<VornEngine::CombineInstance>& pieces,
                                                 const VornEngine::Matrix4x4& rotation, const std::string& name);
  // One collider mesh of the objects' meshes, in the first object's space; null when there is nothing to combine.
  static VornEngine::Mesh* CreateColliderMesh(const std::vector<VornEngine::SceneObject*>* gameObjects);

  // ---- Pivots ----
  // A copy of the mesh with every vertex moved by the offset.
  static VornEngine::Mesh* EditPivot(VornEngine::Mesh* mesh, const VornEngine::Vector3& offset);
  // Moves the object's mesh and its colliders by the world offset (in local terms); returns the new filter mesh.
  static VornEngine::Mesh* EditPivot(VornEngine::Transform* transform, const VornEngine::Vector3& worldOffset,
                                     const std::vector<VornEngine::Collider*>& colliders);
  static VornEngine::Mesh* SetPivot(VornEngine::Mesh* mesh, const VornEngine::Vector3& position);
  static VornEngine::Mesh* SetPivot(VornEngine::Transform* transform, VornEngine::Mesh* mesh,
                                    const VornEngine::Vector3& position);

  // ---- Centres ----
  // The volume-weighted centroid of a closed mesh; the origin for a flat one.
  static VornEngine::Vector3 CenterOfMass(VornEngine::Mesh* mesh);
  static VornEngine::Vector3 CenterOfMass(VornEngine::SceneObject* gameObject);
  static VornEngine::Vector3 BoundsCenter(VornEngine::Mesh* mesh);
  static VornEngine::Vector3 BoundsCenter(VornEngine::SceneObject* gameObject);

  // ---- Objects ----
  // Destroys every direct child (at the end of the frame).
  static void DestroyChildren(VornEngine::SceneObject* gameObject);
};

}  // namespace Arbelt::QvCommon
