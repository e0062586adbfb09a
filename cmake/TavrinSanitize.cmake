# The sanitized build (scripts/test --sanitize): every target, tests included, under AddressSanitizer (with its
# leak checker) and UndefinedBehaviorSanitizer, where any undefined behaviour stops the program, so a memory fault or
# a leak fails its test instead of passing by luck. Benchmarks are not built there: their figures mean nothing under
# the sanitizers and leaving them out saves build time.
#
# TAVRIN_SANITIZE=thread builds its tree with ThreadSanitizer instead (the runtime comes with g++). There only the
# test binaries of the folders that run threads of their own are tests (TAVRIN_THREAD_TESTS: the engine's tasks and
# thread pool, the sculpting worker and the seam search, the documents' writing thread), built together by the
# target tavrin_threaded_tests: scripts/test --thread builds and runs just those, where any report fails the test.
set(TAVRIN_SANITIZE OFF CACHE STRING
    "ON: AddressSanitizer and UndefinedBehaviorSanitizer on every target; thread: ThreadSanitizer")
# A test binary links its library's cone, and the binaries of the upper libraries hold most of the app.
# Instrumented, the app is about 450 MB, so static libraries would put a copy of it into each of those and the tree
# would outgrow a build machine's disk: the sanitized trees link the libraries as shared objects, one copy for all.
# The plain tree stays static, as shipped and benchmarked.
set(TAVRIN_LIBRARY_TYPE STATIC)
if(TAVRIN_SANITIZE)
  set(TAVRIN_LIBRARY_TYPE SHARED)
  # Optimised once, not twice: the checks' code through -O2 more than doubles a source's compile time (the largest
  # generated record routines take five minutes), while -O1 keeps the checked programs fast enough and is the level
  # the sanitizers are made for.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()
set(TAVRIN_THREAD_TESTS platform_engine_tests tools_sculpting_tests app_documents_tests)
# Seconds a test may take (cmake/TavrinTargets.cmake): the thread checker slows a test down up to tenfold, and the
# editing screen's panel tests already take many seconds in the plain tree.
set(TAVRIN_TEST_TIMEOUT 120)
if(TAVRIN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(TAVRIN_TEST_ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1")
  set(TAVRIN_TEST_TIMEOUT 600)
  add_custom_target(tavrin_threaded_tests)
elseif(TAVRIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Mesa's software rasteriser keeps allocations to the end of the process; the suppressions name its libraries
  # only, so a leak of our own still fails. Set on every test (cmake/TavrinTargets.cmake), so ctest run by hand in
  # the sanitized tree checks the same way.
  # intercept_tls_get_addr=0: g++ 12's leak checker reads the extent of a dlopened library's thread-local block
  # (LLVM's under Mesa) from the 16 bytes before it whenever the block starts 16 bytes into a page, a layout the C
  # library no longer uses; here those bytes are the allocator's chunk header, and the check scans a made-up range
  # and crashes ("Tracer caught signal 11"). Where a block lands follows from every allocation before it, down to
  # the length of the path the binary was started by, so any change can move a test onto it. Without the hook the
  # blocks are still scanned, as allocations of the dynamic linker, which the checker counts as reachable.
  set(TAVRIN_TEST_ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/testing/leaks.supp:print_suppressions=0:intercept_tls_get_addr=0")
endif()
