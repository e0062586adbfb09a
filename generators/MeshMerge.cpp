#include "generators/MeshMerge.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "generators/EdgeRuns.h"
#include "generators/PlaneCSG.h"
#include "generators/SortArray.h"
#include "generators/WindingSum.h"
#include "platform/engine/Mathf.h"

namespace LibCSG {

using VornEngine::Vector2;
using VornEngine::Vector3;

namespace {

// A ray passing this near (in barycentric units) to an edge or corner of a triangle it crosses or grazes may count
// that crossing twice or not at all.
constexpr double kGrazingMargin = 1e-4;

// Weld cells are 1 / 0.31234 snap distances wide.
constexpr float kSnapFactor = 0.31234f;

// Where x falls in weld cells (a cell is one unit wide, centred on its key).
float snap_quotient(float x, float s) {
  const float sum = x + s;
  const float product = sum * kSnapFactor;
  return product / s;
}

int snap_coordinate(float x, float s) { return VornEngine::Mathf::FloatToInt32(std::nearbyint(snap_quotient(x, s))); }

// Whether the cells on either side of a corner's cell along one axis may hold a point within the snap distance of
// it, given its quotient q on that axis. A point keyed in the next cell has its quotient at least half a unit from
// the key, and the snap distance is kSnapFactor units; each quotient carries three roundings (at most 2^-24 of its
// size each), and the distance beyond is kept a thousandth above the snap so that its float square cannot fall
// under the snap's. Far out, where keys clamp or quotients round coarsely, both sides count as near.
struct NearSides {
  bool low = true;
  bool high = true;
};
NearSides near_sides(float q, int key) {
  if (!(std::fabs(q) < 0x1p30f)) return {};
  const double reach = kSnapFactor * 1.001 + 8.0 * 0x1p-24 * (std::fabs(q) + 2.0) + 1e-3;
  return {q - (key - 0.5) < reach, (key + 0.5) - q < reach};
}

}  // namespace

// ---- Weld keys ----

void MeshMerge::SnapTable::reserve(std::size_t keys) {
  std::size_t capacity = 16;
  int shift = 60;
  while (capacity < keys * 2) capacity *= 2, --shift;
  if (capacity <= m_entries.size()) return;
  std::vector<Entry> old = std::move(m_entries);
  m_entries.assign(capacity, Entry{});
  m_shift = shift;
  m_size = 0;
  for (const Entry& entry : old)
    if (entry.point >= 0) insert(entry.key, entry.point);
}

std::size_t MeshMerge::SnapTable::slot(const SnapKey& key) const {
  std::uint64_t h = static_cast<std::uint32_t>(key.x);
  h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.y);
  h = h * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(key.z);
  return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15ull) >> m_shift);
}

int MeshMerge::SnapTable::find(const SnapKey& key) const {
  if (m_entries.empty()) return -1;
  const std::size_t mask = m_entries.size() - 1;
  for (std::size_t at = slot(key);; at = (at + 1) & mask) {
    const Entry& entry = m_entries[at];
    if (entry.point < 0) return -1;
    if (entry.key == key) return entry.point;
  }
}

void MeshMerge::SnapTable::insert(const SnapKey& key, int point) {
  if ((m_size + 1) * 2 > m_entries.size()) reserve(m_size + 1 > 8 ? (m_size + 1) * 2 : 8);
  const std::size_t mask = m_entries.size() - 1;
  std::size_t at = slot(key);
  while (m_entries[at].point >= 0) at = (at + 1) & mask;
  m_entries[at] = {key, point};
  ++m_size;
}

MeshMerge::MeshMerge(int faces_from_a, int faces_from_b) {
  faces_a.reserve(faces_from_a);
  faces_b.reserve(faces_from_b);
  // A closed mesh has about half as many points as faces; the cut adds a few.
  snap_cache.reserve(static_cast<std::size_t>(faces_from_a + faces_from_b) / 2 + 16);
  m_unscaled.reserve(static_cast<std::size_t>(faces_from_a + faces_from_b) * 3);
}

MeshMerge::SnapKey MeshMerge::snap_key(const Vector3& point) const {
  return {snap_coordinate(point.x, vertex_snap), snap_coordinate(point.y, vertex_snap),
          snap_coordinate(point.z, vertex_snap)};
}

