/*
 * Flattens a face list into arrays over repeated Step calls, so the caller sets how much is read
 * at a time. The first pass copies each face's corners, smoothing and UV flags and counts the
 * smooth faces of each shared group. The second pass places those faces into one array, using the
 * counts as write positions. Both passes share m_next and m_lastFace, which are reset between
 * them. Take is for after Step has returned true, since until then the group starts are still
 * cursors.
 */
#include "platform/plykit/FaceLayout.h"

#include <algorithm>
#include <utility>

namespace Plykit {

// The groups' faces as VertexFaces lists its vertices' (counted into the slot two ahead, summed, then filled through
// the slot one ahead): faces land ascending because they are read in order, and each group's last face so far tells
// a face met again in it.
FaceLayout::Builder::Builder(const std::vector<std::shared_ptr<Face>>& faces, const std::vector<int>& sharedLookup,
                             int groupCount)
    : m_faces(faces),
      m_lookup(sharedLookup),
      m_lastFace(static_cast<std::size_t>(groupCount), -1),
      m_textureGroupUsed(2 * faces.size() + 2, 0) {
  m_layout.m_groupStarts.assign(static_cast<std::size_t>(groupCount) + 2, 0);
  m_layout.m_cornerStarts.reserve(faces.size() + 1);
  m_layout.m_cornerStarts.push_back(0);
  m_layout.m_smoothing.reserve(faces.size());
  m_layout.m_uvKinds.reserve(faces.size());
}

// Even an empty list needs two calls: the one that ends counting returns false. Stop calling at
// true, as each further call would pop another group start.
bool FaceLayout::Builder::Step(std::size_t count) {
  FaceLayout& layout = m_layout;
  std::vector<int>& starts = layout.m_groupStarts;
  // Compares what is left with `count` rather than adding first, so a huge `count` cannot
  // overflow.
  const std::size_t end = m_faces.size() - m_next < count ? m_faces.size() : m_next + count;
  if (!m_counted) {
    for (; m_next < end; ++m_next) {
      const Face& face = *m_faces[m_next];
      const auto& indexes = face.Indexes();
      layout.m_corners.insert(layout.m_corners.end(), indexes.begin(), indexes.end());
      layout.m_cornerStarts.push_back(static_cast<int>(layout.m_corners.size()));
      layout.m_smoothing.push_back(face.SmoothingGroup());
      layout.m_uvKinds.push_back(static_cast<std::uint8_t>((face.ManualUV() ? kManual : 0) |
                                                           (face.TextureGroup() > 0 ? kTextureGroup : 0)));
      // Groups outside the flags are ignored: 3 faces give 8 flags, for groups 0 to 7.
      if (const int group = face.TextureGroup(); group >= 0 && static_cast<std::size_t>(group) < m_textureGroupUsed.size())
        m_textureGroupUsed[static_cast<std::size_t>(group)] = 1;
      if (face.SmoothingGroup() <= 0) continue;
      for (int v : indexes) {
        int& last = m_lastFace[static_cast<std::size_t>(m_lookup[static_cast<std::size_t>(v)])];
        if (last == static_cast<int>(m_next)) continue;
        last = static_cast<int>(m_next);
        ++starts[static_cast<std::size_t>(m_lookup[static_cast<std::size_t>(v)]) + 2];
      }
    }
    if (m_next < m_faces.size()) return false;
    for (std::size_t group = 0; group < m_textureGroupUsed.size(); ++group)
      if (m_textureGroupUsed[group]) layout.m_textureGroups.push_back(static_cast<int>(group));
    m_textureGroupUsed = {};
    // Without this reset, a group whose only smooth face is 5 would still hold 5 and the second
    // pass would skip it.
    std::fill(m_lastFace.begin(), m_lastFace.end(), -1);
    // Counts 2 and 1 turn from 0 0 2 1 into 0 0 2 3, so slot group + 1 holds where that group
    // begins.
    for (std::size_t i = 2; i < starts.size(); ++i) starts[i] += starts[i - 1];
    layout.m_groupFaces.resize(static_cast<std::size_t>(starts.back()));
    m_counted = true;
    m_next = 0;
    return false;
  }
  for (; m_next < end; ++m_next) {
    if (layout.m_smoothing[m_next] <= 0) continue;
    const int face = static_cast<int>(m_next);
    for (int v : layout.CornersOf(face)) {
      const std::size_t group = static_cast<std::size_t>(m_lookup[static_cast<std::size_t>(v)]);
      if (m_lastFace[group] == face) continue;
      m_lastFace[group] = face;
      layout.m_groupFaces[static_cast<std::size_t>(starts[group + 1]++)] = face;
    }
  }
  if (m_next < m_faces.size()) return false;
  // Filling has moved each cursor to its group's end, the next one's start: 0 2 3 3 here becomes 0
  // 2 3.
  starts.pop_back();
  m_lastFace = {};
  return true;
}

FaceLayout FaceLayout::Builder::Take() { return std::move(m_layout); }

}  // namespace Plykit
