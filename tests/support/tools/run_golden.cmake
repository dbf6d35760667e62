# Runs DRIVER with ARGS (blank-separated) in a fresh working folder WORK and compares its
# standard output with the file EXPECTED. The exit status must be STATUS (default 0); when
# COMMENT_FILE is given, the run must have left that file in WORK. With the environment
# variable QKIRO_UPDATE_GOLDEN set, the output replaces EXPECTED instead (review it by hand).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${DRIVER}" ${args}
  WORKING_DIRECTORY "${WORK}"
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(WRITE "${WORK}/actual.txt" "${actual}")
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${errors}\n${actual}")
endif()
if(DEFINED COMMENT_FILE AND NOT EXISTS "${WORK}/${COMMENT_FILE}")
  message(FATAL_ERROR "the run left no ${COMMENT_FILE} in its working folder")
endif()
if(DEFINED ENV{QKIRO_UPDATE_GOLDEN})
  file(WRITE "${EXPECTED}" "${actual}")
  message(STATUS "rewrote ${EXPECTED}")
  return()
endif()
file(READ "${EXPECTED}" expected)
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual.txt")
  message(FATAL_ERROR "the output differs from ${EXPECTED} (actual in ${WORK}/actual.txt)")
endif()
