// The main of every test binary. In the AddressSanitizer tree it runs the leak check itself once the tests are done,
// while the process is whole: left to the sanitizer's own check at exit, the check ran while the static offscreen
// GL context and Mesa's threads were being torn down, and stopping those threads half gone made it fail with a
// fatal error of its own now and then, after every test had passed.

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // Fails the process on a leak, as the check at exit would; that one is then skipped.
  __lsan_do_leak_check();
#endif
  return result;
}
