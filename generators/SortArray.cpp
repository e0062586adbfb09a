/*
 * Selects the nth entry by centre with a quickselect: each round partitions the range around a
 * median-of-three pivot and keeps the part that holds nth, until at most three entries are left
 * for an insertion sort. A budget limits the rounds, and when it is spent a heap selection
 * finishes the work. Ranges are half-open, with last excluded, and every ordering decision goes
 * through goes_before.
 */
#include "generators/SortArray.h"

#include <utility>

namespace LibCSG {

int SortArray::compare_entries(const FaceBVHEntry& a, const FaceBVHEntry& b) const {
  // The cast relies on the enumerator values 0, 1 and 2 standing for x, y and z.
  const int axis = static_cast<int>(compare);
  const float pa = axis == 0 ? a.node.center.x : axis == 1 ? a.node.center.y : a.node.center.z;
  const float pb = axis == 0 ? b.node.center.x : axis == 1 ? b.node.center.y : b.node.center.z;
  if (pa == pb) return 0;
  return pa < pb ? 1 : -1;
}

// The base-2 logarithm rounded down: 10 halves to 5, 2, 1 and gives 3, so nth_element allows ten
// entries 6 rounds.
int SortArray::bitlog(int n) {
  int k = 0;
  while (n > 1) {
    n >>= 1;
    ++k;
  }
  return k;
}

void SortArray::nth_element(int first, int last, int nth, std::vector<FaceBVHEntry>& entries) const {
  if (first == last || nth == last) return;
  introselect(first, nth, last, bitlog(last - first) * 2, entries);
}

void SortArray::introselect(int first, int nth, int last, int max_depth, std::vector<FaceBVHEntry>& entries) const {
  while (last - first > 3) {
    if (max_depth == 0) {
      // The heap ends up with the smallest nth + 1 - first entries and the largest of them at its
      // root, which is the one that belongs at nth.
      partial_select(first, nth + 1, last, entries);
      std::swap(entries[first], entries[nth]);
      return;
    }
    --max_depth;
    // The pivot is a copy because partitioner swaps entries, which would change the value behind a
    // reference.
    const FaceBVHEntry pivot =
        median_of_3(entries[first], entries[first + (last - first) / 2], entries[last - 1]);
    const int cut = partitioner(first, last, pivot, entries);
    if (nth < cut) {
      last = cut;
    } else {
      first = cut;
    }
  }
  insertion_sort(first, last, entries);
}

const FaceBVHEntry& SortArray::median_of_3(const FaceBVHEntry& x, const FaceBVHEntry& y,
                                           const FaceBVHEntry& z) const {
  if (goes_before(x, y)) {
    if (goes_before(y, z)) return y;
    if (goes_before(x, z)) return z;
    return x;
  }
  if (goes_before(x, z)) return x;
  if (goes_before(y, z)) return z;
  return y;
}

// Neither scan checks a bound: the median pivot ensures that an entry stops each one, and after a
// swap the swapped entries do. Centres 5 1 4 2 with pivot 4 become 2 1 4 5 and the cut is 2.
int SortArray::partitioner(int first, int last, const FaceBVHEntry& pivot, std::vector<FaceBVHEntry>& entries) const {
  while (true) {
    while (goes_before(entries[first], pivot)) ++first;
    --last;
    while (goes_before(pivot, entries[last])) --last;
    if (!(first < last)) return first;
    std::swap(entries[first], entries[last]);
    ++first;
  }
}

void SortArray::insertion_sort(int first, int last, std::vector<FaceBVHEntry>& entries) const {
  if (first == last) return;
  for (int i = first + 1; i != last; ++i) linear_insert(first, i, entries);
}

void SortArray::linear_insert(int first, int last, std::vector<FaceBVHEntry>& entries) const {
  const FaceBVHEntry value = entries[last];
  // A value that goes before the first entry is handled here, so in the other branch
  // entries[first] is sure to stop the unguarded scan.
  if (goes_before(value, entries[first])) {
    for (int i = last; i > first; --i) entries[i] = entries[i - 1];
    entries[first] = value;
  } else {
    unguarded_linear_insert(last, value, entries);
  }
}

void SortArray::unguarded_linear_insert(int last, const FaceBVHEntry& value, std::vector<FaceBVHEntry>& entries) const {
  int next = last - 1;
  while (goes_before(value, entries[next])) {
    entries[last] = entries[next];
    last = next;
    --next;
  }
  entries[last] = value;
}

// The root is the largest entry kept so far; an entry that goes before it takes its place in the
// heap, and the old root moves out to that entry's index.
void SortArray::partial_select(int first, int middle, int last, std::vector<FaceBVHEntry>& entries) const {
  make_heap(first, middle, entries);
  for (int i = middle; i < last; ++i) {
    if (goes_before(entries[i], entries[first])) pop_heap(first, middle, i, entries);
  }
}

void SortArray::make_heap(int first, int last, std::vector<FaceBVHEntry>& entries) const {
  const int len = last - first;
  if (len < 2) return;
  // Starts at the last entry that has a child and works back to the root: with 5 entries that is
  // 1, whose children are 3 and 4.
  for (int parent = (len - 2) / 2;; --parent) {
    const FaceBVHEntry value = entries[first + parent];
    adjust_heap(first, parent, len, value, entries);
    if (parent == 0) return;
  }
}

void SortArray::pop_heap(int first, int last, int result, std::vector<FaceBVHEntry>& entries) const {
  const FaceBVHEntry value = entries[result];
  entries[result] = entries[first];
  adjust_heap(first, 0, last - first, value, entries);
}

void SortArray::adjust_heap(int first, int hole, int len, const FaceBVHEntry& value,
                            std::vector<FaceBVHEntry>& entries) const {
  const int top = hole;
  int child = hole;
  // The hole sinks along the larger children without looking at value; push_heap then lifts value
  // back up, no higher than top.
  while (child < (len - 1) / 2) {
    child = 2 * (child + 1);
    if (goes_before(entries[first + child], entries[first + child - 1])) --child;
    entries[first + hole] = entries[first + child];
    hole = child;
  }
  // With an even length the last parent has only a left child: for 4 entries and child 1, entry 3
  // moves up.
  if ((len & 1) == 0 && child == (len - 2) / 2) {
    child = 2 * (child + 1);
    entries[first + hole] = entries[first + child - 1];
    hole = child - 1;
  }
  push_heap(first, hole, top, value, entries);
}

void SortArray::push_heap(int first, int hole, int top, const FaceBVHEntry& value,
                          std::vector<FaceBVHEntry>& entries) const {
  int parent = (hole - 1) / 2;
  while (hole > top && goes_before(entries[first + parent], value)) {
    entries[first + hole] = entries[first + parent];
    hole = parent;
    parent = (hole - 1) / 2;
  }
  entries[first + hole] = value;
}

}  // namespace LibCSG
