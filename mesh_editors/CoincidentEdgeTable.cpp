#include "mesh_editors/CoincidentEdgeTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Arbelt::PlykitIntegration {

using Plykit::Edge;
using VornEngine::Vector3;

namespace {

// Two pairs of ends join when their tuples are equal and hash alike. The tuple's hash is weak (on a grid of whole
// numbers some fifty pairs share each value), so pairs are found through a grid of cells instead: a pair is filed
// under the cells of its two ends, and a pair equal to it has its ends in the cells that the tolerance box around
// each end touches, nearly always one per end.
constexpr double kCell = 1.0 / 1024;  // well above the tolerance, so a box touches at most two cells an axis
constexpr double kReach = 2e-5;       // beyond the tuple's tolerance of 1e-5, with room for its float rounding
// Cell borders sit off the round numbers models are built on, so a box nearly always lies in one cell.
constexpr double kBorder = 0.3183098861837907 * kCell;

using Cell = std::array<std::int64_t, 3>;

// Pairs of cells are filed by a digest of the unordered pair: two pairs that share one only share a chain, and
// every candidate is compared as a tuple anyway.
std::uint64_t PairOf(const Cell& p, const Cell& q) {
  const bool swap = q < p;
  const Cell& low = swap ? q : p;
  const Cell& high = swap ? p : q;
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const Cell* cell : {&low, &high})
    for (std::int64_t k : *cell) h = (h ^ static_cast<std::uint64_t>(k)) * 0x100000001B3ull;
  return h;
}

std::int64_t CellOf(double coordinate) {
  // Far coordinates share the outermost cells, which only lengthens their chains.
  const double scaled = std::clamp((coordinate - kBorder) / kCell, -1e15, 1e15);
  const auto truncated = static_cast<std::int64_t>(scaled);
  return scaled < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

Cell CellOf(const Vector3& p) { return {CellOf(p.x), CellOf(p.y), CellOf(p.z)}; }

bool Finite(const Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The cells the tolerance box around the point touches: up to eight.
struct NearCells {
  std::array<Cell, 8> cells;
  std::size_t count = 1;
};

NearCells CellsNear(const Vector3& p) {
  NearCells near;
  near.cells[0] = {};
  const float coordinates[3] = {p.x, p.y, p.z};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const std::int64_t from = CellOf(coordinates[axis] - kReach), to = CellOf(coordinates[axis] + kReach);
    const std::size_t count = near.count;
    for (std::size_t c = 0; c < count; ++c) {
      near.cells[c][axis] = from;
      if (to == from) continue;
      near.cells[near.count] = near.cells[c];
      near.cells[near.count++][axis] = to;
    }
  }
  return near;
}

}  // namespace

