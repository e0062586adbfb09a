// Loaded with dlopen by the leak check's test, so that each thread that calls in gets a block of this library's
// thread-locals of its own, allocated when it first touches them.

namespace {
// 48 bytes: the smallest allocations are the ones whose blocks start 16 bytes into a page most often.
thread_local void* block[6];
}  // namespace

// Where the calling thread's block starts.
extern "C" void* ThreadLocalBlock() { return block; }
