# nlohmann-json for the Windows build: header-only, from Debian's
# nlohmann-json3-dev.
include(${CMAKE_CURRENT_LIST_DIR}/KeskorHostHeaders.cmake)
if(NOT TARGET nlohmann_json::nlohmann_json)
  keskor_host_headers(nlohmann_json::nlohmann_json nlohmann)
endif()
set(nlohmann_json_FOUND TRUE)
