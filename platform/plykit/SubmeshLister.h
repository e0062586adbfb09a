#pragma once
// GetSubmeshes in stages, so that a compile paced over frames can spread the index lists of a large mesh over
// them: the faces bucketed by submesh a batch at a time, then each bucket's faces read for its shape and listed a
// batch at a time. The faces must not change meanwhile. The result is GetSubmeshes'.

#include <cstddef>
#include <vector>

#include "platform/plykit/CompiledMesh.h"
#include "platform/plykit/PolyMesh.h"

namespace Plykit {

class SubmeshLister {
 public:
  // Keeps a reference to the faces, which must outlive the listing.
  SubmeshLister(const FaceList& faces, int submeshCount, Topology topology);

  // Does up to `count` more faces of the current pass; true once every pass is done.
  bool Step(std::size_t count);
  // Once every pass is done: the submeshes.
  std::vector<Submesh> Take() { return std::move(m_submeshes); }

 private:
  // The faces of bucket m_bucket from m_next, up to `count`; moves on to the next bucket at the end of one.
  std::size_t Read(std::size_t count, bool list);

  const FaceList& m_faces;
  Topology m_topology;
  int m_pass = 0;
  std::size_t m_next = 0;
  std::size_t m_bucket = 0;
  std::vector<std::vector<const Face*>> m_buckets;
  std::vector<char> m_quads;  // per bucket: every face a quad so far
  std::vector<std::size_t> m_corners;  // per bucket: the corners of its faces as triangles
  std::vector<Submesh> m_submeshes;
};

}  // namespace Plykit
