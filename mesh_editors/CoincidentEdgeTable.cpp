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

// Two pairs of ends join when their tuples are equal and hash alike: each face edge, in face order, joins the
// first group whose first ends join its own, or starts a group. The tuple's hash is weak (on a grid of whole numbers
// some fifty pairs share each value), so candidates are found through a grid of cells instead: the edges are sorted
// by the pair of cells their two ends lie in, and a pair equal to another has its ends in the cells that the
// tolerance box around each end touches, nearly always its own. The sort streams through memory where a table of
// cell pairs filled in face order would be read at random, one cache miss an edge.
constexpr double kCell = 1.0 / 1024;  // well above the tolerance, so a box touches at most two cells an axis
constexpr double kReach = 2e-5;       // beyond the tuple's tolerance of 1e-5, with room for its float rounding
// Cell borders sit off the round numbers models are built on, so a box nearly always lies in one cell.
constexpr double kBorder = 0.3183098861837907 * kCell;

using Cell = std::array<std::int64_t, 3>;

// A digest of a cell, and of an unordered pair of them: pairs that share one only share a run of the sort, and
// every candidate is compared as a tuple anyway.
std::uint64_t DigestOf(const Cell& cell) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::int64_t k : cell) h = (h ^ static_cast<std::uint64_t>(k)) * 0x100000001B3ull;
  return h;
}

std::uint32_t PairOf(std::uint64_t p, std::uint64_t q) {
  std::uint64_t h = (std::min(p, q) ^ 0x9E3779B97F4A7C15ull) * 0x100000001B3ull ^ std::max(p, q);
  h *= 0xff51afd7ed558ccdull;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::int64_t CellOf(double coordinate) {
  // Far coordinates share the outermost cells, which only lengthens their runs.
  const double scaled = std::clamp((coordinate - kBorder) / kCell, -1e15, 1e15);
  const auto truncated = static_cast<std::int64_t>(scaled);
  return scaled < static_cast<double>(truncated) ? truncated - 1 : truncated;
}

Cell CellOf(const Vector3& p) { return {CellOf(p.x), CellOf(p.y), CellOf(p.z)}; }

// The point's cell, and whether the tolerance box around it touches more than that cell (as CellsNear finds).
bool CellCrossing(const Vector3& p, Cell& cell) {
  bool crosses = false;
  const float coordinates[3] = {p.x, p.y, p.z};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const float coordinate = coordinates[axis];
    cell[axis] = CellOf(coordinate);
    // Well inside its cell (the margin dwarfs the rounding), the box stays in it; nearer a border, or out where
    // the cells are clamped, the box's own ends decide.
    const double within = (coordinate - kBorder) / kCell - static_cast<double>(cell[axis]);
    constexpr double kMargin = kReach / kCell + 0.01;
    if (within > kMargin && within < 1 - kMargin && std::abs(coordinate) < 1e9f) continue;
    crosses = crosses || CellOf(coordinate - kReach) != CellOf(coordinate + kReach);
  }
  return crosses;
}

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

bool Joins(const Vector3Tuple& p, const Vector3Tuple& q) { return p.GetHashCode() == q.GetHashCode() && p == q; }

// The same ends, either way round (the two zeros alike): such pairs join whatever else they meet, so the edges on
// them share a group, the one the first of them joins or starts.
bool SamePoint(const Vector3& p, const Vector3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }

bool SameEnds(const Vector3Tuple& p, const Vector3Tuple& q) {
  return (SamePoint(p.a, q.a) && SamePoint(p.b, q.b)) || (SamePoint(p.a, q.b) && SamePoint(p.b, q.a));
}

// An edge by its sort key: the place of its ends' cells in the mesh and a digest of the pair of cells, so that the
// runs of the sort follow the mesh through space and reading the edges' ends in their order stays local.
struct Keyed {
  std::uint32_t key;
  std::uint32_t occurrence : 31;
  std::uint32_t crosses : 1;  // the tolerance box of an end crosses a cell border
};

// The key's low bits hold the pair's digest, its high bits the place of the lower of the two cells' blocks: a
// grid of 128 blocks an axis over the mesh's extent.
constexpr int kDigestBits = 11;
constexpr int kBlocks = 128;

struct Blocks {
  Cell origin{};
  int shift = 0;

  std::uint32_t PlaceOf(const Cell& cell) const {
    std::uint32_t place = 0;
    for (std::size_t axis = 3; axis-- > 0;) {
      const auto block = static_cast<std::uint64_t>(cell[axis] - origin[axis]) >> shift;
      place = place * kBlocks + static_cast<std::uint32_t>(block % kBlocks);
    }
    return place;
  }
};

