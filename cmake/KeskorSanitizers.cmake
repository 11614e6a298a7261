# Applies KESKOR_SANITIZE (a list such as "address;undefined") to everything.
if(KESKOR_SANITIZE)
  list(JOIN KESKOR_SANITIZE "," _keskor_sanitizers)
  add_compile_options(-fsanitize=${_keskor_sanitizers} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${_keskor_sanitizers})
endif()