CoincidentEdgeTable::CoincidentEdgeTable(const Plykit::PolyMesh& mesh) {
  const std::vector<Vector3>& positions = mesh.Positions();
  // Per group, the ends it was made for and their hash; groups filed under one pair of cells are chained.
  std::vector<Vector3Tuple> ends;
  std::vector<std::int32_t> hashes;
  std::vector<int> nextInCells;
  Plykit::FlatTable<std::uint64_t, int> firstInCells;
  std::vector<Edge> occurrences;  // every face edge, in face order
  std::vector<int> groupOf;
  occurrences.reserve(static_cast<std::size_t>(mesh.EdgeCount()));
  groupOf.reserve(occurrences.capacity());
  // Most edges of a mesh are shared by two faces: about half as many groups as edges.
  firstInCells.Reserve(occurrences.capacity() / 2 + 1);
  auto findGroup = [&](const Vector3Tuple& tuple, std::int32_t hash) {
    // Non-finite ends equal nothing (their differences are not numbers), so they always start a group.
    if (!Finite(tuple.a) || !Finite(tuple.b)) return -1;
    int found = -1;
    const NearCells nearA = CellsNear(tuple.a), nearB = CellsNear(tuple.b);
    for (std::size_t i = 0; i < nearA.count; ++i)
      for (std::size_t j = 0; j < nearB.count; ++j) {
        const int* first = firstInCells.Find(PairOf(nearA.cells[i], nearB.cells[j]));
        for (int g = first ? *first : -1; g >= 0; g = nextInCells[static_cast<std::size_t>(g)])
          if ((found < 0 || g < found) && hashes[static_cast<std::size_t>(g)] == hash &&
              ends[static_cast<std::size_t>(g)] == tuple)
            found = g;
      }
    return found;
  };
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges()) {
      const Vector3Tuple tuple{positions[edge.a], positions[edge.b]};
      const std::int32_t hash = tuple.GetHashCode();
      int group = findGroup(tuple, hash);
      if (group < 0) {
        group = static_cast<int>(ends.size());
        ends.push_back(tuple);
        hashes.push_back(hash);
        nextInCells.push_back(-1);
        if (Finite(tuple.a) && Finite(tuple.b)) {
          auto [first, added] = firstInCells.TryEmplace(PairOf(CellOf(tuple.a), CellOf(tuple.b)), group);
          if (!added) nextInCells.back() = std::exchange(*first, group);
        }
      }
      occurrences.push_back(edge);
      groupOf.push_back(group);
    }
  // Edges filed under their lower vertex in face order; an edge met again (either way round) keeps its first
  // place and group.
  const std::size_t vertexCount = positions.size();
  m_vertexStarts.assign(vertexCount + 1, 0);
  for (const Edge& edge : occurrences) ++m_vertexStarts[static_cast<std::size_t>(std::min(edge.a, edge.b)) + 1];
  for (std::size_t v = 1; v <= vertexCount; ++v) m_vertexStarts[v] += m_vertexStarts[v - 1];
  std::vector<int> fill(m_vertexStarts.begin(), m_vertexStarts.end() - 1);
  m_filed.resize(occurrences.size());
  std::vector<char> kept(occurrences.size(), 1);
  for (std::size_t k = 0; k < occurrences.size(); ++k) {
    const auto v = static_cast<std::size_t>(std::min(occurrences[k].a, occurrences[k].b));
    const auto from = m_filed.begin() + m_vertexStarts[v], to = m_filed.begin() + fill[v];
    if (std::find_if(from, to, [&](const Filed& filed) { return filed.edge == occurrences[k]; }) != to) {
      kept[k] = 0;
      continue;
    }
    m_filed[static_cast<std::size_t>(fill[v]++)] = {occurrences[k], groupOf[k]};
  }
  m_filedEnds = std::move(fill);
  // Counted, then filled group by group: one array for every member.
  m_starts.assign(ends.size() + 1, 0);
  for (std::size_t k = 0; k < occurrences.size(); ++k)
    if (kept[k]) ++m_starts[static_cast<std::size_t>(groupOf[k]) + 1];
  for (std::size_t g = 1; g < m_starts.size(); ++g) m_starts[g] += m_starts[g - 1];
  std::vector<int> next(m_starts.begin(), m_starts.end() - 1);
  m_members.resize(static_cast<std::size_t>(m_starts.back()));
  for (std::size_t k = 0; k < occurrences.size(); ++k)
    if (kept[k]) m_members[static_cast<std::size_t>(next[static_cast<std::size_t>(groupOf[k])]++)] = occurrences[k];
}

std::span<const Edge> CoincidentEdgeTable::Group(const Edge& edge) const {
  const int low = std::min(edge.a, edge.b);
  if (low < 0 || static_cast<std::size_t>(low) >= m_filedEnds.size()) return {};
  const auto from = m_filed.begin() + m_vertexStarts[static_cast<std::size_t>(low)];
  const auto to = m_filed.begin() + m_filedEnds[static_cast<std::size_t>(low)];
  const auto found = std::find_if(from, to, [&](const Filed& filed) { return filed.edge == edge; });
  if (found == to) return {};
  const auto g = static_cast<std::size_t>(found->group);
  return std::span<const Edge>(m_members).subspan(static_cast<std::size_t>(m_starts[g]),
                                                 static_cast<std::size_t>(m_starts[g + 1] - m_starts[g]));
}

}  // namespace Arbelt::PlykitIntegration