int MeshMerge::weld(const Vector3& point) {
  const SnapKey key = snap_key(point);
  if (const int found = snap_cache.find(key); found >= 0) return found;
  // The same corner reached from both sides of a cut can differ in its last bits and fall either side of a cell
  // boundary; welded apart, the two copies would leave a crack between the faces that share it. The nearest point
  // within the snap distance in the cells around is taken instead (the cells are wider than the distance). A
  // corner well inside its cell on an axis has no such point on that side, so those cells are not looked up.
  const NearSides sides[3] = {near_sides(snap_quotient(point.x, vertex_snap), key.x),
                              near_sides(snap_quotient(point.y, vertex_snap), key.y),
                              near_sides(snap_quotient(point.z, vertex_snap), key.z)};
  const auto looked = [](const NearSides& side, int d) { return d == 0 || (d < 0 ? side.low : side.high); };
  int nearest = -1;
  float nearestDistance = vertex_snap * vertex_snap;
  for (int dx = -1; dx <= 1; ++dx) {
    if (!looked(sides[0], dx)) continue;
    for (int dy = -1; dy <= 1; ++dy) {
      if (!looked(sides[1], dy)) continue;
      for (int dz = -1; dz <= 1; ++dz) {
        if (!looked(sides[2], dz)) continue;
        const int found = snap_cache.find({key.x + dx, key.y + dy, key.z + dz});
        if (found < 0) continue;
        const float distance = (m_unscaled[found] - point).SqrMagnitude();
        if (distance < nearestDistance) {
          nearest = found;
          nearestDistance = distance;
        }
      }
    }
  }
  if (nearest >= 0) return nearest;
  const int index = static_cast<int>(points.size());
  snap_cache.insert(key, index);
  points.push_back(Vector3::Scale(point, scale_a));
  m_unscaled.push_back(point);
  return index;
}

void MeshMerge::add_face(const std::array<Vector3, 3>& points_in, const std::array<Vector2, 3>& uvs_in, bool from_b,
                         int submeshIndex) {
  std::array<int, 3> indexes{};
  for (int i = 0; i < 3; ++i) indexes[i] = weld(points_in[i]);
  if (indexes[0] == indexes[1] || indexes[0] == indexes[2] || indexes[1] == indexes[2]) return;

  Face face(submeshIndex);
  face.from_b = from_b;
  face.points = indexes;
  face.uvs = uvs_in;
  if (from_b) {
    faces_b.push_back(face);
    ++face_from_b;
  } else {
    faces_a.push_back(face);
    ++face_from_a;
  }
}

std::array<Vector3, 3> MeshMerge::face_points(const Face& face) const {
  return {points[face.points[0]], points[face.points[1]], points[face.points[2]]};
}

Vector3 MeshMerge::face_center(const Face& face) const {
  const std::array<Vector3, 3> p = face_points(face);
  return (p[0] + p[1] + p[2]) / 3.0f;
}

std::vector<FaceBVH> MeshMerge::make_leaves(const std::vector<Face>& faces) const {
  std::vector<FaceBVH> nodes(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::array<Vector3, 3> p = face_points(faces[i]);
    FaceBVH& node = nodes[i];
    node.face = static_cast<int>(i);
    node.aabb = AABB(p[0], Vector3());
    node.aabb.expand_to(p[1]);
    node.aabb.expand_to(p[2]);
    node.center = node.aabb.get_center();
    node.aabb.grow_by(vertex_snap);
  }
  return nodes;
}

namespace {

struct BrushTree {
  std::vector<FaceBVH> nodes;
  AABB box;
  int root = -1;
  int max_depth = 0;
};

AABB merged_box(const std::vector<FaceBVH>& leaves) {
  AABB box = leaves.front().aabb.Copy();
  for (std::size_t i = 1; i < leaves.size(); ++i) box.merge_with(leaves[i].aabb);
  return box;
}

// Past this many loose corners the kept faces are open by nature (an open operand), not by a cut.
constexpr std::size_t kMostLooseCorners = 4096;
constexpr int kMostSplitPasses = 16;
constexpr int kMostCollapseRounds = 4;
constexpr int kMostMendPasses = 8;
// In snap distances: how far a thin face's weld may move the plane of a face around it.
constexpr float kMostWeldShift = 2.0f;
// In snap distances: how far apart two computations of one crossing of the cut are welded after all.
constexpr float kCollapseFactor = 16.0f;

// Welds each key of onto onto its value and drops the faces left with a repeated corner.
void move_points(std::vector<MeshMerge::Face>& faces, const std::unordered_map<int, int>& onto) {
  // Every corner of every face is looked up: a table by point is cheaper than the map.
  int last = -1;
  for (const auto& [from, to] : onto) last = std::max(last, from);
  std::vector<int> target(static_cast<std::size_t>(last + 1), -1);
  for (const auto& [from, to] : onto) target[static_cast<std::size_t>(from)] = to;
  for (MeshMerge::Face& face : faces)
    for (int& point : face.points)
      if (point <= last) {
        const int moved = target[static_cast<std::size_t>(point)];
        if (moved >= 0) point = moved;
      }
  std::erase_if(faces, [](const MeshMerge::Face& face) {
    return face.points[0] == face.points[1] || face.points[1] == face.points[2] || face.points[0] == face.points[2];
  });
}

// The edge counts of the faces as they are.
EdgeRuns runs_of(const std::vector<MeshMerge::Face>& faces) {
  // A closed surface has half as many edges as face sides.
  EdgeRuns runs(faces.size() * 3 / 2 + 16);
  for (const MeshMerge::Face& face : faces)
    for (int e = 0; e < 3; ++e) runs.add(face.points[e], face.points[(e + 1) % 3]);
  return runs;
}

}  // namespace

