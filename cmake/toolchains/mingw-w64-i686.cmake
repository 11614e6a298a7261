# 32-bit Windows with Debian's mingw-w64. Built and linked only: the build
# machines' kernels cannot start 32-bit programs, so Wine cannot run them.
set(KESKOR_MINGW_TRIPLET i686-w64-mingw32)
set(KESKOR_MINGW_PROCESSOR X86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
