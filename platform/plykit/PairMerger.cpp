#include "platform/plykit/PairMerger.h"

#include <algorithm>
#include <string>

#include "platform/engine/Exceptions.h"

namespace Plykit {

PairMerger::PairMerger(PolyMesh& mesh, std::vector<std::pair<Face*, Face*>> pairs, bool smoothing)
    : m_mesh(mesh), m_pairs(std::move(pairs)), m_smoothing(smoothing) {
  m_merged.reserve(m_pairs.size());
  m_absorbed.reserve(m_pairs.size());
}

bool PairMerger::Merge(std::size_t count) {
  if (!m_mesh.IndexFaces(count)) return false;
  if (m_checked < m_pairs.size()) {
    const std::size_t checked = m_checked + std::min(count, m_pairs.size() - m_checked);
    for (std::size_t k = m_checked; k < checked; ++k)
      if (!m_pairs[k].first || !m_pairs[k].second || m_mesh.IndexOf(*m_pairs[k].first) < 0 ||
          m_mesh.IndexOf(*m_pairs[k].second) < 0)
        throw VornEngine::ArgumentException("Pair " + std::to_string(k) + " names a face not in this mesh", "pairs");
    m_checked = checked;
    return false;
  }
  const std::size_t end = m_pairs.size() - m_next < count ? m_pairs.size() : m_next + count;
  for (; m_next < end; ++m_next) {
    const auto& [first, second] = m_pairs[m_next];
    std::vector<int> indexes = first->Indexes();
    for (int index : second->Indexes()) {
      int group = m_mesh.SharedLookup()[index];
      int mapped = index;
      for (int own : first->DistinctIndexes())
        if (m_mesh.SharedLookup()[own] == group) {
          mapped = own;
          break;
        }
      indexes.push_back(mapped);
    }
    first->SetIndexes(std::move(indexes));
    if (!m_smoothing) first->SetSmoothingGroup(0);
    m_absorbed.push_back(second);
    m_merged.push_back(m_mesh.Faces()[m_mesh.IndexOf(*first)]);
  }
  return m_next == m_pairs.size();
}

void PairMerger::RemoveAbsorbed() {
  m_mesh.RemoveFaces(m_absorbed);
  m_remover.emplace(m_mesh);
}

bool PairMerger::FindUnused(std::size_t count) { return m_remover->Mark(count); }

bool PairMerger::CompactUnused(std::size_t count) { return m_remover->Compact(count); }

FaceList PairMerger::Finish() {
  m_remover->Remove();
  return std::move(m_merged);
}

}  // namespace Plykit
