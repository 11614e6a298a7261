# Shared part of the Windows cross toolchains: Debian's mingw-w64 compilers
# in their posix thread model (std::thread needs it with this GCC), the
# runtime linked in so that every .exe runs without extra DLLs, and Wine as
# the emulator that runs the x86-64 tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${KESKOR_MINGW_PROCESSOR})

set(CMAKE_C_COMPILER   ${KESKOR_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESKOR_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${KESKOR_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KESKOR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
