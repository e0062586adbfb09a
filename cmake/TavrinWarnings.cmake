# Warnings are errors on our own targets. Option records are filled with designated initializers that name only
# what differs from the defaults, so missing fields are intended.
function(tavrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
endfunction()
