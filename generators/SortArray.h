#pragma once
// The median selection that splits a tree's entries by their centre on one axis. It is an introselect written out
// step by step rather than std::nth_element, because the order it leaves the entries in decides the tree's leaf
// runs, and those must be the same on every standard library.

#include <vector>

#include "generators/FaceBVH.h"

namespace LibCSG {

class SortArray {
 public:
  // The orderings by centre x, y or z.
  enum class Compare { FaceBVHCmpX = 0, FaceBVHCmpY = 1, FaceBVHCmpZ = 2 };

  explicit SortArray(Compare ordering) : compare(ordering) {}

  Compare compare;

  // Puts the entry that belongs at nth there, with no entry before it going after it and none after going before.
  void nth_element(int first, int last, int nth, std::vector<FaceBVHEntry>& entries) const;

 private:
  // 0 when the centres are equal on the axis, 1 when a's is smaller, -1 otherwise.
  int compare_entries(const FaceBVHEntry& a, const FaceBVHEntry& b) const;
  bool goes_before(const FaceBVHEntry& a, const FaceBVHEntry& b) const { return compare_entries(a, b) == 1; }
  static int bitlog(int n);
  void introselect(int first, int nth, int last, int max_depth, std::vector<FaceBVHEntry>& entries) const;
  const FaceBVHEntry& median_of_3(const FaceBVHEntry& x, const FaceBVHEntry& y, const FaceBVHEntry& z) const;
  int partitioner(int first, int last, const FaceBVHEntry& pivot, std::vector<FaceBVHEntry>& entries) const;
  void insertion_sort(int first, int last, std::vector<FaceBVHEntry>& entries) const;
  void linear_insert(int first, int last, std::vector<FaceBVHEntry>& entries) const;
  void unguarded_linear_insert(int last, const FaceBVHEntry& value, std::vector<FaceBVHEntry>& entries) const;
  void partial_select(int first, int middle, int last, std::vector<FaceBVHEntry>& entries) const;
  void make_heap(int first, int last, std::vector<FaceBVHEntry>& entries) const;
  void pop_heap(int first, int last, int result, std::vector<FaceBVHEntry>& entries) const;
  void adjust_heap(int first, int hole, int len, const FaceBVHEntry& value, std::vector<FaceBVHEntry>& entries) const;
  void push_heap(int first, int hole, int top, const FaceBVHEntry& value, std::vector<FaceBVHEntry>& entries) const;
};

}  // namespace LibCSG
