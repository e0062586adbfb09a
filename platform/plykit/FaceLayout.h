#pragma once
// What a refresh of moves reads of the faces, read once from a face list into flat arrays: each face's corner
// indexes, smoothing group and UV kind, each shared-vertex group's smooth faces (ascending, each once), and the
// texture groups in use, which connecting picks new numbers among. A drag
// frame then walks arrays instead of the face records, which in a large mesh are spread over the heap and miss the
// cache at every read.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/plykit/Face.h"

namespace Plykit {

class FaceLayout {
 public:
  class Builder;

  std::span<const int> CornersOf(int face) const {
    return {m_corners.data() + m_cornerStarts[face], m_corners.data() + m_cornerStarts[face + 1]};
  }
  int SmoothingOf(int face) const { return m_smoothing[face]; }
  bool ManualUV(int face) const { return m_uvKinds[face] & kManual; }
  bool InTextureGroup(int face) const { return m_uvKinds[face] & kTextureGroup; }
  // The faces of smoothing group > 0 with a corner in the shared group.
  std::span<const int> SmoothFacesOf(int group) const {
    return {m_groupFaces.data() + m_groupStarts[group], m_groupFaces.data() + m_groupStarts[group + 1]};
  }
  // The texture groups some face is in, ascending, each once: those below twice the face count plus two, where a
  // number for a face without one is picked (ConnectEdges).
  std::span<const int> TextureGroupsInUse() const { return m_textureGroups; }

 private:
  static constexpr std::uint8_t kManual = 1;
  static constexpr std::uint8_t kTextureGroup = 2;

  std::vector<int> m_cornerStarts;  // face f's corners are m_corners[m_cornerStarts[f]] up to m_cornerStarts[f + 1]
  std::vector<int> m_corners;
  std::vector<int> m_smoothing;
  std::vector<std::uint8_t> m_uvKinds;
  std::vector<int> m_groupStarts;  // as m_cornerStarts, by shared group
  std::vector<int> m_groupFaces;
  std::vector<int> m_textureGroups;
};

// The layout read over calls, so that a refresh paced over frames can spread a large mesh's: the faces read and
// their groups counted a batch at a time, then the groups' faces placed a batch of faces at a time.
class FaceLayout::Builder {
 public:
  // Keeps references to the faces and the vertices' shared-group numbers, which must outlive the builder and not
  // change meanwhile.
  Builder(const std::vector<std::shared_ptr<Face>>& faces, const std::vector<int>& sharedLookup, int groupCount);

  // Reads, or places, up to `count` more faces; true once every face is placed.
  bool Step(std::size_t count);
  // Once every face is placed: the layout.
  FaceLayout Take();

 private:
  const std::vector<std::shared_ptr<Face>>& m_faces;
  const std::vector<int>& m_lookup;
  bool m_counted = false;
  std::size_t m_next = 0;
  // The face each group was counted (then placed) for last, so a face with two corners in a group counts once.
  std::vector<int> m_lastFace;
  std::vector<char> m_textureGroupUsed;
  FaceLayout m_layout;
};

}  // namespace Plykit