Blocks BlocksOver(const std::vector<Vector3>& positions) {
  Cell low{}, high{};
  bool any = false;
  for (const Vector3& p : positions) {
    if (!Finite(p)) continue;
    const Cell cell = CellOf(p);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      low[axis] = any ? std::min(low[axis], cell[axis]) : cell[axis];
      high[axis] = any ? std::max(high[axis], cell[axis]) : cell[axis];
    }
    any = true;
  }
  Blocks blocks;
  blocks.origin = low;
  for (std::size_t axis = 0; axis < 3; ++axis)
    while (((static_cast<std::uint64_t>(high[axis] - low[axis])) >> blocks.shift) >= kBlocks) ++blocks.shift;
  return blocks;
}

std::uint32_t KeyOf(std::uint32_t placeA, std::uint64_t digestA, std::uint32_t placeB, std::uint64_t digestB) {
  return (std::min(placeA, placeB) << kDigestBits) | (PairOf(digestA, digestB) & ((1u << kDigestBits) - 1));
}

// Stable, by the key: three passes of eleven bits.
void SortByKey(std::vector<Keyed>& items) {
  constexpr int kBits = 11;
  std::vector<Keyed> sorted(items.size());
  std::vector<std::uint32_t> starts(std::size_t{1} << kBits);
  for (int shift = 0; shift < 32; shift += kBits) {
    std::fill(starts.begin(), starts.end(), 0u);
    const auto digit = [shift](const Keyed& item) { return (item.key >> shift) & ((1u << kBits) - 1); };
    for (const Keyed& item : items) ++starts[digit(item)];
    std::uint32_t sum = 0;
    for (std::uint32_t& start : starts) sum += std::exchange(start, sum);
    for (const Keyed& item : items) sorted[starts[digit(item)]++] = item;
    items.swap(sorted);
  }
}

