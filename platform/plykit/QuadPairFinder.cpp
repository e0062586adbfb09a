#include "platform/plykit/QuadPairFinder.h"

#include <algorithm>

namespace Plykit {

namespace {

constexpr float kNormalThreshold = 0.9f;
// Some 25 MB of wings given back to the system a call: a few milliseconds.
constexpr std::size_t kWingsPerRelease = std::size_t{1} << 19;

}  // namespace

QuadPairFinder::QuadPairFinder(const PolyMesh& mesh, const FaceList& faces) : m_mesh(mesh), m_faces(faces.size()) {
  m_builder.emplace(mesh, faces, true);
}

bool QuadPairFinder::Prepare(std::size_t count) {
  if (!m_builder->Prepare(count)) return false;
  const std::size_t wings = m_builder->Wings();
  return m_scores.ReserveInSteps(wings / 2 + 1, count) && m_processed.ReserveInSteps(m_faces, count);
}

bool QuadPairFinder::Step(std::size_t count) {
  if (m_stage == Stage::Wings) {
    if (!m_builder->Add(count)) return false;
    const std::size_t wings = m_builder->Wings();
    m_wings = m_builder->Take();
    m_builder.reset();
    // Reserved up front (by Prepare, or here): growing a table of millions of entries is a pause of its own, far
    // longer than a frame. Only edges with an opposite wing are scored, each once for its two wings.
    m_scores.Reserve(wings / 2 + 1);
    m_processed.Reserve(m_wings.size());
    m_stage = Stage::Scores;
    return false;
  }
  const std::size_t end = m_next + std::min(count, m_wings.size() - m_next);
  if (m_stage == Stage::Scores) {
    for (; m_next < end; ++m_next)
      for (WingedEdge* edge : FaceRing(m_wings[m_next]))
        if (edge->opposite && !m_scores.Find(edge->edge.common))
          m_scores.TryEmplace(edge->edge.common, QuadScore(m_mesh, *edge, *edge->opposite, kNormalThreshold));
  } else if (m_stage == Stage::Partners) {
    for (; m_next < end; ++m_next) {
      WingedEdge* wing = m_wings[m_next];
      if (!m_processed.TryEmplace(wing->face, true).second) continue;
      float best = 0;
      Face* partner = nullptr;
      for (WingedEdge* edge : FaceRing(wing)) {
        if (!edge->opposite || m_processed.Find(edge->opposite->face)) continue;
        const float* score = m_scores.Find(edge->edge.common);
        // A later edge of an equal score keeps the first partner.
        if (score && *score > best && BestPartner(*edge->opposite, m_scores) == wing->face) {
          best = *score;
          partner = edge->opposite->face;
        }
      }
      if (partner) {
        m_processed.TryEmplace(partner, true);
        m_pairs.emplace_back(wing->face, partner);
      }
    }
  }
  if (m_next < m_wings.size() || m_stage == Stage::Done) return m_stage == Stage::Done;
  m_next = 0;
  m_stage = m_stage == Stage::Scores ? Stage::Partners : Stage::Done;
  return m_stage == Stage::Done;
}

bool QuadPairFinder::ReleaseTables() {
  switch (m_released++) {
    case 0: m_scores = {}; return false;
    case 1: m_processed = {}; return false;
    default: return m_wings.Release(kWingsPerRelease);
  }
}

}  // namespace Plykit
