# GoogleTest for the Windows build: compiled with the cross compiler from the
# sources in Debian's googletest package.
set(KESKOR_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
if(NOT TARGET GTest::gtest)
  if(NOT EXISTS ${KESKOR_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "${KESKOR_GTEST_SOURCE_DIR} not found: install the Debian package googletest")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KESKOR_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
# Tests are listed when CTest runs them, under Wine, rather than at build time.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(GTest_FOUND TRUE)
set(GTEST_FOUND TRUE)
