# Runs one end-to-end script against a fresh data folder.
#
# A folder beside the script named after it (tests/e2e/<name>.data/) is a
# prepared data folder: its files (a save, a config.json) are copied into the
# fresh folder first, so a script can start from a given player. A first line
# "# now: 2026-12-23T09:30:00" starts the run's wall clock at that local time.
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(folder ${SCRIPT} DIRECTORY)
set(prepared ${folder}/${name}.data)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
if(IS_DIRECTORY ${prepared})
  file(COPY ${prepared}/ DESTINATION ${WORK}/data)
endif()

set(now_args "")
file(READ ${SCRIPT} head LIMIT 200)
string(REGEX MATCH "^[^\n]*" first_line "${head}")
if(first_line MATCHES "^# now: ([^ \t\r]+)[ \t\r]*$")
  set(now_args --now ${CMAKE_MATCH_1})
endif()

execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data ${now_args} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed with exit code ${rc}")
endif()