void MeshMerge::do_operation(Operation operation, CSGBrush& result) const {
  BrushTree trees[2];
  const std::vector<Face>* faces[2] = {&faces_a, &faces_b};
  for (int t = 0; t < 2; ++t) {
    trees[t].nodes = make_leaves(*faces[t]);
    if (!trees[t].nodes.empty()) trees[t].box = merged_box(trees[t].nodes);
  }
  const bool testing = !faces_a.empty() && !faces_b.empty() && trees[0].box.intersects_inclusive(trees[1].box);
  const AABB intersection_box = trees[0].box.intersection(trees[1].box);
  if (testing) {
    for (BrushTree& tree : trees) {
      std::vector<FaceBVHEntry> entries(tree.nodes.size());
      for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {static_cast<int>(i), tree.nodes[i]};
      tree.root = create_bvh(tree.nodes, entries, 0, static_cast<int>(entries.size()), 1, tree.max_depth);
    }
  }

  const bool valid = operation == Operation::OPERATION_UNION || operation == Operation::OPERATION_INTERSECTION ||
                     operation == Operation::OPERATION_SUBTRACTION;
  result.faces.clear();
  if (!valid) return;
  std::vector<Face> kept;
  kept.reserve(faces_a.size() + faces_b.size());
  // Each brush's winding sum, made when a face of the other brush first needs it.
  std::optional<WindingSum> windings[2];
  const auto winding = [&](int t) -> const WindingSum& {
    if (!windings[t]) {
      std::vector<std::array<Vector3, 3>> triangles;
      triangles.reserve(faces[t]->size());
      for (const Face& face : *faces[t]) triangles.push_back(face_points(face));
      windings[t].emplace(std::move(triangles), trees[t].nodes, trees[t].root);
    }
    return *windings[t];
  };
  for (int t = 0; t < 2; ++t) {
    const bool from_a = t == 0;
    const BrushTree& own = trees[t];
    const BrushTree& other = trees[1 - t];
    for (std::size_t i = 0; i < faces[t]->size(); ++i) {
      bool inside = false;
      if (testing && own.nodes[i].aabb.intersects_inclusive(intersection_box)) {
        const std::optional<bool> crossed =
            bvh_inside(other.nodes, other.max_depth, other.root, static_cast<int>(i), from_a);
        inside = crossed ? *crossed : winding(1 - t).inside(face_center((*faces[t])[i]));
      }
      const bool keep = operation == Operation::OPERATION_INTERSECTION ? inside
                        : operation == Operation::OPERATION_SUBTRACTION && !from_a ? inside
                                                                                     : !inside;
      if (!keep) continue;
      const Face& face = (*faces[t])[i];
      Face out(face.submeshIndex);
      // B's faces kept by a subtraction line the cavity, so they face the other way.
      const std::array<int, 3> order = operation == Operation::OPERATION_SUBTRACTION && !from_a
                                           ? std::array<int, 3>{1, 0, 2}
                                           : std::array<int, 3>{0, 1, 2};
      for (int c = 0; c < 3; ++c) {
        out.points[c] = face.points[order[c]];
        out.uvs[c] = face.uvs[order[c]];
      }
      kept.push_back(out);
    }
  }
  // A kept face thinner than the snap distance (its corners on one line, a sliver of the cut) has no surface and no
  // inside; the faces around it meet across it once the cut's corners split their edges. Where edges are still
  // loose after that, a short one joins two computations of one crossing: welded, they may leave new slivers and
  // junctions, so the round is run again. A split can itself leave a sliver (the cut's corner a hair from the split
  // face's other edge), so a round that welds nothing runs again while the faces are open and one is that thin.
  // A face and its reverse may come from the cut or from a round's splits and welds, so they go after each round.
  bool open = false;
  for (int round = 0; round < kMostCollapseRounds; ++round) {
    std::erase_if(kept, [this](const Face& face) { return thinner_than(face, vertex_snap); });
    EdgeRuns runs = runs_of(kept);
    close_t_junctions(kept, runs);
    const bool collapsed = collapse_short_loose_edges(kept, open, runs);
    drop_opposite_pairs(kept);
    if (!collapsed && !open_with_thin_faces(kept)) break;
  }
  if (open) close_thin_holes(kept);
  mend_thin_faces(kept);
  result.faces.reserve(kept.size());
  for (const Face& face : kept) {
    CSGBrush::Face out(face.submeshIndex);
    for (int c = 0; c < 3; ++c) {
      out.vertices[c] = points[face.points[c]];
      out.uvs[c] = face.uvs[c];
    }
    result.faces.push_back(out);
  }
}

bool MeshMerge::open_with_thin_faces(const std::vector<Face>& faces) const {
  if (std::none_of(faces.begin(), faces.end(), [this](const Face& face) { return thinner_than(face, vertex_snap); }))
    return false;
  bool loose = false;
  runs_of(faces).for_each([&loose](int, int, int forward, int backward) { loose = loose || forward != backward; });
  return loose;
}

