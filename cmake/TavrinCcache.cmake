# Use ccache when present. The base directory is the source tree and the working directory stays out of
# the hash, so a clean clone in another folder reuses the cache.
find_program(TAVRIN_CCACHE ccache)
if(TAVRIN_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros
      ${TAVRIN_CCACHE})
endif()