// Each occurrence's group number, groups numbered in the order they start. Edges on the same ends form a class;
// a class either starts a group or joins the first earlier-starting class it joins as a tuple, decided in the order
// of the classes' first edges, exactly as walking the edges one by one would.
std::vector<int> GroupsOf(const std::vector<Vector3>& positions, const std::vector<Edge>& occurrences) {
  const auto endsOf = [&](std::size_t k) {
    const Edge& edge = occurrences[k];
    return Vector3Tuple{positions[static_cast<std::size_t>(edge.a)], positions[static_cast<std::size_t>(edge.b)]};
  };
  // Each position's cell once, not once for every edge end on it.
  struct VertexCell {
    std::uint64_t digest;
    std::uint32_t place;
    bool crosses;
  };
  const Blocks blocks = BlocksOver(positions);
  std::vector<VertexCell> cells(positions.size());
  for (std::size_t v = 0; v < positions.size(); ++v) {
    if (!Finite(positions[v])) continue;
    Cell cell;
    cells[v].crosses = CellCrossing(positions[v], cell);
    cells[v].digest = DigestOf(cell);
    cells[v].place = blocks.PlaceOf(cell);
  }
  const int count = static_cast<int>(occurrences.size());
  std::vector<Keyed> keyed;
  keyed.reserve(occurrences.size());
  for (int k = 0; k < count; ++k) {
    const auto a = static_cast<std::size_t>(occurrences[static_cast<std::size_t>(k)].a);
    const auto b = static_cast<std::size_t>(occurrences[static_cast<std::size_t>(k)].b);
    if (!Finite(positions[a]) || !Finite(positions[b])) continue;
    keyed.push_back({KeyOf(cells[a].place, cells[a].digest, cells[b].place, cells[b].digest),
                     static_cast<std::uint32_t>(k), cells[a].crosses || cells[b].crosses});
  }
  SortByKey(keyed);

  // Classes run by run, each run's classes numbered together; a class's first edge stands for it.
  std::vector<int> classOf(occurrences.size(), -1);
  std::vector<int> firstOf;
  std::vector<Vector3Tuple> classEnds;
  std::vector<std::uint32_t> runKeys;
  std::vector<int> runClasses;  // run r holds classes runClasses[r] up to runClasses[r + 1]
  std::vector<int> crossing;    // classes whose tolerance box crosses a cell border
  std::vector<std::pair<int, int>> joined;  // classes of different ends that join as tuples, both ways round
  for (std::size_t from = 0, to = 0; from < keyed.size(); from = to) {
    while (to < keyed.size() && keyed[to].key == keyed[from].key) ++to;
    const int begin = static_cast<int>(firstOf.size());
    runKeys.push_back(keyed[from].key);
    runClasses.push_back(begin);
    for (std::size_t i = from; i < to; ++i) {
      const Vector3Tuple ends = endsOf(keyed[i].occurrence);
      int c = begin;
      while (c < static_cast<int>(firstOf.size()) && !SameEnds(classEnds[static_cast<std::size_t>(c)], ends)) ++c;
      if (c == static_cast<int>(firstOf.size())) {
        firstOf.push_back(static_cast<int>(keyed[i].occurrence));  // ascending within the run: the sort is stable
        classEnds.push_back(ends);
        if (keyed[i].crosses) crossing.push_back(c);
      }
      classOf[keyed[i].occurrence] = c;
    }
    for (int c = begin; c < static_cast<int>(firstOf.size()); ++c)
      for (int d = c + 1; d < static_cast<int>(firstOf.size()); ++d)
        if (Joins(classEnds[static_cast<std::size_t>(c)], classEnds[static_cast<std::size_t>(d)])) {
          joined.emplace_back(c, d);
          joined.emplace_back(d, c);
        }
  }
  runClasses.push_back(static_cast<int>(firstOf.size()));
  // Those look for joining classes in the runs of the neighbouring cell pairs too.
  for (int c : crossing) {
    const Vector3Tuple& ends = classEnds[static_cast<std::size_t>(c)];
    const NearCells nearA = CellsNear(ends.a), nearB = CellsNear(ends.b);
    const Cell ownA = CellOf(ends.a), ownB = CellOf(ends.b);
    const std::uint32_t own = KeyOf(blocks.PlaceOf(ownA), DigestOf(ownA), blocks.PlaceOf(ownB), DigestOf(ownB));
    for (std::size_t i = 0; i < nearA.count; ++i)
      for (std::size_t j = 0; j < nearB.count; ++j) {
        const Cell& cellA = nearA.cells[i];
        const Cell& cellB = nearB.cells[j];
        const std::uint32_t key = KeyOf(blocks.PlaceOf(cellA), DigestOf(cellA), blocks.PlaceOf(cellB), DigestOf(cellB));
        const auto run = std::lower_bound(runKeys.begin(), runKeys.end(), key);
        if (key == own || run == runKeys.end() || *run != key) continue;
        const auto r = static_cast<std::size_t>(run - runKeys.begin());
        for (int d = runClasses[r]; d < runClasses[r + 1]; ++d)
          if (Joins(ends, classEnds[static_cast<std::size_t>(d)])) {
            joined.emplace_back(c, d);
            joined.emplace_back(d, c);
          }
      }
  }
  // Non-finite ends equal nothing (their differences are not numbers), so each such edge is a class of its own.
  for (int k = 0; k < count; ++k)
    if (classOf[static_cast<std::size_t>(k)] < 0) {
      classOf[static_cast<std::size_t>(k)] = static_cast<int>(firstOf.size());
      firstOf.push_back(k);
    }

  // Of the classes it joins, a class takes the one whose group started first among those that started one before
  // its own first edge; decided in the order of first edges, so every earlier class is settled.
  std::vector<int> leader(firstOf.size());
  for (std::size_t c = 0; c < leader.size(); ++c) leader[c] = static_cast<int>(c);
  std::sort(joined.begin(), joined.end(), [&](const std::pair<int, int>& p, const std::pair<int, int>& q) {
    const int first = firstOf[static_cast<std::size_t>(p.first)], other = firstOf[static_cast<std::size_t>(q.first)];
    return first != other ? first < other : p.second < q.second;
  });
  for (std::size_t from = 0, to = 0; from < joined.size(); from = to) {
    const int c = joined[from].first;
    int best = -1;
    for (; to < joined.size() && joined[to].first == c; ++to) {
      const int d = joined[to].second;
      const int first = firstOf[static_cast<std::size_t>(d)];
      if (first < firstOf[static_cast<std::size_t>(c)] && leader[static_cast<std::size_t>(d)] == d &&
          (best < 0 || first < firstOf[static_cast<std::size_t>(best)]))
        best = d;
    }
    if (best >= 0) leader[static_cast<std::size_t>(c)] = best;
  }

  std::vector<int> groupOfClass(firstOf.size(), -1);
  std::vector<int> groups(occurrences.size());
  int started = 0;
  for (std::size_t k = 0; k < occurrences.size(); ++k) {
    const auto c = static_cast<std::size_t>(classOf[k]);
    int& group = groupOfClass[c];
    if (group < 0) {
      const auto lead = static_cast<std::size_t>(leader[c]);
      group = lead == c ? started++ : groupOfClass[lead];
    }
    groups[k] = group;
  }
  return groups;
}

}  // namespace

CoincidentEdgeTable::CoincidentEdgeTable(const Plykit::PolyMesh& mesh) {
  const std::vector<Vector3>& positions = mesh.Positions();
  std::vector<Edge> occurrences;  // every face edge, in face order
  occurrences.reserve(static_cast<std::size_t>(mesh.EdgeCount()));
  for (const auto& face : mesh.Faces())
    for (const Edge& edge : face->Edges()) occurrences.push_back(edge);
  const std::vector<int> groupOf = GroupsOf(positions, occurrences);
  const int groupCount = groupOf.empty() ? 0 : *std::max_element(groupOf.begin(), groupOf.end()) + 1;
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
  m_starts.assign(static_cast<std::size_t>(groupCount) + 1, 0);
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
