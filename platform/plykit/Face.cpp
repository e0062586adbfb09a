#include "platform/plykit/Face.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Plykit {

namespace {

// Directed edge as one key; faces are small, so a flat scan would do too, but merged faces can be large.
long long DirectedKey(int a, int b) { return (static_cast<long long>(a) << 32) ^ static_cast<unsigned int>(b); }

// Writes into `chains` so a face that changes its triangles keeps the outline's storage.
void FillPerimeter(const std::vector<int>& indexes, std::vector<Edge>& chains) {
  size_t corners = indexes.size() - indexes.size() % 3;
  auto edgeAt = [&](size_t k) { return Edge{indexes[k], indexes[k - k % 3 + (k % 3 + 1) % 3]}; };
  // Small faces (the common case) scan and keep their edges on the stack, as faces are made by the hundred
  // thousand; large merged faces use sets so the cost stays linear.
  constexpr size_t kSmall = 24;
  bool small = corners <= kSmall;
  std::unordered_set<long long> directed;
  std::array<Edge, kSmall> edgesSmall;
  if (small) {
    for (size_t k = 0; k < corners; ++k) edgesSmall[k] = edgeAt(k);
  } else {
    for (size_t k = 0; k < corners; ++k) directed.insert(DirectedKey(edgeAt(k).a, edgeAt(k).b));
  }
  auto hasDirected = [&](int a, int b) {
    if (!small) return directed.contains(DirectedKey(a, b));
    for (size_t k = 0; k < corners; ++k)
      if (edgesSmall[k].a == a && edgesSmall[k].b == b) return true;
    return false;
  };
  std::array<Edge, kSmall> openSmall;
  std::array<bool, kSmall> usedSmall{};
  std::vector<Edge> openLarge;
  std::unique_ptr<bool[]> usedLarge;
  Edge* open = openSmall.data();
  size_t openCount = 0;
  if (!small) {
    openLarge.resize(corners);
    open = openLarge.data();
  }
  for (size_t k = 0; k < corners; ++k)
    if (Edge e = small ? edgesSmall[k] : edgeAt(k); !hasDirected(e.b, e.a)) open[openCount++] = e;
  bool* used = usedSmall.data();
  if (!small) {
    usedLarge = std::make_unique<bool[]>(openCount);
    used = usedLarge.get();
  }
  // Chains start at the first unused edge in triangle order and follow the first unused edge leaving each end.
  std::unordered_multimap<int, size_t> leaving;
  if (!small)
    for (size_t k = openCount; k-- > 0;) leaving.emplace(open[k].a, k);
  auto nextFrom = [&](int vertex) {
    size_t best = openCount;
    if (small) {
      for (size_t k = 0; k < openCount; ++k)
        if (!used[k] && open[k].a == vertex) return k;
      return best;
    }
    auto range = leaving.equal_range(vertex);
    for (auto it = range.first; it != range.second; ++it)
      if (!used[it->second] && it->second < best) best = it->second;
    return best;
  };
  chains.clear();
  chains.reserve(openCount);
  for (size_t start = 0; start < openCount; ++start) {
    if (used[start]) continue;
    used[start] = true;
    chains.push_back(open[start]);
    int first = open[start].a;
    int end = open[start].b;
    while (end != first) {
      size_t next = nextFrom(end);
      if (next == openCount) break;
      used[next] = true;
      chains.push_back(open[next]);
      end = open[next].b;
    }
  }
}

}  // namespace

std::vector<Edge> PerimeterOf(const std::vector<int>& indexes) {
  std::vector<Edge> chains;
  FillPerimeter(indexes, chains);
  return chains;
}

std::vector<int> QuadIndexes(int q0, int q1, int q2, int q3) { return {q0, q1, q2, q2, q3, q0}; }

Face::Face(std::vector<int> indexes) : m_indexes(std::move(indexes)) { Derive(); }

std::shared_ptr<Face> Face::CreateDefault(std::vector<int> indexes) {
  auto face = std::make_shared<Face>(std::move(indexes));
  face->m_uv = AutoUnwrapRecord::Tile();
  face->m_textureGroup = -1;
  return face;
}

std::shared_ptr<Face> Face::Clone(const Face& other) { return std::make_shared<Face>(other); }

Face& Face::operator=(const Face& other) {
  if (this == &other) return *this;
  IndexesEdited();
  m_indexes = other.m_indexes;
  m_distinct = other.m_distinct;
  m_edges = other.m_edges;
  CopyFields(other);
  return *this;
}

