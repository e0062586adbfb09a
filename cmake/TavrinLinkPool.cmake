# Caps how many executables link at once by the machine's memory. The upper libraries' test binaries link most of the
# app, and under the sanitizers a link takes a few gigabytes: as many links as cores run a machine out of memory and the
# kernel kills the linker.
cmake_host_system_information(RESULT tavrin_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
if(TAVRIN_SANITIZE)
  math(EXPR tavrin_links "${tavrin_memory_mb} / 4096")
else()
  math(EXPR tavrin_links "${tavrin_memory_mb} / 2048")
endif()
if(tavrin_links LESS 1)
  set(tavrin_links 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS tavrin_link=${tavrin_links})
set(CMAKE_JOB_POOL_LINK tavrin_link)