bool MeshMerge::collapse_short_loose_edges(std::vector<Face>& faces, bool& open, const EdgeRuns& runs) const {
  const float limit = kCollapseFactor * vertex_snap;
  std::unordered_map<int, int> onto;
  std::unordered_set<int> moved;
  std::size_t loose = 0;
  const auto collapse = [&](int from, int to) {
    if (!CSGBrush::is_snapable(m_unscaled[from], m_unscaled[to], limit)) return;
    if (moved.count(from) || moved.count(to)) return;
    onto[to] = from;
    moved.insert(from);
    moved.insert(to);
  };
  // The corners of edges loose or crowded, and of loose edges: the faces elsewhere need no lookup.
  constexpr std::uint8_t kUneven = 1, kLooseCorner = 2;
  std::vector<std::uint8_t> corners(points.size(), 0);
  bool any_loose = false;
  runs.for_each([&](int low, int high, int forward, int backward) {
    const bool uneven = forward != backward, crowded = forward > 1 || backward > 1;
    const std::uint8_t flags = (uneven ? kUneven | kLooseCorner : 0) | (crowded ? kUneven : 0);
    corners[low] |= flags;
    corners[high] |= flags;
    any_loose = any_loose || forward != backward;
  });
  std::vector<std::pair<int, int>> crowded_sides;
  for (const Face& face : faces)
    for (int e = 0; e < 3; ++e) {
      const int from = face.points[e], to = face.points[(e + 1) % 3];
      if (!(corners[from] & corners[to] & kUneven)) continue;
      if (!runs.loose(from, to) && !runs.crowded(from, to)) continue;
      ++loose;
      collapse(from, to);
      // A face along a crowded edge with a short side of its own may be one of a shell of slivers closed on itself
      // (two of its corners a few snaps apart) that meets the surface only along that edge.
      if (runs.crowded(from, to)) {
        const int opposite = face.points[(e + 2) % 3];
        crowded_sides.push_back({to, opposite});
        crowded_sides.push_back({opposite, from});
      }
    }
  for (const auto& [from, to] : crowded_sides) collapse(from, to);
  // A short edge that runs between two corners of loose edges without being loose itself: the hole pinches across
  // it (two computations of one crossing that the cut joined by an edge), and a fill across it would run it twice.
  if (any_loose)
    for (const Face& face : faces)
      for (int e = 0; e < 3; ++e) {
        const int from = face.points[e], to = face.points[(e + 1) % 3];
        if (corners[from] & corners[to] & kLooseCorner) collapse(from, to);
      }
  open = loose > 0;
  if (onto.empty() || loose > kMostLooseCorners) return false;
  move_points(faces, onto);
  return true;
}

// A face and its reverse enclose nothing: two slivers of a cut folded onto each other (one kept from each brush, or
// two pieces welded onto the same corners) run each of their edges once each way on top of the faces around them,
// so those edges are run twice each way. Taking both away leaves every other edge's runs as they were.
void MeshMerge::drop_opposite_pairs(std::vector<Face>& faces) {
  // Each face's corners turned so that the smallest comes first; its reverse is then the same key with the last
  // two swapped. Sorted by key, each key's faces pair off with its reverse's, first with first.
  using Key = std::array<int, 3>;
  std::vector<std::pair<Key, std::size_t>> keyed;
  keyed.reserve(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::array<int, 3>& p = faces[i].points;
    const int first = p[0] < p[1] ? (p[0] < p[2] ? 0 : 2) : (p[1] < p[2] ? 1 : 2);
    keyed.push_back({Key{p[first], p[(first + 1) % 3], p[(first + 2) % 3]}, i});
  }
  std::sort(keyed.begin(), keyed.end());
  const auto byKey = [](const std::pair<Key, std::size_t>& a, const std::pair<Key, std::size_t>& b) {
    return a.first < b.first;
  };
  std::vector<bool> dropped(faces.size(), false);
  bool any = false;
  for (std::size_t at = 0, end = 0; at < keyed.size(); at = end) {
    const Key own = keyed[at].first;
    for (end = at; end < keyed.size() && keyed[end].first == own; ++end) {
    }
    const Key reverse{own[0], own[2], own[1]};
    if (!(own < reverse)) continue;  // each pair of keys once; a face with a repeated corner is its own reverse
    const auto [from, to] = std::equal_range(keyed.begin(), keyed.end(), std::pair{reverse, std::size_t{0}}, byKey);
    const std::size_t pairs = std::min(end - at, static_cast<std::size_t>(to - from));
    for (std::size_t k = 0; k < pairs; ++k) dropped[keyed[at + k].second] = dropped[from[k].second] = any = true;
  }
  if (!any) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (!dropped[i]) faces[kept++] = faces[i];
  faces.resize(kept);
}

