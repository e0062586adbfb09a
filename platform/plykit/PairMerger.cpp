#include "platform/plykit/PairMerger.h"

#include <algorithm>
#include <limits>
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
  while (!RemoveAbsorbed(std::numeric_limits<std::size_t>::max())) {
  }
}

// The faces kept are listed beside the mesh a batch at a time, then replace its list at once, and the list before
// is let go a batch at a time: the mesh stays whole between the calls, and the list is the one RemoveFaces leaves.
// RemoveFaces itself does the removal where listing would not give its result: a face listed twice in the mesh (the
// face index places it once), or selected faces, which it keeps apart from the absorbed ones by their places.
bool PairMerger::RemoveAbsorbed(std::size_t count) {
  if (m_remover) {
    const std::size_t end = m_released + std::min(count, m_before.size() - m_released);
    for (; m_released < end; ++m_released) m_before[m_released] = nullptr;
    if (m_released < m_before.size()) return false;
    m_before = FaceList();
    return true;
  }
  const FaceList& faces = m_mesh.Faces();
  const bool listing = !m_absorbed.empty() && m_mesh.SelectedFaces().empty();
  if (listing && m_doomed.empty()) {
    m_doomed.assign(faces.size(), 0);
    m_kept.reserve(faces.size());
  }
  if (listing && m_marked < m_absorbed.size()) {
    const std::size_t end = m_marked + std::min(count, m_absorbed.size() - m_marked);
    for (; m_marked < end; ++m_marked) m_doomed[static_cast<std::size_t>(m_mesh.IndexOf(*m_absorbed[m_marked]))] = 1;
    return false;
  }
  if (listing && !m_twice && m_listed < faces.size()) {
    const std::size_t end = m_listed + std::min(count, faces.size() - m_listed);
    for (; m_listed < end && !m_twice; ++m_listed) {
      m_twice = m_mesh.IndexOf(*faces[m_listed]) != static_cast<int>(m_listed);
      if (!m_doomed[m_listed]) m_kept.push_back(faces[m_listed]);
    }
    return false;
  }
  if (listing && !m_twice)
    m_before = m_mesh.ExchangeFaces(std::move(m_kept));
  else
    m_mesh.RemoveFaces(m_absorbed);
  m_kept = FaceList();
  m_doomed = std::vector<char>();
  m_remover.emplace(m_mesh);
  return m_before.empty();
}

bool PairMerger::FindUnused(std::size_t count) { return m_remover->Mark(count); }

bool PairMerger::CompactUnused(std::size_t count) { return m_remover->Compact(count); }

FaceList PairMerger::Finish() {
  m_remover->Remove();
  return std::move(m_merged);
}

bool PairMerger::RemoveUnused(std::size_t count) { return m_remover->Renumber(count); }

}  // namespace Plykit
