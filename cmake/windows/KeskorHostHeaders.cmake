# Header-only parts of Debian's own (Linux) packages, offered to the Windows
# build: a folder that holds links to just the wanted header folders, so the
# cross compiler never sees the rest of /usr/include and its C library.
function(keskor_host_headers target folder)
  set(dir ${CMAKE_BINARY_DIR}/host-headers/${folder})
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} not found: install the Debian package that has it")
  endif()
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK /usr/include/${folder} ${dir}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${dir}
                                             INTERFACE_INCLUDE_DIRECTORIES ${dir})
endfunction()
