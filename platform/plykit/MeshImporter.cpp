#include "platform/plykit/MeshImporter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Exceptions.h"
#include "platform/engine/FreedBlocks.h"
#include "platform/plykit/FaceOperations.h"
#include "platform/plykit/QuadOperations.h"

namespace Plykit {

using VornEngine::Vector4;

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

// Freeing a face costs about as much as a few dozen vertices of the replacement's passes.
constexpr std::size_t kVerticesPerFace = 32;

// The source's values at the given corners, in their order.
template <typename T>
std::vector<T> Gather(const std::vector<T>& values, const std::vector<int>& corners) {
  std::vector<T> out;
  out.reserve(corners.size());
  for (int corner : corners) out.push_back(values[static_cast<std::size_t>(corner)]);
  return out;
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
  m_corners.reserve(corners);
  m_groups.reserve(corners);
  m_positions.reserve(corners);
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
    const int base = static_cast<int>(m_corners.size());
    for (int c = 0; c < size; ++c) {
      const int corner = submesh.indexes[m_index + static_cast<std::size_t>(c)];
      m_corners.push_back(corner);
      m_positions.push_back(m_source.positions[corner]);
      m_groups.push_back(m_numbers.Add(m_positions.back()));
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

bool MeshImporter::ReplaceVertices(std::size_t count) {
  // Each channel is gathered from the source straight into an array the target takes, one channel at a time: a
  // whole vertex record per corner held beside the source was the largest block of a large import.
  if (m_gathered < m_corners.size() && (m_manual || !m_source.colors.empty())) {
    // Sized once: the mesh keeps these arrays, and grown by doubling they kept up to twice their room.
    if (m_gathered == 0) {
      if (m_manual) m_textures.reserve(m_corners.size());
      if (!m_source.colors.empty()) m_colors.reserve(m_corners.size());
    }
    const std::size_t end = m_gathered + std::min(count, m_corners.size() - m_gathered);
    for (std::size_t k = m_gathered; k < end; ++k) {
      const auto corner = static_cast<std::size_t>(m_corners[k]);
      if (m_manual) m_textures.push_back(m_source.uv0[corner]);
      if (!m_source.colors.empty()) m_colors.push_back(m_source.colors[corner]);
    }
    m_gathered = end;
    return false;
  }
  if (!m_replacer) {
    // The target's faces outlive the clear, to be freed a batch per call: freed with the rest, a large mesh's
    // faces were a long pause of their own.
    m_oldFaces = m_target.Faces();
    m_target.Clear();
    m_replacer.emplace(m_target, std::move(m_positions), std::move(m_groups));
    m_numbers = {};
    return false;
  }
  if (m_freed < m_oldFaces.size()) {
    const std::size_t batch = std::max<std::size_t>(count / kVerticesPerFace, 1);
    const std::size_t end = m_freed + std::min(batch, m_oldFaces.size() - m_freed);
    for (; m_freed < end; ++m_freed) m_oldFaces[m_freed] = nullptr;
    VornEngine::GatherFreedBlocks();
    if (m_freed == m_oldFaces.size()) m_oldFaces = FaceList();
    return false;
  }
  if (!m_replacer->Step(count)) return false;
  m_replacer->Finish();
  if (m_manual) m_target.SetTextures(std::move(m_textures));
  if (!m_source.colors.empty()) m_target.SetColors(std::move(m_colors));
  const std::vector<Vector4>* extra[3] = {&m_source.uv1, &m_source.uv2, &m_source.uv3};
  for (int k = 0; k < 3; ++k) {
    if (extra[k]->empty()) continue;
    std::vector<Vector4> uvs = Gather(*extra[k], m_corners);
    // A channel of zeros only is no channel, as for a vertex set one by one.
    if (std::any_of(uvs.begin(), uvs.end(), [](const Vector4& uv) { return uv != Vector4::zero; }))
      m_target.SetUVs(k + 1, uvs);
  }
  m_corners = std::vector<int>();
  return true;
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
