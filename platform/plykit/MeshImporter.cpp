#include "platform/plykit/MeshImporter.h"

#include <string>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/MeshQueries.h"
#include "platform/plykit/QuadOperations.h"

namespace Plykit {

namespace {

void CheckSource(const MeshArrays& source) {
  size_t n = source.positions.size();
  auto checkSize = [&](size_t size, const char* name) {
    if (size != 0 && size != n)
      throw VornEngine::ArgumentException(std::string(name) + " has " + std::to_string(size) + " entries for " +
                                              std::to_string(n) + " positions",
                                          "source");
  };
  checkSize(source.colors.size(), "colors");
  checkSize(source.uv0.size(), "uv0");
  checkSize(source.uv1.size(), "uv1");
  checkSize(source.uv2.size(), "uv2");
  checkSize(source.uv3.size(), "uv3");
  for (size_t s = 0; s < source.submeshes.size(); ++s) {
    const SourceSubmesh& submesh = source.submeshes[s];
    size_t corners = submesh.topology == SourceTopology::Triangles ? 3 : submesh.topology == SourceTopology::Quads ? 4 : 1;
    if (submesh.indexes.size() % corners != 0)
      throw VornEngine::ArgumentException("Submesh " + std::to_string(s) + " has " +
                                              std::to_string(submesh.indexes.size()) + " indexes, not a multiple of " +
                                              std::to_string(corners),
                                          "source");
    for (size_t k = 0; k < submesh.indexes.size(); ++k)
      if (submesh.indexes[k] < 0 || submesh.indexes[k] >= static_cast<int>(n))
        throw VornEngine::ArgumentException("Submesh " + std::to_string(s) + " index " + std::to_string(k) + " (" +
                                                std::to_string(submesh.indexes[k]) + ") is out of range",
                                            "source");
  }
}

// Lines and points make no face.
int CornersOf(SourceTopology topology) {
  return topology == SourceTopology::Triangles ? 3 : topology == SourceTopology::Quads ? 4 : 0;
}

}  // namespace

MeshImporter::MeshImporter(const MeshArrays& source, const ImportSettings& settings, PolyMesh& target)
    : m_source(source), m_settings(settings), m_target(target), m_manual(!source.uv0.empty()) {
  CheckSource(source);
  std::size_t faces = 0, corners = 0;
  for (const SourceSubmesh& submesh : source.submeshes) {
    const std::size_t size = static_cast<std::size_t>(CornersOf(submesh.topology));
    if (size == 0) continue;
    faces += submesh.indexes.size() / size;
    corners += submesh.indexes.size() / size * size;
  }
  m_faces.reserve(faces);
  m_vertices.reserve(corners);
  m_groups.reserve(corners);
}

bool MeshImporter::MakeFaces(std::size_t count) {
  for (std::size_t made = 0; made < count && m_submesh < m_source.submeshes.size();) {
    const SourceSubmesh& submesh = m_source.submeshes[m_submesh];
    const int size = CornersOf(submesh.topology);
    if (size == 0 || m_index + static_cast<std::size_t>(size) > submesh.indexes.size()) {
      ++m_submesh;
      m_index = 0;
      continue;
    }
    const int base = static_cast<int>(m_vertices.size());
    for (int c = 0; c < size; ++c) {
      m_vertices.push_back(VertexOf(submesh.indexes[m_index + static_cast<std::size_t>(c)]));
      m_groups.push_back(m_numbers.Add(m_vertices.back().position));
    }
    auto face = Face::CreateDefault(size == 3 ? std::vector<int>{base, base + 1, base + 2}
                                              : std::vector<int>{base, base + 1, base + 2, base + 2, base + 3, base});
    face->SetSubmeshIndex(static_cast<int>(m_submesh));
    face->SetManualUV(m_manual);
    m_faces.push_back(face);
    m_index += static_cast<std::size_t>(size);
    ++made;
  }
  return m_submesh == m_source.submeshes.size();
}

Vertex MeshImporter::VertexOf(int index) const {
  Vertex v;
  v.position = m_source.positions[index];
  if (!m_source.colors.empty()) v.color = m_source.colors[index];
  if (m_manual) v.uv0 = m_source.uv0[index];
  if (!m_source.uv1.empty()) v.uv1 = m_source.uv1[index];
  if (!m_source.uv2.empty()) v.uv2 = m_source.uv2[index];
  if (!m_source.uv3.empty()) v.uv3 = m_source.uv3[index];
  return v;
}

void MeshImporter::ReplaceVertices() {
  m_target.Clear();
  m_target.SetVertices(m_vertices, std::move(m_groups));
  m_vertices = {};
  m_numbers = {};
}

void MeshImporter::ReplaceFaces() { m_target.SetFaces(std::move(m_faces)); }

void MeshImporter::FinishFaces() {
  if (m_settings.quads) ToQuads(m_target, m_target.Faces(), m_settings.smoothing);
  if (m_settings.smoothing) {
    ApplySmoothingGroups(m_target, m_target.Faces(), m_settings.smoothingAngle);
  } else {
    for (const auto& face : m_target.Faces()) face->SetSmoothingGroup(0);
  }
}

void MeshImporter::Finish() {
  FinishFaces();
  m_target.Refresh(RefreshMask::Normals | RefreshMask::Tangents | RefreshMask::Colors);
}

}  // namespace Plykit
