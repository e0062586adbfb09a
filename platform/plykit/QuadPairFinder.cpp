#include "platform/plykit/QuadPairFinder.h"

#include <algorithm>

namespace Plykit {

namespace {

constexpr float kNormalThreshold = 0.9f;

}  // namespace

QuadPairFinder::QuadPairFinder(const PolyMesh& mesh, const FaceList& faces) : m_mesh(mesh) {
  m_builder.emplace(mesh, faces, true);
}

bool QuadPairFinder::Step(std::size_t count) {
  if (m_stage == Stage::Wings) {
    if (!m_builder->Add(count)) return false;
    m_wings = m_builder->Take();
    m_builder.reset();
    // Reserved up front: growing a table of millions of entries is a pause of its own, far longer than a frame.
    std::size_t edges = 0;
    for (const WingedEdge* wing : m_wings) edges += wing->face->Edges().size();
    m_scores.reserve(edges);
    m_processed.reserve(m_wings.size());
    m_stage = Stage::Scores;
    return false;
  }
  const std::size_t end = m_next + std::min(count, m_wings.size() - m_next);
  if (m_stage == Stage::Scores) {
    for (; m_next < end; ++m_next)
      for (WingedEdge* edge : FaceRing(m_wings[m_next]))
        if (edge->opposite && !m_scores.contains(edge->edge))
          m_scores.emplace(edge->edge, QuadScore(m_mesh, *edge, *edge->opposite, kNormalThreshold));
  } else if (m_stage == Stage::Partners) {
    for (; m_next < end; ++m_next) {
      WingedEdge* wing = m_wings[m_next];
      if (!m_processed.insert(wing->face).second) continue;
      float best = 0;
      Face* partner = nullptr;
      for (WingedEdge* edge : FaceRing(wing)) {
        if (!edge->opposite || m_processed.contains(edge->opposite->face)) continue;
        auto score = m_scores.find(edge->edge);
        // A later edge of an equal score keeps the first partner.
        if (score != m_scores.end() && score->second > best && BestPartner(*edge->opposite, m_scores) == wing->face) {
          best = score->second;
          partner = edge->opposite->face;
        }
      }
      if (partner) {
        m_processed.insert(partner);
        m_pairs.emplace_back(wing->face, partner);
      }
    }
  }
  if (m_next < m_wings.size() || m_stage == Stage::Done) return m_stage == Stage::Done;
  m_next = 0;
  m_stage = m_stage == Stage::Scores ? Stage::Partners : Stage::Done;
  return m_stage == Stage::Done;
}

}  // namespace Plykit
