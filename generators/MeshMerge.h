#pragma once
// Collects the (split) faces of both brushes of a boolean operation, welds their corners into one point list in A's
// local space at A's scale, and decides for every face whether it lies inside the other brush: a ray from the face's
// centre along its normal through a tree of the other brush's faces, where an odd number of distinct hits means
// inside.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "generators/CSGBrush.h"
#include "generators/FaceBVH.h"
#include "generators/Operation.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace LibCSG {

class EdgeRuns;

class MeshMerge {
 public:
  static constexpr int BVH_LIMIT = 10;
  static constexpr std::uint32_t NODE_IDX_MASK = 0x1FFFFFFF;
  static constexpr int VISITED_BIT_SHIFT = 29;
  enum VISIT : std::uint32_t { TEST_AABB_BIT = 0, VISIT_LEFT_BIT = 1, VISIT_RIGHT_BIT = 2, VISIT_DONE_BIT = 3 };

  struct Face {
    Face() = default;
    explicit Face(int index) : submeshIndex(index) {}
    bool from_b = false;
    std::array<int, 3> points{};
    std::array<VornEngine::Vector2, 3> uvs;
    int submeshIndex = 0;
  };

  // The triple of integers two corners must share to weld.
  struct SnapKey {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const SnapKey&) const = default;
  };
  // Which point each weld key went to, in an open-addressed table kept at most half full: a weld looks up its own
  // cell and, for a new point, the 26 around it, so lookups are a good part of the welding, and a node per key
  // made each one a cache miss.
  class SnapTable {
   public:
    // Room for this many keys before the table grows.
    void reserve(std::size_t keys);
    // -1 when no point has the key.
    int find(const SnapKey& key) const;
    // A key not in the table.
    void insert(const SnapKey& key, int point);

   private:
    struct Entry {
      SnapKey key;
      int point = -1;  // -1: an empty entry
    };
    std::size_t slot(const SnapKey& key) const;
    std::vector<Entry> m_entries;
    std::size_t m_size = 0;
    int m_shift = 64;  // the slot is the top bits of the mixed key
  };

  MeshMerge(int faces_from_a, int faces_from_b);

  std::vector<VornEngine::Vector3> points;
  std::vector<Face> faces_a;
  std::vector<Face> faces_b;
  int face_from_a = 0;
  int face_from_b = 0;
  float vertex_snap = 0.0f;
  SnapTable snap_cache;
  VornEngine::Vector3 scale_a{1.0f, 1.0f, 1.0f};

  // The first corner to arrive with a key fixes the point of every later corner with that key, and of every later
  // corner within the snap distance of it in a neighbouring cell; a face whose welded corners coincide is dropped.
  void add_face(const std::array<VornEngine::Vector3, 3>& points_in, const std::array<VornEngine::Vector2, 3>& uvs_in,
                bool from_b, int submeshIndex);
  // Replaces the result's faces by those the operation keeps.
  void do_operation(Operation operation, CSGBrush& result) const;

  SnapKey snap_key(const VornEngine::Vector3& point) const;
  // Builds the (sub)tree over entries [from, from + size) and returns its root, -1 for no faces.
  int create_bvh(std::vector<FaceBVH>& nodes, std::vector<FaceBVHEntry>& entries, int from, int size, int depth,
                 int& max_depth) const;
  // Whether the face's centre lies inside the other brush: the parity of the crossings of a ray along the face's
  // normal; none where that ray passes near an edge or corner of a face it crosses (a crossing counted twice or not
  // at all), for the winding number of the other brush's faces around the centre to decide.
  std::optional<bool> bvh_inside(const std::vector<FaceBVH>& nodes, int max_depth, int root, int face_idx,
                                 bool from_faces_a) const;
  static bool passes_near_edge(const VornEngine::Vector3& from, const VornEngine::Vector3& dir,
                               const std::array<VornEngine::Vector3, 3>& triangle);
  static void add_distance(std::vector<float>& intersectionsA, std::vector<float>& intersectionsB, bool from_B,
                           float distance);
  // The leaves of one brush's faces: boxes grown by the snap distance, centres of the ungrown boxes.
  std::vector<FaceBVH> make_leaves(const std::vector<Face>& faces) const;

 private:
  std::array<VornEngine::Vector3, 3> face_points(const Face& face) const;
  VornEngine::Vector3 face_center(const Face& face) const;
  // The index of the welded point for a corner, a new point when none lies close enough.
  int weld(const VornEngine::Vector3& point);
  // A corner of the cut that lies on another face's edge without being one of its corners leaves the two sides of
  // that edge unmatched: such a face is split at the corner, so the kept faces meet edge to edge.
  // The runs are the faces' edge counts, kept so as the faces split.
  void close_t_junctions(std::vector<Face>& faces, EdgeRuns& runs) const;
  // Where the cut runs nearly along an edge, the crossing computed from the two faces it crosses can land a few snap
  // distances apart, leaving a sliver whose edges no face runs the other way. Each loose edge shorter than 16 snap
  // distances is collapsed (its end welded onto its start, a point at most once per call) and the faces left with
  // a repeated corner are dropped. A short edge that two faces run each way is collapsed too, and so is a short side
  // of a face along such a crowded edge (a shell of slivers closed on itself that meets the surface only along that
  // edge), and so is a short edge between two corners of loose edges. False when nothing was collapsed, or the loose
  // edges are too many for a cut; open tells whether any edge was loose or crowded before the collapse.
  // The runs are the faces' edge counts as they come (stale after a collapse).
  bool collapse_short_loose_edges(std::vector<Face>& faces, bool& open, const EdgeRuns& runs) const;
  // Some edge is loose and some face thinner than the snap distance: a junction split can make such a face (the
  // corner a hair from the split face's other edge), which the next round drops.
  bool open_with_thin_faces(const std::vector<Face>& faces) const;
  // Drops each face whose reverse (the same corners wound the other way) is also kept, both of them.
  static void drop_opposite_pairs(std::vector<Face>& faces);
  // A thin face whose every edge meets one face running the other way lies within a closed surface, where dropping
  // it would open that surface (the rounds' splits can make such faces after their pass that drops slivers). Along
  // the shortest of its edges that allows it, one corner is welded onto the other; else, where its far corner lies
  // along its longest edge, the face across that edge is split at the corner in its place (their shared edge turns).
  // Passes run while they mend something, at most 8.
  void mend_thin_faces(std::vector<Face>& faces) const;
  // Whether welding from onto to keeps the surface: no face around from that stays has its plane moved more than
  // twice the snap distance or turns over, and the two share no neighbour but the far corners of the faces along
  // their edge (else the weld would join two sheets at one edge).
  bool can_weld(const std::vector<Face>& faces, const std::vector<int>& around_from, const std::vector<int>& around_to,
                int from, int to) const;
  // Its height over its longest edge is below height (or it has no edge).
  bool thinner_than(const Face& face, float height) const;
  // Where three or four edges that faces run more often one way than the other make a loop no thicker than the
  // collapse distance (a hole where a sliver of the cut too wide to weld was dropped, or such a sliver kept over the
  // faces that close the surface), fills the loop with a face or two; a sliver and its fill then go as a face and its
  // reverse.
  void close_thin_holes(std::vector<Face>& faces) const;

  // The points as they arrived, before A's scale: what the snap distance is measured on.
  std::vector<VornEngine::Vector3> m_unscaled;
};

}  // namespace LibCSG
