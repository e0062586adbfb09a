#pragma once
// Whether a point lies inside a brush by the winding number of the brush's faces around it: the solid angles of the
// faces summed in double, over 2 pi in all being inside (a closed brush winds 4 pi around a point inside it, either
// way its faces turn). The inside test asks this for faces whose ray passes near an edge, and the exact sum is as
// long as the brush, so the faces are summed over the brush's face tree: a cluster far from the point counts by the
// first two terms of its expansion about its centre, with a bound on the rest. Where the total with its bound could
// lie on either side of 2 pi, the faces are summed one by one in their order, so the decision is always the exact
// sum's (the bound also covers the rounding of the exact sum's own terms).

#include <array>
#include <optional>
#include <vector>

#include "generators/FaceBVH.h"
#include "platform/engine/Vector3.h"

namespace LibCSG {

class WindingSum {
 public:
  // Triangle i is leaf i of the tree, whose inner nodes follow its leaves with children before parents (as
  // MeshMerge builds it); root -1 for no faces.
  WindingSum(std::vector<std::array<VornEngine::Vector3, 3>> triangles, const std::vector<FaceBVH>& nodes, int root);

  bool inside(const VornEngine::Vector3& point) const;
  // The faces summed one by one in their order: what inside decides as.
  bool inside_exactly(const VornEngine::Vector3& point) const;

 private:
  // The faces under one node of the tree.
  struct Cluster {
    double centre[3] = {};
    double radius = 0.0;       // every corner lies within it of the centre
    double normal[3] = {};     // the faces' area vectors summed
    double spread[3][3] = {};  // each face's area vector times its centroid's offset from the centre, summed
    double area = 0.0;
    int left = -1;  // an inner node's child clusters (-1 for none)
    int right = -1;
    int first = -1;  // a leaf run's first face, -1 in an inner node
  };
  double solid_angle(const VornEngine::Vector3& point, int face) const;
  // The decision where clusters no nearer than share allows count whole, none where the bound leaves it open.
  std::optional<bool> inside_within(const VornEngine::Vector3& point, double share) const;

  std::vector<std::array<VornEngine::Vector3, 3>> m_triangles;
  std::vector<Cluster> m_clusters;  // children before parents
  std::vector<int> m_next;          // a leaf run's faces after the first, as in the tree
  int m_root = -1;
};

}  // namespace LibCSG
