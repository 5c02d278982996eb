# Runs one end-to-end script against a fresh data folder. A folder named
# like the script with ".data" (tests/e2e/<name>.data/) is a prepared save:
# its files are copied into the data folder first.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
get_filename_component(script_name ${SCRIPT} NAME_WE)
set(prepared ${script_dir}/${script_name}.data)
if(IS_DIRECTORY ${prepared})
  file(COPY ${prepared}/ DESTINATION ${WORK}/data)
endif()
execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