bool MeshMerge::can_weld(const std::vector<Face>& faces, const std::vector<int>& around_from,
                         const std::vector<int>& around_to, int from, int to) const {
  std::vector<int> far_corners, neighbours_from, neighbours_to;
  for (const int f : around_from) {
    const Face& face = faces[f];
    const auto own = std::find(face.points.begin(), face.points.end(), from) - face.points.begin();
    if (std::find(face.points.begin(), face.points.end(), to) != face.points.end()) {
      far_corners.push_back(face.points[0] + face.points[1] + face.points[2] - from - to);
      continue;
    }
    std::array<Vector3, 3> p{m_unscaled[face.points[0]], m_unscaled[face.points[1]], m_unscaled[face.points[2]]};
    const Vector3 before = Vector3::Cross(p[1] - p[0], p[2] - p[0]);
    const float area = before.Magnitude();
    const float shift = std::fabs(Vector3::Dot(before, m_unscaled[to] - m_unscaled[from]));
    if (area == 0.0f || shift >= kMostWeldShift * vertex_snap * area) return false;
    p[own] = m_unscaled[to];
    if (Vector3::Dot(Vector3::Cross(p[1] - p[0], p[2] - p[0]), before) <= 0.0f) return false;
    for (const int c : face.points)
      if (c != from) neighbours_from.push_back(c);
  }
  for (const int f : around_to)
    for (const int c : faces[f].points)
      if (c != to) neighbours_to.push_back(c);
  std::sort(neighbours_from.begin(), neighbours_from.end());
  std::sort(neighbours_to.begin(), neighbours_to.end());
  for (const int c : neighbours_from)
    if (std::binary_search(neighbours_to.begin(), neighbours_to.end(), c) &&
        std::find(far_corners.begin(), far_corners.end(), c) == far_corners.end())
      return false;
  return true;
}

void MeshMerge::close_thin_holes(std::vector<Face>& faces) const {
  const EdgeRuns runs = runs_of(faces);
  // Each edge run more often one way than the other, with a face and corner that start it, by its start.
  struct Run {
    int from, to;
    std::size_t face;
    int corner;
    bool operator<(const Run& other) const { return std::pair{from, to} < std::pair{other.from, other.to}; }
  };
  std::vector<Run> loose;
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (int e = 0; e < 3; ++e) {
      const int from = faces[i].points[e], to = faces[i].points[(e + 1) % 3];
      if (runs.excess(from, to) > 0) loose.push_back({from, to, i, e});
    }
  if (loose.empty() || loose.size() > kMostLooseCorners) return;
  std::sort(loose.begin(), loose.end());
  loose.erase(std::unique(loose.begin(), loose.end(),
                          [](const Run& l, const Run& r) { return l.from == r.from && l.to == r.to; }),
              loose.end());
  const auto starting = [&loose](int from) {
    return std::equal_range(loose.begin(), loose.end(), Run{from, INT_MIN, 0, 0},
                            [](const Run& l, const Run& r) { return l.from < r.from; });
  };
  // A face over the starts of three runs, with their faces' submesh and UVs there.
  const auto fill = [&](const Run& p, const Run& q, const Run& r) {
    Face face(faces[p.face].submeshIndex);
    face.from_b = faces[p.face].from_b;
    face.points = {p.from, q.from, r.from};
    face.uvs = {faces[p.face].uvs[p.corner], faces[q.face].uvs[q.corner], faces[r.face].uvs[r.corner]};
    return face;
  };
  const auto thin_enough = [this](const Face& face) { return thinner_than(face, kCollapseFactor * vertex_snap); };
  const auto closing = [&](int from, int to) {
    const auto [begin, end] = starting(from);
    const auto found = std::find_if(begin, end, [to](const Run& run) { return run.to == to; });
    return found == end ? nullptr : &*found;
  };
  // An edge closes one loop at most: two fills along it would leave it run too often the other way.
  std::vector<bool> used(loose.size(), false);
  const auto take = [&](std::initializer_list<const Run*> loop) {
    for (const Run* run : loop)
      if (used[run - loose.data()]) return false;
    for (const Run* run : loop) used[run - loose.data()] = true;
    return true;
  };
  std::vector<Face> fills;
  for (const Run& ab : loose) {
    // Each loop once, from its smallest corner.
    if (ab.to <= ab.from) continue;
    const auto [bc_begin, bc_end] = starting(ab.to);
    for (auto bc = bc_begin; bc != bc_end; ++bc) {
      if (bc->to <= ab.from) continue;
      if (const Run* ca = closing(bc->to, ab.from)) {
        const Face face = fill(ab, *ca, *bc);
        if (thin_enough(face) && take({&ab, &*bc, ca})) fills.push_back(face);
        continue;
      }
      // A loop of four: two faces across whichever diagonal leaves both thin enough.
      const auto [cd_begin, cd_end] = starting(bc->to);
      for (auto cd = cd_begin; cd != cd_end; ++cd) {
        if (cd->to <= ab.from || cd->to == ab.to) continue;
        const Run* da = closing(cd->to, ab.from);
        if (!da) continue;
        for (const std::array<Face, 2>& pair : {std::array{fill(ab, *cd, *bc), fill(ab, *da, *cd)},
                                                std::array{fill(*bc, ab, *da), fill(*bc, *da, *cd)}}) {
          if (!thin_enough(pair[0]) || !thin_enough(pair[1])) continue;
          if (take({&ab, &*bc, &*cd, da})) fills.insert(fills.end(), pair.begin(), pair.end());
          break;
        }
      }
    }
  }
  if (fills.empty()) return;
  faces.insert(faces.end(), fills.begin(), fills.end());
  drop_opposite_pairs(faces);
}

