# Draws one triangle with keskor-solve --svg, renders it to a small PNG and
# compares that with a reference image. Variables:
#   PROGRAM, ARGS ("|"-separated), RSVG (rsvg-convert), COMPARE (ImageMagick
#   compare), REFERENCE (the PNG), WORK (a scratch directory).
# With UPDATE=1 the reference is written instead.
string(REPLACE "|" ";" args "${ARGS}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${REFERENCE}" NAME_WE)
set(svg "${WORK}/${name}.svg")
set(png "${WORK}/${name}.png")
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} "${PROGRAM}" --svg "${svg}" ${args} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "keskor-solve exited with ${status}")
endif()
execute_process(COMMAND "${RSVG}" --width 240 --output "${png}" "${svg}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rsvg-convert exited with ${status}")
endif()
if(UPDATE)
  file(COPY_FILE "${png}" "${REFERENCE}")
  return()
endif()
# Pixels that differ by more than the fuzz; anti-aliasing may shift a few.
execute_process(COMMAND "${COMPARE}" -metric AE -fuzz 20% "${png}" "${REFERENCE}" "${WORK}/${name}-diff.png"
                RESULT_VARIABLE status ERROR_VARIABLE differing)
string(STRIP "${differing}" differing)
if(NOT differing MATCHES "^[0-9.e+]+$")
  message(FATAL_ERROR "compare failed (${status}): ${differing}")
endif()
# 240 x 154 pixels: allow 1 % of them.
if(differing GREATER 370)
  message(FATAL_ERROR "${differing} pixels differ from ${REFERENCE}; see ${WORK}/${name}-diff.png")
endif()
message(STATUS "${differing} pixels differ")
