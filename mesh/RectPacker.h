#pragma once
// Packs rectangles with a binary tree that grows right or up as blocks arrive, keeping the layout near square.

#include <memory>
#include <vector>

namespace Arbelt::PlykitIntegration {

class RectPacker {
 public:
  struct RectPackerNode {
    RectPackerNode(float x, float y, float w, float h) : X(x), Y(y), W(w), H(h) {}
    // Holds a block (or was made by growing): its free space lies in its children.
    bool Used = false;
    std::shared_ptr<RectPackerNode> Up;
    std::shared_ptr<RectPackerNode> Right;
    float X, Y, W, H;
  };
  struct RectPackerRect {
    float W = 1;
    float H = 1;
    // Where packing placed the block; null before (or when it found no place).
    std::shared_ptr<RectPackerNode> Node;
  };
  enum class SortBy { Width = 0, Height = 1, MaxSide = 2 };

  // Sorts a copy of the list (decreasing key, ties in list order) and places every block, setting its Node.
  RectPacker(const std::vector<std::shared_ptr<RectPackerRect>>& list, SortBy sortBy);

  std::vector<std::shared_ptr<RectPackerRect>> Blocks;
  std::shared_ptr<RectPackerNode> Root;

 private:
  static std::shared_ptr<RectPackerNode> Find(const std::shared_ptr<RectPackerNode>& node, float w, float h);
  static std::shared_ptr<RectPackerNode> Split(const std::shared_ptr<RectPackerNode>& node, float w, float h);
  std::shared_ptr<RectPackerNode> Grow(float w, float h);
};

}  // namespace Arbelt::PlykitIntegration
