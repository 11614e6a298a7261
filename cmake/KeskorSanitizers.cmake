# Applies KESKOR_SANITIZE (a list such as "address;undefined") to everything.
if(KESKOR_SANITIZE)
  list(JOIN KESKOR_SANITIZE "," _keskor_sanitizers)
  add_compile_options(-fsanitize=${_keskor_sanitizers} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${_keskor_sanitizers})
endif()

# The fuzz build: every library a fuzz target links carries coverage feedback
# and the address and UB checks, so the fuzzer sees into the parsing code and
# not only into its own body. The fuzz targets add libFuzzer's main.
if(KESKOR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KESKOR_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
