// The leak check the sanitized test binaries run before they end (test_main/) with the options the tree gives it
// (cmake/TavrinSanitize.cmake).

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Tavrin::Testing {
namespace {

// A library's thread-local block that starts 16 bytes into a page once made the check scan a range read from the
// allocator's header before it, and crash.
TEST(LeakCheckTest, ThreadLocalBlocksOfALoadedLibraryAreScannedWithoutCrashing) {
  void* library = dlopen(TAVRIN_THREAD_LOCALS_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  auto block = reinterpret_cast<void* (*)()>(dlsym(library, "ThreadLocalBlock"));
  ASSERT_NE(block, nullptr) << dlerror();

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::uintptr_t> blocks;
  bool checked = false;
  std::vector<std::thread> threads;
  // Threads stay alive through the check; they are started until one block lands on the layout.
  auto onLayout = [](std::uintptr_t start) { return start % 4096 == 16; };
  while (threads.size() < 256 && (blocks.empty() || !onLayout(blocks.back()))) {
    threads.emplace_back([&] {
      std::unique_lock lock(mutex);
      blocks.push_back(reinterpret_cast<std::uintptr_t>(block()));
      changed.notify_all();
      changed.wait(lock, [&] { return checked; });
    });
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return blocks.size() == threads.size(); });
  }
  const bool found = onLayout(blocks.back());
  const int leaks = found ? __lsan_do_recoverable_leak_check() : 0;
  {
    std::lock_guard lock(mutex);
    checked = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
  ASSERT_TRUE(found) << "no block started 16 bytes into a page in " << threads.size() << " threads";
  EXPECT_EQ(leaks, 0);
}

}  // namespace
}  // namespace Tavrin::Testing
