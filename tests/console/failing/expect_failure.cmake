# Runs one console script that must fail: exit status 1 with an error line,
# never a crash. Arguments: CLI, ASSETS, SCRIPT, WORK (a scratch path).
# A script may ask, in its first lines, for
#   # data-dir: unwritable   the data directory's path is taken by a file
# and may hold @DEEP@, replaced by a value nested 100 000 levels deep.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(READ "${SCRIPT}" body)
set(data_dir "${WORK}/data")
if(body MATCHES "# data-dir: unwritable")
  file(WRITE "${data_dir}" "a file where the data directory should be\n")
endif()
if(body MATCHES "@DEEP@")
  string(REPEAT "[" 100000 opening)
  string(REPEAT "]" 100000 closing)
  string(REPLACE "@DEEP@" "${opening}0${closing}" body "${body}")
endif()
file(WRITE "${WORK}/script.play" "${body}")
execute_process(
  COMMAND "${CLI}" play --seed 1 --assets "${ASSETS}" --data-dir "${data_dir}" "${WORK}/script.play"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "expected exit status 1, got '${status}'\n${err}")
endif()
if(NOT out MATCHES "error line [0-9]+: ")
  message(FATAL_ERROR "expected an error line")
endif()
