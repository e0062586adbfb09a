#pragma once
// An allocator for large arrays read at random, such as a hierarchy's nodes: a block of 2 MiB or more is placed on
// 2 MiB boundaries and the kernel asked to back it with huge pages where it can. A ray walking a tree of several
// megabytes touches a new 4 KiB page at almost every step, and the address translations it then misses cost as
// much as the box tests. Smaller blocks are allocated as usual. Private to physics.

#include <cstddef>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace VornEngine {

template <typename T>
class HugePageAllocator {
 public:
  using value_type = T;

  HugePageAllocator() = default;
  template <typename U>
  HugePageAllocator(const HugePageAllocator<U>&) {}

  T* allocate(std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kHugePage) return static_cast<T*>(::operator new(bytes, std::align_val_t{alignof(T)}));
    void* block = ::operator new(Rounded(bytes), std::align_val_t{kHugePage});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(block, Rounded(bytes), MADV_HUGEPAGE);  // advice only: a refusal leaves ordinary pages
#endif
    return static_cast<T*>(block);
  }
  // The unsized forms: a compiler without sized deallocation (clang's default) declares no sized aligned delete.
  void deallocate(T* block, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    ::operator delete(block, std::align_val_t{bytes < kHugePage ? alignof(T) : kHugePage});
  }

  friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) { return true; }

 private:
  static constexpr std::size_t kHugePage = std::size_t{2} << 20;
  static std::size_t Rounded(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
};

}  // namespace VornEngine
