/*
 * Smooths vertices in two stages that both look up neighbours through an Adjacency built for the
 * call. Weighted averages the neighbours of each vertex; Filter then records how far that average
 * moved it and takes back part of the move, blended with the moves of its neighbours. Neighbour
 * searches read the input positions and not the results, so the order of the vertices does not
 * feed back into the averages. The public lookups run the same search for a single position.
 */
#include "tools/sculpting/HCFilterSmoothing.h"

#include "platform/engine/Mathf.h"
#include "tools/sculpting/SculptStatus.h"

namespace Carvix::HCFilterSmoothing {

using VornEngine::Vector3;

namespace {

constexpr float kAlpha = 0.8f;
constexpr float kBeta = 0.94f;

bool Approximately(const Vector3& a, const Vector3& b) {
  return VornEngine::Mathf::Approximately(a.x, b.x) && VornEngine::Mathf::Approximately(a.y, b.y) &&
         VornEngine::Mathf::Approximately(a.z, b.z);
}

// The triangles of one call, with each vertex's triangles in triangle order, so that a search visits the same
// triangles in the same order as a walk over the whole list would, without the walk.
class Adjacency {
 public:
  Adjacency(const std::vector<Vector3>& v, const std::vector<int>& t, const SculptingAttributes& atr)
      : m_v(v), m_t(t), m_region(atr), m_byVertex(v.size()) {
    // Indices left over after the last full triple are ignored: a list of 7 gives two triangles.
    for (std::size_t tri = 0; tri * 3 + 2 < t.size(); ++tri) {
      for (int corner = 0; corner < 3; ++corner) {
        const int index = t[tri * 3 + corner];
        // A triangle names a vertex once per corner it holds; it is met once per vertex.
        if (index < 0 || static_cast<std::size_t>(index) >= v.size()) continue;
        auto& list = m_byVertex[index];
        // Looking at the last entry is enough, because triangles are added in ascending order.
        if (list.empty() || list.back() != static_cast<int>(tri)) list.push_back(static_cast<int>(tri));
      }
    }
  }

  const SculptRegion& Region() const { return m_region; }

  // Neighbours of every copy of the position: positions found and their indexes, each position once.
  void Find(const Vector3& vertex, std::vector<Vector3>& positions, std::vector<int>* indexes) const {
    // Results are appended, and what the vectors already hold counts as found, so callers pass
    // them in empty.
    m_used.assign(m_t.size() / 3, false);
    for (std::size_t i = 0; i < m_v.size(); ++i) {
      if (!Approximately(m_v[i], vertex) || !m_region.Inside(m_v[i])) continue;
      for (int tri : m_byVertex[i]) {
        // A triangle that touches two copies of the position is used once, for the first copy.
        if (m_used[tri]) continue;
        const int* c = &m_t[static_cast<std::size_t>(tri) * 3];
        // The last case needs no test: m_byVertex lists only triangles that have this vertex as a
        // corner.
        const int match = c[0] == static_cast<int>(i) ? 0 : c[1] == static_cast<int>(i) ? 1 : 2;
        m_used[tri] = true;
        const int first = match == 0 ? c[1] : c[0];
        const int second = match == 2 ? c[1] : c[2];
        for (int other : {first, second}) {
          // Duplicates are judged by position, so a neighbour split at a seam contributes the
          // index of the copy met first.
          if (other < 0 || static_cast<std::size_t>(other) >= m_v.size() || DVertExist(positions, m_v[other])) continue;
          positions.push_back(m_v[other]);
          if (indexes) indexes->push_back(other);
        }
      }
    }
  }

