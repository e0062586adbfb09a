# Library sources a compile unit (see tavrin_library); 0 compiles each source alone.
set(TAVRIN_LIBRARY_UNITY_BATCH 8 CACHE STRING "Library sources compiled to one unit (0: one source a unit)")

# One library per folder: every .cpp directly in the folder is part of it. Static, but shared in the sanitized tree
# (TAVRIN_LIBRARY_TYPE, cmake/TavrinSanitize.cmake); STATIC keeps one static everywhere.
#   tavrin_library(NAME tavrin_platform_engine DEPS ...)
function(tavrin_library)
  cmake_parse_arguments(ARG "STATIC" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(type ${TAVRIN_LIBRARY_TYPE})
  if(ARG_STATIC)
    set(type STATIC)
  endif()
  add_library(${ARG_NAME} ${type} ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  tavrin_warnings(${ARG_NAME})
  # As with the test sources, most of a library source's compile time is the headers it shares with the other
  # sources of its folder, so they compile several to a unit in every tree. A library source's file-local names
  # (anonymous namespace, static, file-scope using-directives, macros) must then differ from those of every other
  # source of its library.
  if(TAVRIN_LIBRARY_UNITY_BATCH)
    set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAVRIN_LIBRARY_UNITY_BATCH})
    target_compile_options(${ARG_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# Test sources a compile unit (see tavrin_tests).
set(TAVRIN_TEST_UNITY_BATCH 8)

# One test binary per folder, from every .cpp in its tests/ folder. In the ThreadSanitizer tree only those of
# TAVRIN_THREAD_TESTS are built and run (cmake/TavrinSanitize.cmake); the others stay targets, so that the folders'
# own settings on them still apply, but are left out of the build and of the tests.
#   tavrin_tests(NAME platform_engine_tests [TIMEOUT seconds] DEPS ...)
function(tavrin_tests)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} tavrin_testing tavrin_test_main GTest::gtest GTest::gmock)
  tavrin_warnings(${ARG_NAME})
  # The tests' own sources are mostly the test framework's templates: -O1 compiles them about a quarter faster than
  # -O2, and what they measure runs in the libraries, which keep the tree's level.
  target_compile_options(${ARG_NAME} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
  # Under AddressSanitizer the checks' code is most of a test source's compile time, and the tests' own code needs
  # no optimising to drive the checked libraries: -O0 compiles the test sources a quarter faster there.
  if(TAVRIN_SANITIZE AND NOT TAVRIN_SANITIZE STREQUAL "thread")
    target_compile_options(${ARG_NAME} PRIVATE -O0)
  endif()
  # Most of a test source's compile time is the headers it shares with its neighbours (the test framework's, the
  # engine's), so the sources compile several to one unit and parse those headers once a batch. A test file's
  # file-local names must then differ from those of the other files of its binary (testing/README.md).
  set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TAVRIN_TEST_UNITY_BATCH})
  # A unit includes its sources as if they were headers, and GCC then takes a test on a fixture of the file's anonymous
  # namespace for a header's type with internal linkage.
  target_compile_options(${ARG_NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  if(TAVRIN_SANITIZE STREQUAL "thread")
    if(NOT ARG_NAME IN_LIST TAVRIN_THREAD_TESTS)
      set_target_properties(${ARG_NAME} PROPERTIES EXCLUDE_FROM_ALL ON)
      return()
    endif()
    add_dependencies(tavrin_threaded_tests ${ARG_NAME})
  endif()
  include(GoogleTest)
  set(environment)
  if(TAVRIN_SANITIZE)
    set(environment ENVIRONMENT "${TAVRIN_TEST_ENVIRONMENT}")
  endif()
  # A folder whose tests drive the built app in a virtual display may ask for more time than the tree's default.
  set(timeout ${TAVRIN_TEST_TIMEOUT})
  if(ARG_TIMEOUT AND ARG_TIMEOUT GREATER timeout)
    set(timeout ${ARG_TIMEOUT})
  endif()
  # The label lets the ThreadSanitizer tree run these alone, without the tree's other tests of the built app.
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout} LABELS ${ARG_NAME}
                       ${environment})
endfunction()

# One benchmark binary per folder, from every .cpp in its bench/ folder (the library gives main), with the shared
# headless bench engine of testing/bench_support. Built in CI, run by hand; not in the sanitized build.
function(tavrin_bench)
  if(TAVRIN_SANITIZE)
    return()
  endif()
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} tavrin_bench_support benchmark::benchmark benchmark::benchmark_main)
  tavrin_warnings(${ARG_NAME})
endfunction()
