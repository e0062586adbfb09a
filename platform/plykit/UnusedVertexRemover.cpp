/*
 * Drops the vertices no face indexes by flagging those in use, numbering them in an old-to-new
 * table and rebuilding each channel beside the mesh. Mark has to reach the last face first, since
 * a vertex not yet flagged counts as unused. Renumber then steps m_phase through compacting,
 * erasing group members, renumbering the rest and remapping the faces, and Remove runs whatever of
 * that is left. The mesh is first written in TakeChannels, once compacting is done.
 */
#include "platform/plykit/UnusedVertexRemover.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

namespace {

// The kept values among [begin, end) after those kept before, as RemoveVertices moves them down in place.
template <typename T>
void KeepRange(const std::vector<T>& values, const std::vector<int>& oldToNew, std::size_t begin, std::size_t end,
               std::vector<T>& kept) {
  for (std::size_t i = begin; i < std::min(end, values.size()); ++i)
    if (oldToNew[i] >= 0) kept.push_back(values[i]);
}

// Once every vertex is kept or not: what compacting in place leaves past the values moved down, the old values
// where they stood up to the new count, then defaults; an empty channel stays empty.
template <typename T>
void FinishKeeping(const std::vector<T>& values, int count, std::vector<T>& kept) {
  if (values.empty()) return;
  const std::size_t size = static_cast<std::size_t>(count);
  // With vertices 0, 2 and 4 kept of five and a channel of only four values, kept holds values 0
  // and 2 here; the loop adds values[2] to reach the count of three.
  for (std::size_t i = kept.size(); i < std::min(values.size(), size); ++i) kept.push_back(values[i]);
  kept.resize(size);
}

}  // namespace

UnusedVertexRemover::UnusedVertexRemover(PolyMesh& mesh)
    : m_mesh(mesh), m_used(static_cast<std::size_t>(mesh.VertexCount()), 0) {}

bool UnusedVertexRemover::Mark(std::size_t count) {
  const FaceList& faces = m_mesh.Faces();
  const std::size_t end = faces.size() - m_next < count ? faces.size() : m_next + count;
  for (; m_next < end; ++m_next)
    for (int index : faces[m_next]->Indexes()) m_used[static_cast<std::size_t>(index)] = 1;
  return m_next == faces.size();
}

bool UnusedVertexRemover::Compact(std::size_t count) {
  const PolyMesh& m = m_mesh;
  // m_used is released once numbering ends, so the second pass takes the vertex count from
  // m_oldToNew.
  const std::size_t vertices = m_numbered ? m_oldToNew.size() : m_used.size();
  // The remainder is compared first because m_vertex + count could wrap around when Remove passes
  // the largest size_t. With 10 vertices, m_vertex 8 and count 4, 2 < 4 gives an end of 10.
  const std::size_t end = vertices - m_vertex < count ? vertices : m_vertex + count;
  if (!m_numbered) {
    m_oldToNew.resize(vertices);
    for (; m_vertex < end; ++m_vertex) {
      // Used flags 1, 0, 1, 1 give 0, -1, 1, 2, with m_kept 3 and m_unused holding 1; kept
      // vertices stay in order.
      m_oldToNew[m_vertex] = m_used[m_vertex] ? m_kept++ : -1;
      if (!m_used[m_vertex]) m_unused.push_back(static_cast<int>(m_vertex));
    }
    if (m_vertex < vertices) return false;
    m_numbered = true;
    // The copying pass walks the vertices again from 0, now that m_kept tells how much to reserve.
    m_vertex = 0;
    m_used = {};
    // Nothing to remove leaves the mesh as it is.
    if (m_unused.empty()) return true;
    const std::size_t kept = static_cast<std::size_t>(m_kept);
    m_positions.reserve(kept);
    m_textures.reserve(kept);
    for (int k = 0; k < 3; ++k)
      if (!m.m_uvs[k].empty()) m_uvs[k].reserve(kept);
    m_colors.reserve(kept);
    m_normals.reserve(kept);
    m_tangents.reserve(kept);
    return false;
  }
  if (m_unused.empty()) return true;
  KeepRange(m.m_positions, m_oldToNew, m_vertex, end, m_positions);
  KeepRange(m.m_textures, m_oldToNew, m_vertex, end, m_textures);
  for (int k = 0; k < 3; ++k) KeepRange(m.m_uvs[k], m_oldToNew, m_vertex, end, m_uvs[k]);
  KeepRange(m.m_colors, m_oldToNew, m_vertex, end, m_colors);
  KeepRange(m.m_normals, m_oldToNew, m_vertex, end, m_normals);
  KeepRange(m.m_tangents, m_oldToNew, m_vertex, end, m_tangents);
  m_vertex = end;
  return m_vertex == vertices;
}

