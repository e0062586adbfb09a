#pragma once
// The component that makes a scene object an editable polygon mesh. It sits beside the package's mesh component
// (adding one when there is none, importing the object's engine mesh or rebuilding from stored records), hands out
// faces, edges, positions and UVs, takes and restores snapshots, builds the wire overlay's line mesh and announces
// selection and change. The whole-object commands are its operations too (PKMeshOperations.cpp).

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "mesh/model/MeshState.h"
#include "mesh/model/PKEdge.h"
#include "mesh/model/PKFace.h"
#include "mesh/model/WireLines.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshFilter.h"
#include "platform/plykit/MeshImport.h"
#include "platform/plykit/PolyMeshComponent.h"

namespace Arbelt::QvCommon {
class IQvE;
}

namespace Arbelt::PlykitIntegration {

class PKMesh : public VornEngine::ScriptBehaviour {
 public:
  PKMesh() = default;

  // ---- Events ----
  static VornEngine::Event<PKMesh*> Initialized;
  // Raised by DestroyImmediate just before the component goes.
  static VornEngine::Event<PKMesh*> Destroyed;
  // `clear` asks listeners to drop what they built for this mesh and start anew.
  VornEngine::Event<bool> Selected;
  VornEngine::Event<> Unselected;
  VornEngine::Event<bool, bool> Changed;  // (positionsOnly, forceUpdate)
  void RaiseChanged(bool positionsOnly, bool forceUpdate);
  void RaiseSelected(bool clear);
  void RaiseUnselected();

  // Every import uses these: quads on, smoothing off unless a caller switches them for one addition (and then puts
  // back the values it found).
  static Plykit::ImportSettings m_defaultImportSettings;
  // Set by a caller whose source meshes were made only to be converted (a file's model): an import then frees its
  // source's arrays as soon as they are read, and the caller destroys the emptied sources (and puts the flag back).
  static bool m_releaseImportSources;

  // ---- The live mesh ----
  // As it stands: null until initialised and after destruction.
  Plykit::PolyMeshComponent* PlykitMesh() const { return m_pkMesh.Get(); }
  VornEngine::Mesh* Mesh() const;

  // ---- Records (the getters initialise; the setters write through only once a package mesh exists) ----
  std::vector<PKFace> Faces();
  void SetFaces(std::vector<PKFace> faces);
  // Face by face, each face's outline in the package's order; built on every call.
  std::vector<PKEdge> Edges();
  std::vector<VornEngine::Vector3> Positions();
  void SetPositions(std::vector<VornEngine::Vector3> positions);
  std::vector<VornEngine::Vector2> Textures();
  void SetTextures(std::vector<VornEngine::Vector2> textures);
  // Deleted in the editor but restorable by undo.
  bool IsMarkedAsDestroyed() const { return m_isMarkedAsDestroyed; }
  void SetIsMarkedAsDestroyed(bool value) { m_isMarkedAsDestroyed = value; }
  // The object registry's messages.
  void OnMarkAsDestroyed() { m_isMarkedAsDestroyed = true; }
  void OnMarkAsRestored() { m_isMarkedAsDestroyed = false; }

  // ---- Initialisation and snapshots ----
  static void Init(PKMesh* mesh, VornEngine::Vector2 uvScale);
  std::shared_ptr<MeshState> GetState(bool recordUV);
  void SetState(const MeshState& state);
  // A fresh engine mesh for the package mesh (with createMesh a new one on the filter); raises Changed.
  void Refresh(bool createMesh);
  // Writes the stored UVs into the live mesh and commits it.
  void RefreshUV();
  void SetAutoUnwrapSettings(const PKAutoUnwrapSettings& settings);
  bool CreateShapeFromPolygon(std::span<const VornEngine::Vector3> points, float extrude, bool flipNormals);

  // ---- Derived geometry ----
  // Two vertices per face edge as lines; positionsOnly moves the vertices the target already has and nothing else.
  void BuildEdgeMesh(VornEngine::Mesh* target, VornEngine::Color color, bool positionsOnly);
  // The world point of the surface at a UV; false and the origin outside every triangle.
  bool UvTo3D(VornEngine::Vector2 uv, VornEngine::Vector3& point) const;
  static float Area(VornEngine::Vector2 p1, VornEngine::Vector2 p2, VornEngine::Vector2 p3);

  // ---- Making objects editable ----
  static PKMesh* Plykitize(VornEngine::SceneObject* object, bool hierarchy, bool localScaleToUvScale);
  static PKMesh* Plykitize(VornEngine::SceneObject* object, bool hierarchy, VornEngine::Vector2 uvScale);
  static void ImportMesh(Plykit::PolyMeshComponent* packageMesh);
  static void ImportMesh(VornEngine::Mesh* sourceMesh, Plykit::PolyMeshComponent* packageMesh);
  static void ImportMesh(VornEngine::Mesh* sourceMesh, VornEngine::MeshFilter* filter,
                         Plykit::PolyMeshComponent* packageMesh, VornEngine::Vector2 uvScale);
  // Raises Destroyed, then destroys this component at once.
  void DestroyImmediate();

  // ---- Whole-object operations (each leaves the live mesh committed as its row says) ----
  void Subdivide();
  void CenterPivot();
  void Clear();
  void ConformNormals();
  void FlipNormals();
  void FreezeTransform();
  void Triangulate();
  void Mirror(QvCommon::IQvE* editor, bool flipX, bool flipY, bool flipZ);
  void ApplyMirrorModifier(QvCommon::IQvE* editor);
  void Duplicate(QvCommon::IQvE* editor);
  void Delete(QvCommon::IQvE* editor);
  void SmoothOperation(bool smooth, float smoothingAngle);
  void UVProjectNormal();
  void UVProjectBox();
  void UVProjectSphere();
  void UVReset();
  bool ObjectHasAutoUvLayout() const;
  bool ObjectHasMaterial(const VornEngine::Material* material) const;
  bool ObjectHasMoreThanOneMaterial() const;
  // The smart unwrap of every face: islands grouped by `angle` degrees, projected one per frame, packed and fitted
  // into the unit square with `padding`; `toast` reports progress and answers false to stop. Defined in mesh/
  // (PKMeshSmartUnwrap.cpp), beside the UV routines it drives.
  VornEngine::Routine UVSmartUnwrap(float angle, float padding,
                                    std::function<bool(std::string_view, std::string_view, float)> toast);
  // The product of the components' signs (zero counting positive) is negative: a mirroring scale.
  static bool ShouldFlipFaces(VornEngine::Vector3 scale);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void EnsureInit() { Init(this, VornEngine::Vector2::one); }
  // ToMesh(Triangles) then Refresh(All).
  void Commit();
  void ReverseAllFaces();
  // A copy of the face list, so operations that add or remove faces do not walk the list they change.
  Plykit::FaceList AllFaces() const { return m_pkMesh->Mesh().Faces(); }

  VornEngine::Ref<Plykit::PolyMeshComponent> m_pkMesh;
  VornEngine::Ref<VornEngine::MeshFilter> m_meshFilter;
  std::vector<PKFace> m_faces;
  std::vector<VornEngine::Vector3> m_positions;
  std::vector<VornEngine::Vector2> m_textures;
  bool m_isMarkedAsDestroyed = false;
  WireLines m_wireLines;  // what the last BuildEdgeMesh wrote, for the positions-only builds after it
};

}  // namespace Arbelt::PlykitIntegration
