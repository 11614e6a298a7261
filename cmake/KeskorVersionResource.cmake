# The version block's settings in the form resource scripts want, and
# keskor_program_version_block(target DESCRIPTION text): a program's own
# version block. Every program shares the version numbers, company, product
# and comments (resources/version/keskor.rc.in); on Windows, where Explorer
# shows them, each also names itself: its FileDescription, its InternalName
# (the target's name unless INTERNAL_NAME says otherwise) and its
# OriginalFilename (that name with ".exe", or ORIGINAL_FILENAME), and carries
# the programs' manifest. Elsewhere the program carries the shared block in
# its ELF section.

# Resource scripts want commas between the four numbers, and strings with
# backslashes doubled and quotes written twice.
string(REPLACE "." "," KESKOR_RC_FILE_VERSION "${KESKOR_FILE_VERSION}")
string(REPLACE "\\" "\\\\" KESKOR_RC_COMPANY_NAME "${KESKOR_COMPANY_NAME}")
string(REPLACE "\"" "\"\"" KESKOR_RC_COMPANY_NAME "${KESKOR_RC_COMPANY_NAME}")
set(KESKOR_VERSION_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../resources/version/keskor.rc.in)

set(KESKOR_WINDOWS_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/../resources/windows/keskor.manifest)

function(keskor_program_version_block target)
  cmake_parse_arguments(VERSION "" "DESCRIPTION;INTERNAL_NAME;ORIGINAL_FILENAME" "" ${ARGN})
  if(NOT WIN32)
    target_link_libraries(${target} PRIVATE keskor_version_block)
    return()
  endif()
  set(KESKOR_RC_FILE_DESCRIPTION "${VERSION_DESCRIPTION}")
  set(KESKOR_RC_INTERNAL_NAME "${target}")
  set(KESKOR_RC_ORIGINAL_FILENAME "${target}.exe")
  if(VERSION_INTERNAL_NAME)
    set(KESKOR_RC_INTERNAL_NAME "${VERSION_INTERNAL_NAME}")
  endif()
  if(VERSION_ORIGINAL_FILENAME)
    set(KESKOR_RC_ORIGINAL_FILENAME "${VERSION_ORIGINAL_FILENAME}")
  endif()
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${KESKOR_VERSION_RC_TEMPLATE} ${rc_file} @ONLY)
  # The program's manifest travels in the same resources (see keskor.manifest).
  get_filename_component(manifest ${KESKOR_WINDOWS_MANIFEST} ABSOLUTE)
  file(APPEND ${rc_file} "\n1 24 \"${manifest}\"  // the manifest, RT_MANIFEST\n")
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS ${manifest})
  add_library(${target}_resources OBJECT ${rc_file})
  target_compile_options(${target}_resources PRIVATE --codepage=65001)
  target_link_libraries(${target} PRIVATE ${target}_resources)
endfunction()
