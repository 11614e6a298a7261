cmake_minimum_required(VERSION 3.25)

# Compiles each of HEADERS on its own with the compiler's include trace
# (-H) and fails when a header in FORBIDDEN is among what it brings in,
# naming the chain of includes that led there.
#
#   cmake -DCOMPILER=c++ -DINCLUDE_DIRS=a|b -DHEADERS=x.h|y.h -DFORBIDDEN=F.h|G.h
#         -DWORK_DIR=dir -P include_trace.cmake

foreach(list INCLUDE_DIRS HEADERS FORBIDDEN)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(include_flags)
foreach(dir IN LISTS INCLUDE_DIRS)
  list(APPEND include_flags "-I${dir}")
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")

set(failures 0)
foreach(header IN LISTS HEADERS)
  get_filename_component(name "${header}" NAME_WE)
  set(probe "${WORK_DIR}/${name}_probe.cpp")
  file(WRITE "${probe}" "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -H ${include_flags} "${probe}"
                  RESULT_VARIABLE status ERROR_VARIABLE trace OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    string(REGEX REPLACE "(^|\n)\\.+ [^\n]*" "" errors "${trace}")
    message(SEND_ERROR "${header} does not compile on its own:\n${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
  # Each trace line is dots (the depth) and a path; the open includes at
  # each depth make the chain that reached a line.
  string(REPLACE "\n" ";" lines "${trace}")
  set(chain)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^(\\.+) (.+)$")
      continue()
    endif()
    string(LENGTH "${CMAKE_MATCH_1}" depth)
    set(path "${CMAKE_MATCH_2}")
    math(EXPR keep "${depth} - 1")
    list(SUBLIST chain 0 ${keep} chain)
    list(APPEND chain "${path}")
    get_filename_component(included "${path}" NAME)
    if(included IN_LIST FORBIDDEN)
      list(JOIN chain "\n  -> " shown)
      message(SEND_ERROR "${header} brings in ${included}:\n  ${shown}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} forbidden include(s)")
endif()
list(LENGTH HEADERS count)
message(STATUS "${count} header(s) checked")
