/*
 * Builds each submesh's index list in three resumable passes over the faces: sort them into
 * buckets, find each bucket's shape and size, then write the indexes. Step spends its budget
 * across passes and keeps its place in members between calls. Read serves the last two passes,
 * which walk the same buckets.
 */
#include "platform/plykit/SubmeshLister.h"

#include <algorithm>
#include <utility>

namespace Plykit {

namespace {

// Step advances by incrementing, so the order here is the order of work.
enum ListerPass { kBucket, kShape, kList, kListerDone };

}  // namespace

SubmeshLister::SubmeshLister(const FaceList& faces, int submeshCount, Topology topology)
    : m_faces(faces), m_topology(topology) {
  const std::size_t count = static_cast<std::size_t>(std::max(submeshCount, 1));
  m_buckets.resize(count);
  // Starts true only when quads are requested; a single face that is no quad then turns its whole
  // submesh to triangles.
  m_quads.assign(count, topology == Topology::Quads ? 1 : 0);
  m_corners.assign(count, 0);
  m_submeshes.resize(count);
}

// With three faces, Step(4) buckets three and examines one; the next call examines two and lists
// two; the third lists the last and returns true.
bool SubmeshLister::Step(std::size_t count) {
  while (m_pass != kListerDone && count > 0) {
    if (m_pass == kBucket) {
      const std::size_t end = m_next + std::min(count, m_faces.size() - m_next);
      // Submesh indexes out of range go to the nearest bucket: negative ones to the first, too
      // large ones to the last.
      const int last = static_cast<int>(m_buckets.size()) - 1;
      for (std::size_t f = m_next; f < end; ++f)
        m_buckets[static_cast<std::size_t>(std::clamp(m_faces[f]->SubmeshIndex(), 0, last))].push_back(m_faces[f].get());
      count -= end - m_next;
      m_next = end;
      if (m_next < m_faces.size()) continue;
    } else {
      count -= Read(count, m_pass == kList);
      if (m_bucket < m_buckets.size()) continue;
    }
    ++m_pass;
    m_next = 0;
    m_bucket = 0;
    if (m_pass != kList) continue;
    // A submesh of quads only lists each quad's corners in winding order, four a face.
    for (std::size_t s = 0; s < m_buckets.size(); ++s) {
      // An empty bucket still has its quad flag set, hence the second test.
      const bool quads = m_quads[s] && !m_buckets[s].empty();
      m_submeshes[s].topology = quads ? Topology::Quads : Topology::Triangles;
      m_submeshes[s].indexes.reserve(quads ? 4 * m_buckets[s].size() : m_corners[s]);
    }
  }
  return m_pass == kListerDone;
}

std::size_t SubmeshLister::Read(std::size_t count, bool list) {
  std::size_t read = 0;
  // Empty buckets cost no budget and are passed over.
  for (; m_bucket < m_buckets.size() && read < count; ++m_bucket, m_next = 0) {
    const std::vector<const Face*>& bucket = m_buckets[m_bucket];
    const std::size_t end = m_next + std::min(count - read, bucket.size() - m_next);
    std::vector<int>& indexes = m_submeshes[m_bucket].indexes;
    const bool quads = m_submeshes[m_bucket].topology == Topology::Quads;
    for (std::size_t k = m_next; k < end; ++k) {
      const Face& face = *bucket[k];
      if (!list) {
        m_quads[m_bucket] = m_quads[m_bucket] && face.IsQuad();
        m_corners[m_bucket] += face.Indexes().size();
      } else if (quads) {
        for (const Edge& edge : face.Edges()) indexes.push_back(edge.a);
      } else {
        indexes.insert(indexes.end(), face.Indexes().begin(), face.Indexes().end());
      }
    }
    read += end - m_next;
    m_next = end;
    // Budget spent inside a bucket: leaving before the loop's increment keeps the position for the
    // next call.
    if (m_next < bucket.size()) break;
  }
  return read;
}

}  // namespace Plykit
