/*
 * Blocks are sorted by the chosen key, largest first, and the tree starts as one node the size of
 * the first. For each block, Find looks for an unused node that is big enough and Split marks it
 * used and hangs the leftover space below it. When Find returns nothing, Grow replaces Root with a
 * larger node that keeps the old tree as a child.
 */
#include "mesh/RectPacker.h"

#include <algorithm>

namespace Arbelt::PlykitIntegration {

RectPacker::RectPacker(const std::vector<std::shared_ptr<RectPackerRect>>& list, SortBy sortBy) : Blocks(list) {
  auto key = [sortBy](const RectPackerRect& rect) {
    switch (sortBy) {
      case SortBy::Width: return rect.W;
      case SortBy::Height: return rect.H;
      case SortBy::MaxSide: return std::max(rect.W, rect.H);
    }
    return rect.H;
  };
  std::stable_sort(Blocks.begin(), Blocks.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
  if (Blocks.empty()) return;
  Root = std::make_shared<RectPackerNode>(0, 0, Blocks.front()->W, Blocks.front()->H);
  for (const auto& block : Blocks) {
    if (auto node = Find(Root, block->W, block->H)) {
      block->Node = Split(node, block->W, block->H);
    } else {
      block->Node = Grow(block->W, block->H);
    }
  }
}

std::shared_ptr<RectPacker::RectPackerNode> RectPacker::Find(const std::shared_ptr<RectPackerNode>& node, float w,
                                                            float h) {
  if (!node) return nullptr;
  if (node->Used) {
    if (auto right = Find(node->Right, w, h)) return right;
    return Find(node->Up, w, h);
  }
  return w <= node->W && h <= node->H ? node : nullptr;
}

// Up keeps the full width and Right only the block's height, so the two never overlap. A 4 by 2
// block in a 10 by 6 node at 0,0 leaves 10 by 4 at 0,2 and 6 by 2 at 4,0.
std::shared_ptr<RectPacker::RectPackerNode> RectPacker::Split(const std::shared_ptr<RectPackerNode>& node, float w,
                                                             float h) {
  node->Used = true;
  node->Up = std::make_shared<RectPackerNode>(node->X, node->Y + h, node->W, node->H - h);
  node->Right = std::make_shared<RectPackerNode>(node->X + w, node->Y, node->W - w, h);
  return node;
}

std::shared_ptr<RectPacker::RectPackerNode> RectPacker::Grow(float w, float h) {
  const float rw = Root->W, rh = Root->H;
  const bool canRight = h <= rh, canUp = w <= rw;
  // Grows right while the result stays no wider than tall, or when growing up is not the better
  // fit. With 4 by 4 blocks, a 4 by 4 root goes right to 8 by 4, then up to 8 by 8.
  const bool right = (canRight && rh >= rw + w) || (!(canUp && rw >= rh + h) && canRight);
  if (!right && !canUp) return nullptr;
  auto grown = std::make_shared<RectPackerNode>(0, 0, right ? rw + w : rw, right ? rh : rh + h);
  grown->Used = true;
  if (right) {
    grown->Up = Root;
    grown->Right = std::make_shared<RectPackerNode>(rw, 0, w, rh);
  } else {
    grown->Up = std::make_shared<RectPackerNode>(0, rh, rw, h);
    grown->Right = Root;
  }
  Root = grown;
  auto node = Find(Root, w, h);
  return node ? Split(node, w, h) : nullptr;
}

}  // namespace Arbelt::PlykitIntegration