void MeshMerge::mend_thin_faces(std::vector<Face>& faces) const {
  for (int pass = 0; pass < kMostMendPasses; ++pass) {
    std::vector<std::size_t> thin;
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (thinner_than(faces[i], vertex_snap)) thin.push_back(i);
    if (thin.empty()) return;
    // The faces around each corner of a thin face: all the mend looks at.
    std::unordered_map<int, std::vector<int>> around;
    std::vector<std::uint8_t> thin_corner(points.size(), 0);  // every face's corners are asked: a mark is cheaper
    for (const std::size_t i : thin)
      for (const int c : faces[i].points) around[c], thin_corner[static_cast<std::size_t>(c)] = 1;
    for (std::size_t i = 0; i < faces.size(); ++i)
      for (const int c : faces[i].points)
        if (thin_corner[static_cast<std::size_t>(c)]) around[c].push_back(static_cast<int>(i));
    // The one face running to -> from where one face runs each way, else -1.
    const auto across = [&](int from, int to) {
      int forward = 0, back = 0, found = -1;
      for (const int f : around.at(from))
        for (int e = 0; e < 3; ++e) {
          const int p = faces[f].points[e], q = faces[f].points[(e + 1) % 3];
          if (p == from && q == to) ++forward;
          if (p == to && q == from) {
            ++back;
            found = f;
          }
        }
      return forward == 1 && back == 1 ? found : -1;
    };
    // A face with a loose edge is a sliver of the cut, which the rounds drop.
    std::erase_if(thin, [&](std::size_t i) {
      const Face& face = faces[i];
      for (int e = 0; e < 3; ++e)
        if (across(face.points[e], face.points[(e + 1) % 3]) < 0) return true;
      return false;
    });
    if (thin.empty()) return;

    std::unordered_map<int, int> onto;
    std::unordered_set<int> locked;
    const auto free = [&](int point) {
      for (const int f : around.at(point))
        for (const int c : faces[f].points)
          if (locked.count(c)) return false;
      return true;
    };
    std::vector<std::size_t> caps;
    for (const std::size_t i : thin) {
      const Face& face = faces[i];
      std::array<int, 3> edges{0, 1, 2};
      const auto length = [&](int e) {
        return (m_unscaled[face.points[(e + 1) % 3]] - m_unscaled[face.points[e]]).SqrMagnitude();
      };
      std::sort(edges.begin(), edges.end(), [&](int l, int r) { return length(l) < length(r); });
      // Welds of one pass touch no face twice, so each is judged on the faces as they are.
      bool welded = false;
      for (int k = 0; k < 3 && !welded; ++k) {
        const int u = face.points[edges[k]], v = face.points[(edges[k] + 1) % 3];
        if (!free(u) || !free(v)) break;
        for (const auto& [from, to] : {std::pair{v, u}, std::pair{u, v}}) {
          if (!can_weld(faces, around.at(from), around.at(to), from, to)) continue;
          onto[from] = to;
          for (const int point : {u, v})
            for (const int f : around.at(point))
              for (const int c : faces[f].points) locked.insert(c);
          welded = true;
          break;
        }
      }
      if (!welded) caps.push_back(i);
    }
    if (!onto.empty()) {
      move_points(faces, onto);
      continue;
    }
    // The corners of this pass's flipped faces, whose faces around have changed.
    std::unordered_set<int> turned;
    bool flipped = false;
    for (const std::size_t i : caps) {
      const Face& face = faces[i];
      // The face runs a -> b along its longest edge with its far corner c; the neighbour runs b -> a with far corner d.
      int e = 0;
      float longest = -1.0f;
      for (int k = 0; k < 3; ++k) {
        const float length = (m_unscaled[face.points[(k + 1) % 3]] - m_unscaled[face.points[k]]).SqrMagnitude();
        if (length > longest) {
          longest = length;
          e = k;
        }
      }
      const int a = face.points[e], b = face.points[(e + 1) % 3], c = face.points[(e + 2) % 3];
      if (turned.count(a) || turned.count(b) || turned.count(c)) continue;
      const int n = across(a, b);
      const Face& other = faces[n];
      int k = 0;
      while (other.points[k] != b) ++k;
      const int d = other.points[(k + 2) % 3];
      const auto joined = [&](int from, int to) {
        for (const int f : around.at(from))
          if (std::find(faces[f].points.begin(), faces[f].points.end(), to) != faces[f].points.end()) return true;
        return false;
      };
      if (d == c || turned.count(d) || joined(c, d)) continue;
      const Vector3 along = m_unscaled[a] - m_unscaled[b];
      const float t = Vector3::Dot(m_unscaled[c] - m_unscaled[b], along) / along.SqrMagnitude();
      if (!(t > 0.0f && t < 1.0f)) continue;
      const Vector2 uv = other.uvs[k] + (other.uvs[(k + 1) % 3] - other.uvs[k]) * t;
      Face first = other, second = other;
      first.points[k] = c;
      first.uvs[k] = uv;
      second.points[(k + 1) % 3] = c;
      second.uvs[(k + 1) % 3] = uv;
      if (thinner_than(first, vertex_snap) || thinner_than(second, vertex_snap)) continue;
      faces[n] = first;
      faces[i] = second;
      turned.insert({a, b, c, d});
      flipped = true;
    }
    if (!flipped) return;
  }
}

