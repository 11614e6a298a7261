# keskor_warnings(target): the warning level every project target builds with.
function(keskor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# Floating point must be evaluated as written: no contraction, no
# reassociation, no assumptions about the rounding mode or exceptions.
add_compile_options(-ffp-contract=off -frounding-math -fno-fast-math)
