#pragma once
// Picking for the element editors and the material tools: the editable objects under the pointer, the face under
// it, the edge nearest to where its ray meets a face and the vertex nearest to it on screen, optionally ignoring
// what surfaces hide; ray casts against a mesh's faces; the vertex meshes that draw points. Every object takes part
// only when it carries the package's mesh component.

#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "mesh/IPKSelectionPickerRenderer.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Mesh.h"
#include "platform/plykit/Edge.h"
#include "platform/plykit/PolyMeshComponent.h"
#include "platform/plykit/SceneSelection.h"

namespace Arbelt::PlykitIntegration {

struct MeshAndFace {
  Plykit::PolyMeshComponent* mesh = nullptr;
  Plykit::Face* face = nullptr;
};

struct MeshAndFaceAndDistance {
  Plykit::PolyMeshComponent* mesh = nullptr;
  Plykit::Face* face = nullptr;
  float distance = std::numeric_limits<float>::infinity();
};

// In the mesh's object space; `face` -1 when nothing was hit; `normal` the hit triangle's unnormalised cross product.
struct FaceRaycastHit {
  FaceRaycastHit() = default;
  FaceRaycastHit(float distance_, VornEngine::Vector3 point_, VornEngine::Vector3 normal_, int face_)
      : distance(distance_), point(point_), normal(normal_), face(face_) {}
  float distance = std::numeric_limits<float>::infinity();
  VornEngine::Vector3 point;
  VornEngine::Vector3 normal;
  int face = -1;
};

// One vertex candidate; `screenDistance` is the squared distance in pixels.
struct VertexPickerEntry {
  Plykit::PolyMeshComponent* mesh = nullptr;
  float screenDistance = 0;
  VornEngine::Vector3 worldPosition;
  int vertex = 0;
};

class PKUtility {
 public:
  // `distance` in the mesh's object space, not in pixels.
  struct EdgeAndDistanceAndMesh {
    Plykit::Edge edge;
    float distance = std::numeric_limits<float>::infinity();
    Plykit::PolyMeshComponent* mesh = nullptr;
  };
  enum CullingMode { None = 0, Back = 1, Front = 2 };

  // ---- Objects ----
  // The objects hit by the pointer's ray on the default layers, nearest first (equal distances in cast order), once
  // per hit; with depthTest only the nearest.
  static std::vector<VornEngine::SceneObject*> PickObjects(const VornEngine::Camera& camera,
                                                           VornEngine::Vector2 pointer, bool depthTest);
  static VornEngine::SceneObject* PickObject(const VornEngine::Camera& camera, VornEngine::Vector2 pointer);

  // ---- Faces ----
  // The face under the pointer on the nearest object.
  static MeshAndFace PickFace(const VornEngine::Camera& camera, VornEngine::Vector3 pointer);
  // Among the objects, the crossed face whose centre lies nearest its own crossing point (object space); with
  // depthTest only each mesh's nearest crossing counts.
  static MeshAndFaceAndDistance PickFace(const VornEngine::Camera& camera, VornEngine::Vector3 pointer,
                                         const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                         bool depthTest);

  // ---- Rectangles (top-left-origin interface pixels) ----
  // With depthTest the colour-id render at uiRect's size; else the package's partial rectangle pick. A failure is
  // logged as an error and gives an empty map.
  static PickedFaces PickFaces(const VornEngine::Camera& camera, VornEngine::Rect rect, VornEngine::Rect uiRect,
                               const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects, bool depthTest);
  static PickedEdges PickEdges(const VornEngine::Camera& camera, VornEngine::Rect rect, VornEngine::Rect uiRootRect,
                               const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects, bool depthTest);
  static PickedVertices PickVertices(const VornEngine::Camera& camera, VornEngine::Rect rect,
                                     VornEngine::Rect uiRootRect,
                                     const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& objects,
                                     bool depthTest);

