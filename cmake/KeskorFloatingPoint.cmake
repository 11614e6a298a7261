# Floating point must be evaluated as written: no contraction, no
# reassociation, no assumptions about the rounding mode or exceptions.
add_compile_options(-ffp-contract=off -frounding-math -fno-fast-math)
