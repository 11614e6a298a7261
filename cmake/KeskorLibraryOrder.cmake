# keskor_libraries_in_lookup_order(target LIBRARY...): the program's shared
# libraries listed in its header in the order given, followed by the C++
# and C runtimes, before any library its own code needs besides.
#
# The dynamic loader resolves every symbol of every loaded library, Qt's
# several thousand included, by trying each library in the program's list
# in turn. The program's own needs (ICU, zlib, xcb, FreeType) would
# otherwise come first in that list, ahead of the libraries that define
# almost all of those symbols, and each of them tried in vain costs every
# lookup. Only the order changes: all of them are loaded as before.
#
# GCC and GNU ld or lld on Linux only, and not in the sanitizer or fuzz
# builds, whose runtimes must come first.
function(keskor_libraries_in_lookup_order target)
  if(WIN32 OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     OR KESKOR_SANITIZE OR KESKOR_FUZZ)
    return()
  endif()
  set(libraries)
  foreach(library IN LISTS ARGN)
    list(APPEND libraries "$<TARGET_LINKER_FILE:${library}>")
  endforeach()
  # Link options come before the objects, so each library here is not yet
  # needed when the linker meets it: it must be kept regardless.
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${libraries}
                      -lstdc++ -l:libm.so.6 -lgcc_s -l:libc.so.6 "LINKER:--pop-state")
endfunction()
