/*
 * Draws a list of points and the lines joining them through two hidden child objects, one mesh
 * each, and marks one hovered and one selected point by vertex colour. Adding, inserting, removing
 * or clearing points rebuilds both meshes from the list, which paints the points in the plain
 * colour, so the marks have to be painted again afterwards. Moving a point or changing the loop
 * flag alters only the stored data until the next rebuild. The two mark indexes follow their
 * points when others are inserted or removed before them.
 */
#include "mesh/PKComplexShapeSelection.h"

#include <algorithm>

#include "mesh/PKBuiltinMaterials.h"
#include "mesh/PKUtility.h"
#include "platform/engine/SceneObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shader.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::Vector3;

namespace {

// Gives the child a mesh and a material of its own, so later writes through SharedMesh change this
// overlay alone.
VornEngine::MeshFilter* HiddenChild(VornEngine::SceneObject& owner, const char* name, const char* shader,
                                    float scale) {
  VornEngine::SceneObject* child = VornEngine::SceneObject::Create(name);
  child->SetHideFlags(VornEngine::HideFlags::HiddenInHierarchy);
  child->Transform()->SetParent(owner.Transform(), false);
  auto* filter = child->AddComponent<VornEngine::MeshFilter>();
  filter->SetSharedMesh(VornEngine::Mesh::Create());
  VornEngine::Material* material = VornEngine::Material::Create(VornEngine::Shader::Find(shader));
  material->SetFloat("_Scale", scale);
  child->AddComponent<VornEngine::MeshRenderer>()->SetSharedMaterial(material);
  return filter;
}

}  // namespace

void PKComplexShapeSelection::OnCreate() {
  VornEngine::SceneObject& owner = *SceneObject();
  // The shader has to suit the vertex layout: one vertex per point with geometry shaders, four
  // without. ColourPoint makes the same test.
  m_polyShapeVertices = HiddenChild(
      owner, "polyshapeVertices",
      PKBuiltinMaterials::geometryShadersSupported() ? "Custom/Plykit/PointBillboard" : "Custom/Plykit/VertexShader",
      m_vertexScale);
  m_polyShapeEdges = HiddenChild(owner, "polyshapeEdges", "Custom/Plykit/LineBillboardMetal", m_edgeScale);
}

// The children are separate objects made in OnCreate, so they are destroyed here explicitly;
// either reference may already be empty.
void PKComplexShapeSelection::OnDestroy() {
  for (VornEngine::MeshFilter* filter : {m_polyShapeVertices.Get(), m_polyShapeEdges.Get()})
    if (filter) VornEngine::Object::Destroy(filter->SceneObject());
}

void PKComplexShapeSelection::SetChildrenActive(bool active) {
  for (VornEngine::MeshFilter* filter : {m_polyShapeVertices.Get(), m_polyShapeEdges.Get()})
    if (filter) filter->SceneObject()->SetActive(active);
}

// Null while the point child does not exist, so callers have to check before converting points.
VornEngine::Transform* PKComplexShapeSelection::Transform() const {
  return m_polyShapeVertices ? m_polyShapeVertices->Transform() : nullptr;
}

void PKComplexShapeSelection::Clear() {
  m_positions.clear();
  RebuildMeshes();
}

// The point goes to the end, so neither mark has to move; the rebuild wiped their colours, hence
// Recolour.
void PKComplexShapeSelection::Add(Vector3 point) {
  m_positions.push_back(point);
  RebuildMeshes();
  Recolour();
}

// The index may run from 0 to the point count, the latter appending. Marks at or after it move up
// with their points: with point 2 selected, inserting at 1 makes it 3, inserting at 3 leaves it 2.
// The shift has to come before Recolour, which paints by the new indexes.
void PKComplexShapeSelection::Insert(int index, Vector3 point) {
  m_positions.insert(m_positions.begin() + index, point);
  RebuildMeshes();
  if (m_hoveredIndex >= index) ++m_hoveredIndex;
  if (m_selectedIndex >= index) ++m_selectedIndex;
  Recolour();
}

