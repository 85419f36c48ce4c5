# The sim's report must not depend on how many runs play at once: every line
# but the timing is the same for one job and for several.
foreach(jobs 1 4)
  execute_process(COMMAND ${CLI} sim --seed 3 --weeks 12 --runs 4 --jobs ${jobs} --assets ${ASSETS}
                  OUTPUT_VARIABLE out_${jobs} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sim --jobs ${jobs} exited with ${rc}:\n${out_${jobs}}")
  endif()
  string(REGEX REPLACE "ms_per_run [0-9]+" "" out_${jobs} "${out_${jobs}}")
endforeach()
if(NOT out_1 STREQUAL out_4)
  message(FATAL_ERROR "sim output differs between --jobs 1 and --jobs 4:\n${out_1}\n---\n${out_4}")
endif()
