/*
 * Prepares a mesh's new positions, channels and groups in buffers of its own, then moves them in
 * together. Step drives three passes in order: the channels are sized or, at an unchanged vertex
 * count, the moved vertices are listed; vertices without a group get a number; and the numbering
 * builds the groups. The passes share one cursor, which returns to zero between the first two.
 * Finish may run only after Step has returned true, because it takes its groups from the numbering
 * that the last pass completes.
 */
#include "platform/plykit/VertexReplacer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/plykit/PolyMesh.h"

namespace Plykit {

using VornEngine::Color;
using VornEngine::Vector2;
using VornEngine::Vector3;
using VornEngine::Vector4;

namespace {

// Step moves on by incrementing the pass, so the values must stay in running order.
enum ReplacerPass { kReplacerChannels, kNumberNew, kGroups, kReplacerDone };

// `out` extended to `end` as resizing `old` would make it: its entries where it has them, `fill` after.
template <typename T>
void Extend(std::vector<T>& out, const std::vector<T>& old, std::size_t begin, std::size_t end, const T& fill) {
  // Expects `out` to hold exactly `begin` entries, as batches in order leave it. With 5 old
  // entries, a batch from 4 to 8 copies entry 4 and fills 5 to 7.
  const std::size_t kept = std::min(end, old.size());
  if (begin < kept) out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(begin),
                               old.begin() + static_cast<std::ptrdiff_t>(kept));
  if (out.size() < end) out.resize(end, fill);
}

}  // namespace

// The size comparison reads the member m_positions, which is declared before m_resized and
// therefore already filled when it runs.
VertexReplacer::VertexReplacer(PolyMesh& mesh, std::vector<Vector3> positions, std::vector<int> groups)
    : m_mesh(mesh),
      m_positions(std::move(positions)),
      m_lookup(std::move(groups)),
      m_resized(m_positions.size() != mesh.m_positions.size()) {
  if (!m_resized) return;
  // Reserved only: the pages are written a batch at a time.
  const std::size_t n = m_positions.size();
  m_textures.reserve(n);
  for (int k = 0; k < 3; ++k)
    if (mesh.m_hasUVs[k]) m_uvs[k].reserve(n);
  m_colors.reserve(n);
  m_normals.reserve(n);
  m_tangents.reserve(n);
  m_textureLookup.reserve(n);
}

bool VertexReplacer::Step(std::size_t count) {
  const std::size_t n = m_positions.size();
  while (m_pass != kReplacerDone && count > 0) {
    if (m_pass == kGroups) {
      // The group pass keeps its own progress and takes whatever is left of the count, so the
      // cursor is not used for it.
      if (!m_numbering->Step(count)) return false;
      ++m_pass;
      break;
    }
    // The channels' pass also reads the numbers given past the last vertex, which count for the highest.
    const std::size_t size = m_pass == kReplacerChannels ? std::max(n, m_lookup.size()) : n;
    // Clamped to the pass, with the rest carried into the next one: at 8 of 10 vertices, a count
    // of 5 finishes this pass and leaves 3.
    const std::size_t end = m_next + std::min(count, size - m_next);
    count -= end - m_next;
    if (m_pass == kReplacerChannels) {
      Channels(m_next, end);
    } else {
      NumberNew(m_next, end);
    }
    m_next = end;
    if (m_next < size) continue;
    m_next = 0;
    ++m_pass;
    // Numbers past the last vertex are cut off only now, after the first pass has read them;
    // vertices beyond the given list start without a number.
    if (m_pass == kNumberNew) m_lookup.resize(n, -1);
    if (m_pass == kGroups) m_numbering.emplace(std::move(m_lookup), m_top);
  }
  return m_pass == kReplacerDone;
}

void VertexReplacer::Channels(std::size_t begin, std::size_t end) {
  for (std::size_t v = begin; v < std::min(end, m_lookup.size()); ++v) m_highest = std::max(m_highest, m_lookup[v]);
  const std::size_t last = std::min(end, m_positions.size());
  // A batch can lie wholly past the last vertex when more groups than positions were given, and
  // then there is no channel to extend.
  if (begin >= last) return;
  if (!m_resized) {
    // Compared bit for bit, as SetPositions does.
    for (std::size_t v = begin; v < last; ++v)
      if (std::memcmp(&m_positions[v], &m_mesh.m_positions[v], sizeof(Vector3)) != 0)
        m_moved.push_back(static_cast<int>(v));
    return;
  }
  Extend(m_textures, m_mesh.m_textures, begin, last, Vector2{});
  for (int k = 0; k < 3; ++k)
    if (m_mesh.m_hasUVs[k]) Extend(m_uvs[k], m_mesh.m_uvs[k], begin, last, Vector4{});
  Extend(m_colors, m_mesh.m_colors, begin, last, Color::white);
  Extend(m_normals, m_mesh.m_normals, begin, last, Vector3{});
  Extend(m_tangents, m_mesh.m_tangents, begin, last, Vector4{});
  Extend(m_textureLookup, m_mesh.m_sharedTextureLookup, begin, last, -1);
}

void VertexReplacer::NumberNew(std::size_t begin, std::size_t end) {
  // A vertex without a number gets a group of its own, numbered on from the highest given.
  for (std::size_t v = begin; v < end; ++v) {
    // Needs the highest number over the whole list, hence a pass of its own: {3, -1, -1} becomes
    // {3, 4, 5}.
    if (m_lookup[v] < 0) m_lookup[v] = ++m_highest;
    // Kept apart from the highest given, which may belong to no vertex: {0, 1, 7} for two vertices
    // gives a highest of 7 but a top of 1.
    m_top = std::max(m_top, m_lookup[v]);
  }
}

void VertexReplacer::Finish() {
  PolyMesh& mesh = m_mesh;
  if (m_resized) {
    mesh.Restructured();
    mesh.m_textures = std::move(m_textures);
    for (int k = 0; k < 3; ++k)
      if (mesh.m_hasUVs[k]) mesh.m_uvs[k] = std::move(m_uvs[k]);
    mesh.m_colors = std::move(m_colors);
    mesh.m_normals = std::move(m_normals);
    mesh.m_tangents = std::move(m_tangents);
    mesh.m_sharedTextureLookup = std::move(m_textureLookup);
  } else {
    // Reported while the mesh still holds the old positions, which are replaced just below.
    for (int v : m_moved) mesh.Moved(v);
  }
  mesh.m_positions = std::move(m_positions);
  mesh.m_sharedLookup = m_numbering->TakeLookup();
  mesh.m_sharedVertices = m_numbering->TakeGroups();
  mesh.Restructured();
}

}  // namespace Plykit