bool MeshMerge::thinner_than(const Face& face, float height) const {
  const Vector3 a = m_unscaled[face.points[0]], b = m_unscaled[face.points[1]], c = m_unscaled[face.points[2]];
  const float longest = std::max({(b - a).Magnitude(), (c - b).Magnitude(), (a - c).Magnitude()});
  // Twice the area over the longest edge is the height over that edge.
  return longest == 0.0f || Vector3::Cross(b - a, c - a).Magnitude() / longest < height;
}

void MeshMerge::close_t_junctions(std::vector<Face>& faces, EdgeRuns& runs) const {
  // Marks the loose corners of a pass: a face with no two of them has no loose edge, and needs no lookup.
  std::vector<std::uint8_t> marked(points.size(), 0);
  for (int pass = 0; pass < kMostSplitPasses; ++pass) {
    std::vector<int> corners;
    runs.for_each([&corners](int low, int high, int forward, int backward) {
      if (forward == backward) return;
      corners.push_back(low);
      corners.push_back(high);
    });
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.empty() || corners.size() > kMostLooseCorners) return;
    for (const int c : corners) marked[c] = 1;
    const auto loose = [&](int from, int to) { return marked[from] && marked[to] && runs.loose(from, to); };

    // Each split face with its two halves, in the faces' order; the pass decides them all on its own counts.
    std::vector<std::pair<std::size_t, std::array<Face, 2>>> splits;
    for (std::size_t i = 0; i < faces.size(); ++i) {
      const Face& face = faces[i];
      // The loose corner nearest the start of a loose edge that passes through it splits the face in two.
      int edge = -1, corner = -1;
      float at = 1.0f;
      for (int e = 0; e < 3 && edge < 0; ++e) {
        const int from = face.points[e], to = face.points[(e + 1) % 3], opposite = face.points[(e + 2) % 3];
        if (!loose(from, to)) continue;
        const Vector3 a = m_unscaled[from], along = m_unscaled[to] - a;
        const float length = along.SqrMagnitude();
        if (length == 0.0f) continue;
        for (int c : corners) {
          // The face's own far corner would split it into a face with a repeated corner and nothing else.
          if (c == from || c == to || c == opposite) continue;
          const float t = Vector3::Dot(m_unscaled[c] - a, along) / length;
          if (!(t > 0.0f && t < at)) continue;
          if (!CSGBrush::is_snapable(m_unscaled[c], a + along * t, vertex_snap)) continue;
          edge = e;
          corner = c;
          at = t;
        }
      }
      if (edge < 0) continue;
      const int next = (edge + 1) % 3;
      const Vector2 uv = face.uvs[edge] + (face.uvs[next] - face.uvs[edge]) * at;
      Face first = face, second = face;
      first.points[next] = corner;
      first.uvs[next] = uv;
      second.points[edge] = corner;
      second.uvs[edge] = uv;
      splits.push_back({i, {first, second}});
    }
    for (const int c : corners) marked[c] = 0;
    if (splits.empty()) return;

    std::vector<Face> out;
    out.reserve(faces.size() + splits.size());
    std::size_t done = 0;
    for (const auto& [i, halves] : splits) {
      out.insert(out.end(), faces.begin() + static_cast<std::ptrdiff_t>(done),
                 faces.begin() + static_cast<std::ptrdiff_t>(i));
      out.insert(out.end(), halves.begin(), halves.end());
      done = i + 1;
      // The face's edge from -> to is now from -> corner -> to, and the halves meet along corner <-> opposite.
      const std::array<int, 3>& whole = faces[i].points;
      const std::array<int, 3>& cut = halves[1].points;
      for (int e = 0; e < 3; ++e)
        if (cut[e] != whole[e]) {
          const int from = whole[e], to = whole[(e + 1) % 3], opposite = whole[(e + 2) % 3], corner = cut[e];
          runs.remove(from, to);
          runs.add(from, corner);
          runs.add(corner, to);
          runs.add(corner, opposite);
          runs.add(opposite, corner);
        }
    }
    out.insert(out.end(), faces.begin() + static_cast<std::ptrdiff_t>(done), faces.end());
    faces = std::move(out);
  }
}

int MeshMerge::create_bvh(std::vector<FaceBVH>& nodes, std::vector<FaceBVHEntry>& entries, int from, int size,
                          int depth, int& max_depth) const {
  if (depth > max_depth) max_depth = depth;
  if (size == 0) return -1;
  if (size <= BVH_LIMIT) {
    for (int i = 0; i < size - 1; ++i) nodes[entries[from + i].index].next = entries[from + i + 1].index;
    return entries[from].index;
  }

  AABB aabb = entries[from].node.aabb.Copy();
  for (int i = from + 1; i < from + size; ++i) aabb.merge_with(entries[i].node.aabb);
  const SortArray sorter(static_cast<SortArray::Compare>(aabb.get_longest_axis_index()));
  sorter.nth_element(from, from + size, from + size / 2, entries);

  const int left = create_bvh(nodes, entries, from, size / 2, depth + 1, max_depth);
  const int right = create_bvh(nodes, entries, from + size / 2, size - size / 2, depth + 1, max_depth);

  FaceBVH node;
  node.aabb = aabb;
  node.center = aabb.get_center();
  node.left = left;
  node.right = right;
  nodes.push_back(node);
  return static_cast<int>(nodes.size()) - 1;
}

