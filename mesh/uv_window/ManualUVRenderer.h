#pragma once
// One selected mesh's texture coordinates as a point mesh and a line mesh that the UV window's camera draws: points
// per face centre, per coordinate or none by mode, lines per edge, at 10 scene units per UV unit. Selected
// coordinates lie at depth -1, in front of the drawing; edges of automatic faces are red.

#include <unordered_map>
#include <vector>

#include "core/InterfaceRef.h"
#include "core/QvEComponent.h"
#include "mesh/model/PKEdge.h"
#include "mesh/model/PKFace.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace Arbelt::QvCommon {
class IQvECamera;
}

namespace Arbelt::PlykitIntegration {

class ManualUVRenderer : public QvCommon::QvEComponent {
 public:
  enum class RenderMode { Vertex = 0, Edge = 1, Face = 2 };
  using FaceToEdgeMap = std::unordered_map<int, std::vector<int>>;

  // A scene point back in texture space: (x / 10, y / 10).
  static VornEngine::Vector2 WorldToUV(VornEngine::Vector3 point);

  // ---- What is drawn (the scene component writes colours and flags, then refreshes) ----
  // One per point.
  std::vector<VornEngine::Color>& VertexColors() { return m_vertexColors; }
  // Two per edge.
  std::vector<VornEngine::Color>& EdgeColors() { return m_edgeColors; }
  const std::vector<VornEngine::Vector2>& UV() const { return m_uv; }
  void SetUV(std::vector<VornEngine::Vector2> uv) { m_uv = std::move(uv); }
  // One per coordinate: drawn in front.
  std::vector<bool>& IsSelected() { return m_isSelected; }
  void SetIsSelected(std::vector<bool> selected) { m_isSelected = std::move(selected); }
  const std::vector<PKEdge>& Edges() const { return m_edges; }
  void SetEdges(std::vector<PKEdge> edges) { m_edges = std::move(edges); }
  // Face index to the positions of its edges in Edges().
  const FaceToEdgeMap& FaceToEdges() const { return m_faceToEdge; }
  void SetFaceToEdges(FaceToEdgeMap map) { m_faceToEdge = std::move(map); }
  const std::vector<PKFace>& Faces() const { return m_faces; }
  void SetFaces(std::vector<PKFace> faces) { m_faces = std::move(faces); }
  RenderMode Mode() const { return m_mode; }
  void SetMode(RenderMode mode);

  // ---- Pushing to the meshes ----
  // Both off rebuilds everything; otherwise only positions and/or colours. Then the camera draws the two meshes.
  void Refresh(bool verticesOnly, bool colorsOnly);
  void RefreshVertices(float scale);
  void RefreshColors();

  VornEngine::Mesh* VerticesMesh() const { return m_verticesMesh.Get(); }
  VornEngine::Mesh* EdgesMesh() const { return m_edgesMesh.Get(); }
  VornEngine::Material* VerticesMaterial() const { return m_verticesMaterial.Get(); }
  VornEngine::Material* EdgesMaterial() const { return m_edgesMaterial.Get(); }

 protected:
  void AwakeOverride() override;
  void OnDestroyOverride() override;

 private:
  void Rebuild();
  void Draw();
  bool IsManual(const PKEdge& edge) const;

  float m_edgesScale = 0.5f;
  float m_verticesScale = 3.3f;
  int m_zTest = 4;  // less or equal
  VornEngine::Color m_autoUVColor = VornEngine::Color(1, 0, 0, 1);
  VornEngine::Ref<VornEngine::Material> m_edgesMaterial;
  VornEngine::Ref<VornEngine::Material> m_verticesMaterial;
  VornEngine::Ref<VornEngine::Mesh> m_edgesMesh;
  VornEngine::Ref<VornEngine::Mesh> m_verticesMesh;
  QvCommon::InterfaceRef<QvCommon::IQvECamera> m_graphicsCamera;
  std::vector<VornEngine::Color> m_vertexColors;
  std::vector<VornEngine::Color> m_edgeColors;
  std::vector<VornEngine::Vector2> m_uv;
  std::vector<bool> m_isSelected;
  std::vector<PKEdge> m_edges;
  FaceToEdgeMap m_faceToEdge;
  std::vector<PKFace> m_faces;
  RenderMode m_mode = RenderMode::Vertex;
};

}  // namespace Arbelt::PlykitIntegration
