/*
 * Sorts box indices into a tree by repeated median splits and answers overlap queries by walking
 * it. The constructor fills the centres and the identity order, then build permutes that order so
 * that each node covers one contiguous range of it. A query skips subtrees whose bounds lie apart
 * from the box and tests single boxes only in leaves.
 */
#include "generators/FaceBoxTree.h"

#include <algorithm>

namespace LibCSG {

using VornEngine::Vector3;

namespace {

constexpr int kLeafSize = 8;

Vector3 box_end(const AABB& box) { return box.get_position() + box.get_size(); }

}  // namespace

FaceBoxTree::FaceBoxTree(const std::vector<AABB>& boxes) : m_boxes(boxes), m_order(boxes.size()) {
  m_centres.reserve(boxes.size());
  for (std::size_t i = 0; i < m_order.size(); ++i) {
    m_order[i] = static_cast<int>(i);
    const Vector3 c = boxes[i].get_center();
    m_centres.push_back({c.x, c.y, c.z});
  }
  m_nodes.reserve(2 * boxes.size() / kLeafSize + 2);
  if (!boxes.empty()) m_root = build(0, static_cast<int>(boxes.size()));
}

int FaceBoxTree::build(int first, int count) {
  Node node;
  node.min = m_boxes[m_order[first]].get_position();
  node.max = box_end(m_boxes[m_order[first]]);
  for (int i = first + 1; i < first + count; ++i) {
    node.min = Vector3::Min(node.min, m_boxes[m_order[i]].get_position());
    node.max = Vector3::Max(node.max, box_end(m_boxes[m_order[i]]));
  }
  node.first = first;
  node.count = count;
  const int index = static_cast<int>(m_nodes.size());
  m_nodes.push_back(node);
  if (count <= kLeafSize) return index;

  const Vector3 extent = node.max - node.min;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
  const int half = count / 2;
  // Ties fall back to the index, so equal centres still have one strict order. The split is by
  // count, not position, so even identical boxes halve: 20 become 10 and 10, then four leaves of
  // 5.
  std::nth_element(m_order.begin() + first, m_order.begin() + first + half, m_order.begin() + first + count,
                   [&](int a, int b) {
                     const float ca = m_centres[a][axis];
                     const float cb = m_centres[b][axis];
                     return ca < cb || (ca == cb && a < b);
                   });
  const int left = build(first, half);
  const int right = build(first + half, count - half);
  // Written through the index, because the recursive calls append to m_nodes and may move it: 36
  // boxes make 15 nodes, while the constructor reserves 11.
  m_nodes[index].left = left;
  m_nodes[index].right = right;
  return index;
}

void FaceBoxTree::query(const AABB& box, std::vector<int>& out) const {
  out.clear();
  if (m_root < 0) return;
  const Vector3 begin = box.get_position();
  const Vector3 end = box_end(box);
  std::vector<int> stack{m_root};
  while (!stack.empty()) {
    const Node& node = m_nodes[stack.back()];
    stack.pop_back();
    // Strict comparisons keep boxes that only touch.
    const bool apart = begin.x > node.max.x || begin.y > node.max.y || begin.z > node.max.z ||
                       end.x < node.min.x || end.y < node.min.y || end.z < node.min.z;
    if (apart) continue;
    if (node.left < 0) {
      for (int i = node.first; i < node.first + node.count; ++i) {
        if (box.intersects_inclusive(m_boxes[m_order[i]])) out.push_back(m_order[i]);
      }
      continue;
    }
    stack.push_back(node.left);
    stack.push_back(node.right);
  }
  std::sort(out.begin(), out.end());
}

}  // namespace LibCSG
