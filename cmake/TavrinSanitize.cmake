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
# Every test binary links the whole app. Instrumented, the app is about 450 MB, so static libraries would put one
# copy into each test binary and the tree would outgrow a build machine's disk: the sanitized trees link the
# libraries as shared objects, one copy for all. The plain tree stays static, as shipped and benchmarked.
set(TAVRIN_LIBRARY_TYPE STATIC)
if(TAVRIN_SANITIZE)
  set(TAVRIN_LIBRARY_TYPE SHARED)
endif()
set(TAVRIN_THREAD_TESTS platform_engine_tests tools_sculpting_tests app_documents_tests)
if(TAVRIN_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(TAVRIN_TEST_ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1")
  add_custom_target(tavrin_threaded_tests)
elseif(TAVRIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Mesa's software rasteriser keeps allocations to the end of the process; the suppressions name its libraries
  # only, so a leak of our own still fails. Set on every test (cmake/TavrinTargets.cmake), so ctest run by hand in
  # the sanitized tree checks the same way.
  set(TAVRIN_TEST_ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/testing/leaks.supp:print_suppressions=0")
endif()
