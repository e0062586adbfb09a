#pragma once
// Memory for engine objects and their handles. Scene objects, components and handles come and go by the thousand
// (a scene load, a destroyed hierarchy); blocks of a few fixed sizes, carved from large chunks and reused through
// free lists, make each allocation and release a pointer swap instead of a trip through the general heap, and keep
// objects made together close in memory. Any thread may allocate and release.
//
// Blocks larger than the biggest size class go to the general heap. Chunks are kept for the life of the process
// (handles can outlive every engine), so memory peaks at the largest number of objects alive at once.

#include <cstddef>

namespace VornEngine {

class ObjectPool {
 public:
  // A block of at least size bytes, aligned for any object without extended alignment.
  static void* Allocate(std::size_t size);
  // size must be the size given to Allocate.
  static void Release(void* block, std::size_t size) noexcept;
};

// An allocator over the pool, for the handles' shared control blocks.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { ObjectPool::Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace VornEngine