std::optional<bool> MeshMerge::bvh_inside(const std::vector<FaceBVH>& nodes, int max_depth, int root, int face_idx,
                                          bool from_faces_a) const {
  const Face& face = from_faces_a ? faces_a[face_idx] : faces_b[face_idx];
  const std::vector<Face>& others = from_faces_a ? faces_b : faces_a;
  const std::array<Vector3, 3> p = face_points(face);
  const Vector3 center = face_center(face);
  const Vector3 normal = PlaneCSG(p[0], p[1], p[2]).normal;

  std::vector<float> intersectionsA;
  std::vector<float> intersectionsB;
  bool grazing = false;
  bool coplanar = false;
  std::vector<std::uint32_t> stack(max_depth);
  int level = 0;
  stack[0] = static_cast<std::uint32_t>(root) | (TEST_AABB_BIT << VISITED_BIT_SHIFT);
  while (true) {
    const std::uint32_t node_idx = stack[level] & NODE_IDX_MASK;
    const std::uint32_t state = stack[level] >> VISITED_BIT_SHIFT;
    const FaceBVH& node = nodes[node_idx];
    switch (state) {
      case TEST_AABB_BIT: {
        if (node.face < 0) {
          const bool hit = node.aabb.intersects_ray(center, normal);
          stack[level] = node_idx | ((hit ? VISIT_LEFT_BIT : VISIT_DONE_BIT) << VISITED_BIT_SHIFT);
          break;
        }
        for (int leaf = static_cast<int>(node_idx); leaf != -1; leaf = nodes[leaf].next) {
          if (!nodes[leaf].aabb.intersects_ray(center, normal)) continue;
          const Face& other = others[nodes[leaf].face];
          const std::array<Vector3, 3> q = face_points(other);
          const Vector3 other_normal = PlaneCSG(q[0], q[1], q[2]).normal;
          if (CSGBrush::is_equal_approx(normal, other_normal) && CSGBrush::is_point_in_triangle(center, q)) {
            // Coplanar and facing the same way: only A's copy counts itself inside, so exactly one copy stays.
            coplanar = true;
            if (!face.from_b) add_distance(intersectionsA, intersectionsB, other.from_b, 0.0f);
          } else {
            grazing = grazing || passes_near_edge(center, normal, q);
            Vector3 hit_point;
            if (CSGBrush::ray_intersects_triangle(center, normal, q, CSGBrush::CMP_EPSILON, hit_point)) {
              add_distance(intersectionsA, intersectionsB, other.from_b, (hit_point - center).Magnitude());
            }
          }
        }
        stack[level] = node_idx | (VISIT_DONE_BIT << VISITED_BIT_SHIFT);
        break;
      }
      case VISIT_LEFT_BIT:
        stack[level] = node_idx | (VISIT_RIGHT_BIT << VISITED_BIT_SHIFT);
        ++level;
        stack[level] = static_cast<std::uint32_t>(node.left) | (TEST_AABB_BIT << VISITED_BIT_SHIFT);
        break;
      case VISIT_RIGHT_BIT:
        stack[level] = node_idx | (VISIT_DONE_BIT << VISITED_BIT_SHIFT);
        ++level;
        stack[level] = static_cast<std::uint32_t>(node.right) | (TEST_AABB_BIT << VISITED_BIT_SHIFT);
        break;
      default:
        if (level == 0) {
          if (grazing && !coplanar) return std::nullopt;
          return (intersectionsA.size() + intersectionsB.size()) % 2 == 1;
        }
        --level;
        break;
    }
  }
}

bool MeshMerge::passes_near_edge(const Vector3& from, const Vector3& dir, const std::array<Vector3, 3>& triangle) {
  const Vector3 e1 = triangle[1] - triangle[0];
  const Vector3 e2 = triangle[2] - triangle[0];
  const Vector3 h = Vector3::Cross(dir, e2);
  const double a = Vector3::Dot(e1, h);
  if (a == 0.0) return false;
  const Vector3 s = from - triangle[0];
  const Vector3 q = Vector3::Cross(s, e1);
  const double u = Vector3::Dot(s, h) / a;
  const double v = Vector3::Dot(dir, q) / a;
  const double t = Vector3::Dot(e2, q) / a;
  const double w = 1.0 - u - v;
  if (t < 0.0) return false;
  return std::min({u, v, w}) > -kGrazingMargin && std::min({u, v, w}) < kGrazingMargin;
}

void MeshMerge::add_distance(std::vector<float>& intersectionsA, std::vector<float>& intersectionsB, bool from_B,
                             float distance) {
  std::vector<float>& hits = from_B ? intersectionsB : intersectionsA;
  for (float d : hits) {
    if (std::fabs(d - distance) < CSGBrush::CMP_EPSILON) return;
  }
  hits.push_back(distance);
}

}  // namespace LibCSG