  // ---- Edges ----
  // The nearest edge of the faces under the pointer on the objects, nearer than maxDistance (object space); none
  // without objects or edges.
  static std::shared_ptr<EdgeAndDistanceAndMesh> PickEdge(
      const VornEngine::Camera& camera, VornEngine::Vector3 pointer, float maxDistance,
      const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& pickedObjects, bool depthTest);
  static EdgeAndDistanceAndMesh GetNearestEdgeOnMesh(const VornEngine::Camera& camera,
                                                     Plykit::PolyMeshComponent& mesh, VornEngine::Vector3 pointer,
                                                     bool depthTest);
  // The face whose outline holds the edge (either direction), or null.
  static Plykit::Face* GetFace(const Plykit::PolyMeshComponent& mesh, const Plykit::Edge& edge);

  // ---- Vertices ----
  // The pixel distance of the vertex chosen into the record, or +infinity (the record then stays cleared). With
  // depthTest a candidate hidden by its own mesh is passed over.
  static float PickVertex(const VornEngine::Camera& camera, VornEngine::Vector3 pointer, float maxDistance,
                          const std::vector<VornEngine::Ref<VornEngine::SceneObject>>& pickedObjects, bool depthTest,
                          Plykit::SceneSelection& selection);
  // The same over plain positions: only the record's vertex is set.
  static float PickVertex(const VornEngine::Camera& camera, VornEngine::Vector3 pointer, float maxDistance,
                          const VornEngine::Transform& transform, const std::vector<VornEngine::Vector3>& positions,
                          Plykit::SceneSelection& selection);
  // Candidates (one per shared group) whose squared pixel distance times distModifier is below maxDistance (squared
  // already); returns how many were added.
  static int GetNearestVertices(const VornEngine::Camera& camera, Plykit::PolyMeshComponent& mesh,
                                VornEngine::Vector3 pointer, std::vector<VertexPickerEntry>& list, float maxDistance,
                                float distModifier);
  static int GetNearestVertices(const VornEngine::Camera& camera, const VornEngine::Transform& transform,
                                const std::vector<VornEngine::Vector3>& positions, VornEngine::Vector3 pointer,
                                std::vector<VertexPickerEntry>& list, float maxDistance, float distModifier);

  // ---- Occlusion and face ray casts ----
  // A face of this mesh lies between the point and the camera.
  static bool PointIsOccluded(const VornEngine::Camera& camera, const Plykit::PolyMeshComponent& mesh,
                              VornEngine::Vector3 worldPoint);
  static bool FaceRaycast(const VornEngine::Ray& worldRay, const Plykit::PolyMeshComponent& mesh, FaceRaycastHit& hit,
                          float distance, int cullingMode, const std::unordered_set<const Plykit::Face*>* ignore);

  // ---- Vertex meshes ----
  // Points as four-corner billboards (no geometry shaders), or as a point list where they are supported.
  static void BuildVertexMesh(const std::vector<VornEngine::Vector3>& positions, VornEngine::Color color,
                              VornEngine::Mesh& target, const std::vector<int>* indexes);
  static void BuildVertexMesh(const std::vector<VornEngine::Vector3>& positions, VornEngine::Color color,
                              VornEngine::Mesh& target);
  // Gives each vertex's points in a vertex mesh of the mesh's vertices (from BuildVertexMesh) the offset to its
  // nearest other vertex along a triangle edge as their tangent, w 1 (zero for a vertex on no edge of length), so
  // that the point shader can fade points crowded on screen.
  static void SetNeighbourOffsets(const Plykit::PolyMesh& mesh, VornEngine::Mesh& target);
  static void BuildVertexMeshLegacy(const std::vector<VornEngine::Vector3>& positions, VornEngine::Color color,
                                    VornEngine::Mesh& target, const std::vector<int>* indexes);
  static void BuildVertexMeshNew(const std::vector<VornEngine::Vector3>& positions, VornEngine::Color color,
                                 VornEngine::Mesh& target, const std::vector<int>* indexes);

 private:
  // One list for every vertex pick, so a pick allocates no new list.
  static std::vector<VertexPickerEntry> m_nearestVertices;
};

}  // namespace Arbelt::PlykitIntegration
