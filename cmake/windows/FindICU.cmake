# ICU for the Windows build: Debian has no Windows build of the library, so
# only its header-only part is offered (the UTF-8 and UTF-16 macros), from
# libicu-dev. Code that needs ICU functions has a Windows counterpart.
include(${CMAKE_CURRENT_LIST_DIR}/KeskorHostHeaders.cmake)
if(NOT TARGET ICU::uc)
  keskor_host_headers(ICU::uc unicode)
endif()
set(ICU_FOUND TRUE)
