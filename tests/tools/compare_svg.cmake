# Draws one triangle with keskor-solve --svg and checks the document byte for
# byte against a kept one. Variables:
#   PROGRAM, EMULATOR and ARGS ("|"-separated), EXPECTED (the kept SVG), WORK
#   (a scratch directory).
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${EXPECTED}" NAME)
set(svg "${WORK}/${name}")
file(REMOVE "${svg}")
execute_process(COMMAND ${emulator} "${PROGRAM}" --svg "${svg}" ${args} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "keskor-solve exited with ${status}")
endif()
file(READ "${svg}" drawn HEX)
file(READ "${EXPECTED}" expected HEX)
if(NOT drawn STREQUAL expected)
  message(FATAL_ERROR "${svg} differs from ${EXPECTED}")
endif()