void Face::CopyFields(const Face& fields) {
  m_submeshIndex = fields.m_submeshIndex;
  m_elementGroup = fields.m_elementGroup;
  m_textureGroup = fields.m_textureGroup;
  m_smoothingGroup = fields.m_smoothingGroup;
  m_manualUV = fields.m_manualUV;
  m_uv = fields.m_uv;
  Edited();
}

void Face::SetIndexes(std::vector<int> indexes) {
  IndexesEdited();
  m_indexes = std::move(indexes);
  UpdateDerived();
}

void Face::Reverse() {
  for (size_t t = 0; t + 2 < m_indexes.size(); t += 3) std::swap(m_indexes[t], m_indexes[t + 2]);
  UpdateDerived();
}

std::vector<int> Face::OutlineCorners() const {
  std::vector<int> corners;
  corners.reserve(m_edges.size());
  for (size_t k = 0; k < m_edges.size(); ++k) {
    if (k > 0 && m_edges[k].a != m_edges[k - 1].b) return {};
    corners.push_back(m_edges[k].a);
  }
  if (m_edges.empty() || m_edges.back().b != m_edges.front().a) return {};
  return corners;
}

bool Face::IsQuad() const {
  if (m_indexes.size() != 6 || DistinctIndexes().size() != 4) return false;
  int shared = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (m_indexes[i] == m_indexes[3 + (j + 1) % 3] && m_indexes[(i + 1) % 3] == m_indexes[3 + j]) ++shared;
  return shared == 1;
}

void Face::Remap(const std::vector<int>& oldToNew) {
  Edited();
  IndexesEdited();
  Renumber(oldToNew);
}

void Face::RemapAll(std::span<const std::shared_ptr<Face>> faces, const std::vector<int>& oldToNew) {
  Edited();
  s_indexEdits.fetch_add(1, std::memory_order_relaxed);
  for (const auto& face : faces) face->Renumber(oldToNew);
}

void Face::RemapFrom(int first, std::span<const int> moved) {
  Edited();
  IndexesEdited();
  const auto map = [&](int& index) {
    if (index >= first && static_cast<size_t>(index - first) < moved.size()) index = moved[index - first];
  };
  for (int& index : m_indexes) map(index);
  for (int& index : m_distinct) map(index);
  for (Edge& edge : m_edges) {
    map(edge.a);
    map(edge.b);
  }
}

void Face::Renumber(const std::vector<int>& oldToNew) {
  for (int& index : m_indexes) index = oldToNew[index];
  for (int& index : m_distinct) index = oldToNew[index];
  // The outline and the distinct list depend only on which indexes are equal, so a map that keeps this face's
  // indexes apart (as removing unused vertices does) renumbers them in place; rebuilding them for every face was
  // most of the cost of removing vertices from a large mesh.
  const std::vector<int>& distinct = DistinctIndexes();
  bool apart = true;
  if (distinct.size() <= 12) {
    for (size_t i = 0; apart && i < distinct.size(); ++i)
      apart = std::find(distinct.begin() + i + 1, distinct.end(), distinct[i]) == distinct.end();
  } else {
    apart = std::unordered_set<int>(distinct.begin(), distinct.end()).size() == distinct.size();
  }
  if (!apart) {
    Derive();
    return;
  }
  for (Edge& edge : m_edges) edge = {oldToNew[edge.a], oldToNew[edge.b]};
}

void Face::UpdateDerived() {
  Edited();
  Derive();
}

void Face::Derive() {
  constexpr size_t kSmall = 12;
  if (m_indexes.size() <= kSmall) {
    // Gathered on the stack and stored in one go: one allocation for a new face, none for a changed one.
    std::array<int, kSmall> distinct;
    size_t count = 0;
    for (int index : m_indexes)
      if (std::find(distinct.begin(), distinct.begin() + count, index) == distinct.begin() + count)
        distinct[count++] = index;
    if (count < m_indexes.size()) {
      m_distinct.assign(distinct.begin(), distinct.begin() + count);
    } else {
      std::vector<int>().swap(m_distinct);
    }
  } else {
    m_distinct.clear();
    std::unordered_set<int> seen;
    for (int index : m_indexes)
      if (seen.insert(index).second) m_distinct.push_back(index);
    if (m_distinct.size() == m_indexes.size()) std::vector<int>().swap(m_distinct);
  }
  FillPerimeter(m_indexes, m_edges);
}

}  // namespace Plykit
