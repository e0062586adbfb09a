/*
 * Turns lists of coordinates, edges and faces into a point mesh and a line mesh and hands both to
 * the window camera's mesh cache. Callers set the lists and then call Refresh. A full refresh
 * sizes the colour arrays and rebuilds positions and indices, while a partial one pushes new
 * positions or colours into meshes whose element counts must not have changed. A full refresh also
 * resets the colours, so selection colours are written after it and pushed with a partial one.
 */
#include "mesh/uv_window/ManualUVRenderer.h"

#include "core/RuntimeCameraWindow.h"
#include "mesh/ManualUVEditor.h"
#include "mesh/PKBuiltinMaterials.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Matrix4x4.h"
#include "scene_view/base/IMeshesCache.h"
#include "scene_view/base/IQvECamera.h"

namespace Arbelt::PlykitIntegration {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

constexpr float kScale = ManualUVEditor::UVToScene;
constexpr int kMaxBatchSize = 128;

std::vector<int> Sequence(int count) {
  std::vector<int> indices(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) indices[i] = i;
  return indices;
}

}  // namespace

// Depth is dropped: (5, 2.5, -1) gives (0.5, 0.25).
Vector2 ManualUVRenderer::WorldToUV(Vector3 point) { return Vector2(point.x / kScale, point.y / kScale); }

void ManualUVRenderer::AwakeOverride() {
  // Copies, so that the settings below leave the built-in materials as they are.
  m_verticesMaterial = VornEngine::Material::Create(*PKBuiltinMaterials::PointsMaterial());
  m_edgesMaterial = VornEngine::Material::Create(*PKBuiltinMaterials::LinesMaterial());
  for (auto [material, scale] : {std::pair{m_verticesMaterial.Get(), m_verticesScale},
                                 std::pair{m_edgesMaterial.Get(), m_edgesScale}}) {
    material->SetColor("_Color", Color::white);
    material->SetInt("_HandleZTest", m_zTest);
    material->SetFloat("_Scale", scale);
  }
  m_edgesMesh = VornEngine::Mesh::Create();
  m_edgesMesh->SetName("UVEdges");
  m_edgesMesh->MarkDynamic();
  m_verticesMesh = VornEngine::Mesh::Create();
  m_verticesMesh->SetName("UVVertices");
  m_verticesMesh->MarkDynamic();
  if (auto* window = dynamic_cast<QvCommon::RuntimeCameraWindow*>(Window())) {
    m_graphicsCamera = QvCommon::InterfaceRef<QvCommon::IQvECamera>(window->GetGraphicsCamera());
    if (m_graphicsCamera && m_graphicsCamera->MeshesCache())
      m_graphicsCamera->MeshesCache()->SetRefreshMode(QvCommon::CacheRefreshMode::Always);
  }
}

void ManualUVRenderer::OnDestroyOverride() {
  if (m_graphicsCamera && m_graphicsCamera->MeshesCache()) {
    // Taken out of the cache before the meshes are destroyed, so that it keeps no batch of a dead
    // mesh.
    m_graphicsCamera->MeshesCache()->RemoveBatch(m_verticesMesh.Get());
    m_graphicsCamera->MeshesCache()->RemoveBatch(m_edgesMesh.Get());
  }
  for (VornEngine::Object* owned : std::initializer_list<VornEngine::Object*>{
           m_verticesMesh.Get(), m_edgesMesh.Get(), m_verticesMaterial.Get(), m_edgesMaterial.Get()})
    if (owned) VornEngine::Object::Destroy(owned);
}

// Stores the mode only. The point mesh keeps its old content until the next full Refresh, because
// the number of points depends on the mode.
void ManualUVRenderer::SetMode(RenderMode mode) {
  m_mode = mode;
  if (m_edgesMaterial) m_edgesMaterial->SetFloat("_Scale", m_edgesScale);
}

// An edge whose face index is out of range counts as automatic.
bool ManualUVRenderer::IsManual(const PKEdge& edge) const {
  return edge.FaceIndex >= 0 && edge.FaceIndex < static_cast<int>(m_faces.size()) && m_faces[edge.FaceIndex].IsManualUV;
}

// ---- Pushing ----

void ManualUVRenderer::Refresh(bool verticesOnly, bool colorsOnly) {
  // The meshes exist once AwakeOverride has run; before that the lists are kept but nothing is
  // pushed.
  if (!m_verticesMesh || !m_edgesMesh) return;
  if (!verticesOnly && !colorsOnly) {
    Rebuild();
  } else {
    if (verticesOnly) RefreshVertices(kScale);
    if (colorsOnly) RefreshColors();
  }
  Draw();
}

