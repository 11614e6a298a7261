# Runs keskor-solve once and checks its exit status, standard output and
# standard error. Variables:
#   PROGRAM        the executable
#   EMULATOR       optional: what runs it, its words separated by "|"
#   ARGS           its arguments, separated by "|"
#   INPUT_FILE     optional: fed to standard input
#   STATUS         the expected exit status
#   OUTPUT_TO      optional: standard output goes to this file (such as /dev/full)
#   STDOUT_FILE    optional: standard output must equal this file
#   STDOUT_REGEX   optional: standard output must match
#   STDERR_FILE    optional: standard error must equal this file
#   STDERR_REGEX   optional: standard error must match
string(REPLACE "|" ";" args "${ARGS}")
set(input_args)
if(INPUT_FILE)
  set(input_args INPUT_FILE "${INPUT_FILE}")
endif()
set(output_args OUTPUT_VARIABLE out)
if(OUTPUT_TO)
  set(output_args OUTPUT_FILE "${OUTPUT_TO}")
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} "${PROGRAM}" ${args} ${input_args}
                RESULT_VARIABLE status ${output_args} ERROR_VARIABLE err)

if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(stream out err)
  string(TOUPPER "STD${stream}" name)
  if(${name}_FILE)
    file(READ "${${name}_FILE}" expected)
    if(NOT "${${stream}}" STREQUAL "${expected}")
      message(FATAL_ERROR "std${stream} differs from ${${name}_FILE}:\n${${stream}}")
    endif()
  endif()
  if(DEFINED ${name}_REGEX AND NOT "${${stream}}" MATCHES "${${name}_REGEX}")
    message(FATAL_ERROR "std${stream} does not match '${${name}_REGEX}':\n${${stream}}")
  endif()
endforeach()