std::vector<int> UnusedVertexRemover::Remove() {
  while (!Renumber(std::numeric_limits<std::size_t>::max())) {
  }
  return std::move(m_unused);
}

bool UnusedVertexRemover::Renumber(std::size_t count) {
  PolyMesh& m = m_mesh;
  // The cursor's end in a range of `size` items.
  const auto until = [&](std::size_t size) { return size - m_step < count ? size : m_step + count; };
  switch (m_phase) {
    case Phase::Compact:
      if (!Compact(count)) return false;
      // With every vertex in use, no channel is taken in and no group or face is touched.
      if (m_unused.empty()) {
        m_phase = Phase::Done;
        return true;
      }
      TakeChannels();
      m_phase = Phase::Erase;
      return false;
    case Phase::Erase: {
      const std::size_t end = until(m_losing.size());
      // Members are erased while the groups still hold old indexes; renumbering first would meet
      // the -1 of a removed vertex.
      m.EraseRemovedMembers(m_losing, m_oldToNew, m_step, end);
      m_step = end;
      if (m_step < m_losing.size()) return false;
      m_phase = Phase::Members;
      m_step = 0;
      return false;
    }
    case Phase::Members: {
      const std::size_t end = until(m.m_sharedVertices.size());
      m.RenumberMembers(m_oldToNew, m_step, end);
      m_step = end;
      if (m_step < m.m_sharedVertices.size()) return false;
      m.FinishRenumbering(m_unused, m_oldToNew, m_kept, m_losing);
      m_losing = {};
      m_phase = Phase::Faces;
      m_step = 0;
      return false;
    }
    case Phase::Faces: {
      const std::size_t end = until(m.m_faces.size());
      // Mark flagged every index the faces hold, so none of them maps to -1 here.
      Face::RemapAll(std::span(m.m_faces).subspan(m_step, end - m_step), m_oldToNew);
      m_step = end;
      if (m_step < m.m_faces.size()) return false;
      m_phase = Phase::Done;
      return true;
    }
    case Phase::Done:
      break;
  }
  return true;
}

void UnusedVertexRemover::TakeChannels() {
  PolyMesh& m = m_mesh;
  m.Restructured();
  // FinishKeeping reads the mesh's old channels, so each is finished before the moves below
  // replace it.
  FinishKeeping(m.m_positions, m_kept, m_positions);
  FinishKeeping(m.m_textures, m_kept, m_textures);
  for (int k = 0; k < 3; ++k) FinishKeeping(m.m_uvs[k], m_kept, m_uvs[k]);
  FinishKeeping(m.m_colors, m_kept, m_colors);
  FinishKeeping(m.m_normals, m_kept, m_normals);
  FinishKeeping(m.m_tangents, m_kept, m_tangents);
  m.m_positions = std::move(m_positions);
  m.m_textures = std::move(m_textures);
  for (int k = 0; k < 3; ++k) m.m_uvs[k] = std::move(m_uvs[k]);
  m.m_colors = std::move(m_colors);
  m.m_normals = std::move(m_normals);
  m.m_tangents = std::move(m_tangents);
  // Looked up by old index, so this has to come before the groups are renumbered.
  m_losing = m.LosingGroups(m_unused);
  m_step = 0;
}

}  // namespace Plykit
