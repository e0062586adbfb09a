#pragma once
// One node of a brush's face tree. The nodes of one brush live in one array: the leaves first (leaf i is face i),
// then the inner nodes in the order they were made, children before parents.

#include "generators/AABB.h"
#include "platform/engine/Vector3.h"

namespace LibCSG {

struct FaceBVH {
  int face = -1;   // the leaf's face; -1 for an inner node
  int left = -1;   // children; -1 in a leaf
  int right = -1;
  int next = -1;   // the next leaf of the same run; -1 at a run's end and in inner nodes
  VornEngine::Vector3 center;
  AABB aabb;
};

// A leaf's index with a copy of its record, reordered while the tree is built.
struct FaceBVHEntry {
  int index = -1;
  FaceBVH node;
};

}  // namespace LibCSG