void ManualUVRenderer::Rebuild() {
  // The old indices could point past a shorter list of new positions, so both meshes are emptied
  // first.
  m_verticesMesh->Clear();
  m_edgesMesh->Clear();
  // For one quad with four coordinates this gives 1 point in face mode, 4 in vertex mode and none
  // in edge mode.
  const int points = m_mode == RenderMode::Face   ? static_cast<int>(m_faces.size())
                     : m_mode == RenderMode::Vertex ? static_cast<int>(m_uv.size())
                                                    : 0;
  m_vertexColors.assign(static_cast<std::size_t>(points), Color::white);
  m_edgeColors.clear();
  m_edgeColors.reserve(m_edges.size() * 2);
  // Edge j owns the colours 2j and 2j + 1, the same places its two ends take in RefreshVertices.
  for (const PKEdge& edge : m_edges) m_edgeColors.insert(m_edgeColors.end(), 2, IsManual(edge) ? Color::white : m_autoUVColor);
  // Positions first: the index lists are checked against them.
  RefreshVertices(kScale);
  m_verticesMesh->SetIndices(Sequence(points), VornEngine::MeshTopology::Points, 0);
  m_edgesMesh->SetIndices(Sequence(static_cast<int>(m_edges.size() * 2)), VornEngine::MeshTopology::Lines, 0);
  RefreshColors();
}

void ManualUVRenderer::RefreshVertices(float scale) {
  // An index without a coordinate falls back to the origin, not left out, so that each edge still
  // fills two places. A selected coordinate (0.5, 0.25) drawn in front becomes (5, 2.5, -1).
  const auto at = [&](int index, bool front) {
    const bool valid = index >= 0 && index < static_cast<int>(m_uv.size());
    const Vector2 uv = valid ? m_uv[index] : Vector2(0, 0);
    const bool selected = valid && index < static_cast<int>(m_isSelected.size()) && m_isSelected[index];
    return Vector3(scale * uv.x, scale * uv.y, front && selected ? -1.0f : 0.0f);
  };
  std::vector<Vector3> points;
  if (m_mode == RenderMode::Face) {
    points.reserve(m_faces.size());
    for (const PKFace& face : m_faces) {
      const Vector2 centre = ManualUVEditor::FaceCenter(face, m_uv);
      points.emplace_back(scale * centre.x, scale * centre.y, 0.0f);
    }
  } else if (m_mode == RenderMode::Vertex) {
    points.reserve(m_uv.size());
    for (int i = 0; i < static_cast<int>(m_uv.size()); ++i) points.push_back(at(i, true));
  }
  std::vector<Vector3> lines;
  lines.reserve(m_edges.size() * 2);
  for (const PKEdge& edge : m_edges) {
    // Edges of automatic faces stay at depth 0 even when their ends are selected.
    const bool manual = IsManual(edge);
    lines.push_back(at(edge.A, manual));
    lines.push_back(at(edge.B, manual));
  }
  m_verticesMesh->SetVertices(points);
  m_edgesMesh->SetVertices(lines);
  m_verticesMesh->RecalculateBounds();
  m_edgesMesh->RecalculateBounds();
}

void ManualUVRenderer::RefreshColors() {
  // In edge mode the point mesh has no vertices that could take colours.
  if (m_mode != RenderMode::Edge) m_verticesMesh->SetColors(m_vertexColors);
  m_edgesMesh->SetColors(m_edgeColors);
}

void ManualUVRenderer::Draw() {
  if (!m_graphicsCamera) {
    VornEngine::Debug::LogWarning("m_graphicsCamera is null");
    return;
  }
  QvCommon::IMeshesCache* cache = m_graphicsCamera->MeshesCache();
  if (!cache) return;
  // Removed before being added again, so that repeated refreshes don't pile up batches of the same
  // mesh. The identity matrix fits because the positions are already in scene units.
  cache->RemoveBatch(m_verticesMesh.Get());
  cache->RemoveBatch(m_edgesMesh.Get());
  cache->AddBatch(m_verticesMesh.Get(), m_verticesMaterial.Get(), {VornEngine::Matrix4x4::identity});
  cache->AddBatch(m_edgesMesh.Get(), m_edgesMaterial.Get(), {VornEngine::Matrix4x4::identity});
  // A full rebuild: only it takes the batches just added into the drawn list.
  cache->Refresh(false, kMaxBatchSize);
}

}  // namespace Arbelt::PlykitIntegration