 private:
  // References to the caller's arrays, which must outlive this object and keep their size.
  const std::vector<Vector3>& m_v;
  const std::vector<int>& m_t;
  SculptRegion m_region;
  std::vector<std::vector<int>> m_byVertex;
  // Scratch space that the const Find overwrites, so one Adjacency can't serve two threads at
  // once.
  mutable std::vector<bool> m_used;
};

std::vector<Vector3> Weighted(const std::vector<Vector3>& sv, const Adjacency& adjacency) {
  std::vector<Vector3> w(sv.size());
  std::vector<Vector3> found;
  for (std::size_t i = 0; i < sv.size(); ++i) {
    if (!adjacency.Region().Inside(sv[i])) {
      w[i] = sv[i];
      continue;
    }
    found.clear();
    adjacency.Find(sv[i], found, nullptr);
    // Leaves the entry at zero; Filter later puts the input position back for such a vertex.
    if (found.empty()) continue;
    Vector3 sum;
    for (const Vector3& p : found) sum = sum + p;
    w[i] = sum / static_cast<float>(found.size());
  }
  return w;
}

std::vector<Vector3> Filter(const std::vector<Vector3>& s, const std::vector<int>& inTris,
                            const SculptingAttributes& atr, float intensity) {
  const Adjacency adjacency(s, inTris, atr);
  const bool reports = s.size() >= 20000;
  const float count = static_cast<float>(s.size());
  std::vector<Vector3> w = Weighted(s, adjacency);
  SculptStatus::threadProgress = 0.0f;
  std::vector<Vector3> b(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both products use the same position and add up to s[i] apart from rounding, so b[i] is the
    // move made by averaging: from 1 to 3 it is 2.
    b[i] = w[i] - (s[i] * kAlpha + s[i] * (1.0f - kAlpha));
    if (reports && !atr.includeWholeMesh) SculptStatus::threadProgress = static_cast<float>(i) / count;
  }
  const float f = VornEngine::Mathf::Clamp01(intensity);
  std::vector<Vector3> positions;
  std::vector<int> around;
  for (std::size_t j = 0; j < s.size(); ++j) {
    // Weighted has already copied the input position for vertices outside the region.
    if (!adjacency.Region().Inside(s[j])) continue;
    positions.clear();
    around.clear();
    adjacency.Find(s[j], positions, &around);
    if (around.empty()) {
      // Nothing to average with: the vertex stays where it is.
      w[j] = s[j];
    } else {
      Vector3 sum;
      for (int a : around) sum = sum + b[a];
      // Takes back 94 percent of the vertex's own move and 6 percent of its neighbours' average
      // move, scaled by f. With w = 3, b = 2, a neighbour average of 1 and f = 1, the correction
      // is 1.94 and the result 1.06. An f of 0 leaves the plain average, so a higher intensity
      // keeps the vertex nearer to its input position.
      w[j] = w[j] - (b[j] * kBeta + sum * ((1.0f - kBeta) / static_cast<float>(around.size()))) * f;
    }
    if (reports && atr.includeWholeMesh) SculptStatus::threadProgress = static_cast<float>(j) / count;
  }
  SculptStatus::threadProgress = 0.0f;
  return w;
}

}  // namespace

std::vector<Vector3> HCFilter(const std::vector<Vector3>& inVerts, const std::vector<int>& inTris, float intensity) {
  return Filter(inVerts, inTris, SculptingAttributes::WholeMesh(), intensity);
}

std::vector<Vector3> HCFilter(const std::vector<Vector3>& inVerts, const std::vector<int>& inTris,
                              const SculptingAttributes& atr, float intensity) {
  return Filter(inVerts, inTris, atr, intensity);
}

std::vector<Vector3> GetWeightedVertices(const std::vector<Vector3>& sv, const std::vector<int>& t,
                                         const SculptingAttributes& atr) {
  return Weighted(sv, Adjacency(sv, t, atr));
}

std::vector<Vector3> FindAdjVerts(const std::vector<Vector3>& v, const std::vector<int>& t, const Vector3& vertex,
                                  const SculptingAttributes& atr) {
  std::vector<Vector3> positions;
  Adjacency(v, t, atr).Find(vertex, positions, nullptr);
  return positions;
}

// Returns vertex indexes into v, in step with the positions FindAdjVerts gives for the same
// arguments. The positions are collected here too, because the search needs them to drop
// duplicates.
std::vector<int> FindAdjTris(const std::vector<Vector3>& v, const std::vector<int>& t, const Vector3& vertex,
                             const SculptingAttributes& atr) {
  std::vector<Vector3> positions;
  std::vector<int> indexes;
  Adjacency(v, t, atr).Find(vertex, positions, &indexes);
  return indexes;
}

// A linear search using the same approximate comparison as the search for copies; an empty list
// gives false.
bool DVertExist(const std::vector<Vector3>& list, const Vector3& v) {
  for (const Vector3& p : list) {
    if (Approximately(p, v)) return true;
  }
  return false;
}

}  // namespace Carvix::HCFilterSmoothing
