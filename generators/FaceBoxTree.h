#pragma once
// The broad phase of the boolean operation: a tree over one brush's world face boxes that yields, for a query box,
// every face whose box touches it (AABB::intersects_inclusive), in ascending face order. So the pairs reach the
// narrow phase exactly as a nested loop over all pairs would give them, without testing every pair.
//
// Node bounds are kept as minimum and maximum corners taken from the boxes' own begin and end values, so a node
// never rejects a box that one of its faces would accept (recomputing an end as position + size could round inward).

#include <array>
#include <vector>

#include "generators/AABB.h"
#include "platform/engine/Vector3.h"

namespace LibCSG {

class FaceBoxTree {
 public:
  explicit FaceBoxTree(const std::vector<AABB>& boxes);

  // Clears out and fills it with the touching faces in ascending order.
  void query(const AABB& box, std::vector<int>& out) const;

 private:
  struct Node {
    VornEngine::Vector3 min;
    VornEngine::Vector3 max;
    int left = -1;   // inner node: children; leaf: -1
    int right = -1;
    int first = 0;   // leaf: its range in m_order
    int count = 0;
  };

  int build(int first, int count);

  std::vector<AABB> m_boxes;
  std::vector<std::array<float, 3>> m_centres;  // sorting keys, read per comparison
  std::vector<int> m_order;
  std::vector<Node> m_nodes;
  int m_root = -1;
};

}  // namespace LibCSG