// The index must name an existing point. Marks above it move down: with point 3 selected, removing
// point 1 makes it 2.
void PKComplexShapeSelection::RemoveAt(int index) {
  if (m_hoveredIndex > index) --m_hoveredIndex;
  if (m_selectedIndex > index) --m_selectedIndex;
  m_positions.erase(m_positions.begin() + index);
  RebuildMeshes();
  Recolour();
}

// The old mark is cleared first so that its point gets its colour back. An index of -1 paints
// nothing and is stored as no selection.
void PKComplexShapeSelection::Select(int index) {
  Unselect();
  ColourPoint(index, m_vertexSelectedColor);
  m_selectedIndex = index;
}

void PKComplexShapeSelection::Unselect() { Unmark(m_selectedIndex, m_hoveredIndex, m_vertexHoverColor); }

// A selected point shows the hover colour while hovered; Leave gives it the selected colour back.
void PKComplexShapeSelection::Hover(int index) {
  Leave();
  ColourPoint(index, m_vertexHoverColor);
  m_hoveredIndex = index;
}

void PKComplexShapeSelection::Leave() { Unmark(m_hoveredIndex, m_selectedIndex, m_vertexSelectedColor); }

// The index is taken by reference because the mark itself is reset to -1. If point 2 is both
// selected and hovered, Unselect paints it in the hover colour and leaves the hover mark alone.
void PKComplexShapeSelection::Unmark(int& index, int otherIndex, Color otherColor) {
  if (index < 0) return;
  ColourPoint(index, index == otherIndex ? otherColor : m_vertexColor);
  index = -1;
}

void PKComplexShapeSelection::Refersh() {
  RebuildMeshes();
  if (m_selectedIndex >= 0) ColourPoint(m_selectedIndex, m_vertexSelectedColor);
}

void PKComplexShapeSelection::RebuildMeshes() {
  if (m_polyShapeVertices) PKUtility::BuildVertexMesh(m_positions, m_vertexColor, *m_polyShapeVertices->SharedMesh());
  if (!m_polyShapeEdges) return;
  VornEngine::Mesh& lines = *m_polyShapeEdges->SharedMesh();
  const int n = static_cast<int>(m_positions.size());
  const int lineCount = m_loop ? n : std::max(0, n - 1);
  std::vector<int> indexes;
  indexes.reserve(static_cast<size_t>(2 * lineCount));
  for (int i = 0; i < lineCount; ++i) {
    indexes.push_back(i);
    // The remainder joins the last point to the first. With no points the loop does not run, so
    // there is no division by zero.
    indexes.push_back((i + 1) % n);
  }
  // The old line indexes go first, since they could point past the end of a shorter vertex list.
  lines.Clear();
  lines.SetName("EdgeMesh" + std::to_string(lines.InstanceId()));
  lines.SetVertices(m_positions);
  lines.SetColors(std::vector<Color>(m_positions.size(), m_edgesColor));
  lines.SetIndices(indexes, VornEngine::MeshTopology::Lines, 0);
}

// The selected point is painted last, so its colour wins when the same point is hovered too.
void PKComplexShapeSelection::Recolour() {
  if (m_hoveredIndex >= 0) ColourPoint(m_hoveredIndex, m_vertexHoverColor);
  if (m_selectedIndex >= 0) ColourPoint(m_selectedIndex, m_vertexSelectedColor);
}

void PKComplexShapeSelection::ColourPoint(int index, Color color) {
  if (!m_polyShapeVertices) return;
  VornEngine::Mesh& mesh = *m_polyShapeVertices->SharedMesh();
  // Without geometry shaders every point is a quad of four vertices.
  const int perPoint = PKBuiltinMaterials::geometryShadersSupported() ? 1 : 4;
  // The check is against the built mesh, not the point list, so an index the mesh has no vertices
  // for is ignored.
  if (index < 0 || index * perPoint >= mesh.VertexCount()) return;
  std::vector<Color> colors = mesh.Colors();
  // With four vertices per point, point 2 covers vertices 8 to 11. The colours are edited in a
  // copy and then set as a whole.
  for (int v = index * perPoint; v < (index + 1) * perPoint; ++v) colors[static_cast<size_t>(v)] = color;
  mesh.SetColors(colors);
}

}  // namespace Arbelt::PlykitIntegration
