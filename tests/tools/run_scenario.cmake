# Runs the host program on one scenario and compares its output with the
# scenario's expected file: cmake -DHOST=... -DSCENARIO=... -P run_scenario.cmake
get_filename_component(base ${SCENARIO} NAME_WLE)
get_filename_component(folder ${SCENARIO} DIRECTORY)
execute_process(COMMAND ${HOST} ${SCENARIO} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
file(READ ${folder}/${base}.expected expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${base}.out "${out}")
  execute_process(COMMAND diff -u ${folder}/${base}.expected ${CMAKE_CURRENT_BINARY_DIR}/${base}.out)
  message(FATAL_ERROR "${base}: output differs from ${base}.expected (exit ${code})")
endif()
