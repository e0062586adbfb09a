# Debug information: line tables only, compressed. The test binaries of the upper libraries link most of the app,
# and full debug information made each of those about 400 MB (1 GB sanitized), so the two trees outgrew a build
# machine's disk. Line tables still give the sanitizers' reports and a debugger's backtraces their files and
# lines; a Debug build keeps everything.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
add_compile_options($<$<CONFIG:RelWithDebInfo>:-gz>)
add_link_options($<$<CONFIG:RelWithDebInfo>:-gz>)
