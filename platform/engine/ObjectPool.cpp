#include "platform/engine/ObjectPool.h"

#include <array>
#include <mutex>
#include <new>

namespace VornEngine {
namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);  // 16 on the platforms we build for
constexpr std::size_t kLargestBlock = 1024;
constexpr std::size_t kClassCount = kLargestBlock / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;
// Under the address sanitizer every block comes from the general heap, so a destroyed object touched later or an
// object never released is reported instead of hiding in a reused block.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex mutex;
  std::array<FreeBlock*, kClassCount> free{};
};

// Never destroyed: handles released during static destruction still come back here.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// Splits a new chunk into blocks of the class and returns the first; the rest go on the free list.
FreeBlock* Carve(Pool& pool, std::size_t sizeClass) {
  const std::size_t blockBytes = (sizeClass + 1) * kGranule;
  const std::size_t count = kChunkBytes / blockBytes;
  auto* chunk = static_cast<std::byte*>(::operator new(count * blockBytes));
  for (std::size_t i = count - 1; i > 0; --i) {
    auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockBytes);
    block->next = pool.free[sizeClass];
    pool.free[sizeClass] = block;
  }
  return reinterpret_cast<FreeBlock*>(chunk);
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (!kPooled || size > kLargestBlock) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  FreeBlock* block = pool.free[sizeClass];
  if (!block) return Carve(pool, sizeClass);
  pool.free[sizeClass] = block->next;
  return block;
}

void ObjectPool::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (!kPooled || size > kLargestBlock) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[sizeClass];
  pool.free[sizeClass] = freed;
}

}  // namespace VornEngine
