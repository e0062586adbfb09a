# Warnings are errors on our own targets. Option records are filled with designated initializers that name only
# what differs from the defaults, so missing fields are intended. The fuzzing build uses another compiler, whose
# extra warnings are reported there but do not stop it.
option(TAVRIN_WARNINGS_AS_ERRORS "Treat warnings as errors" ON)
function(tavrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(TAVRIN_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Under the sanitizers GCC 12 reports uninitialised members inside <regex> that are set on every path; the plain
  # build keeps the warning for our code.
  if(TAVRIN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()
