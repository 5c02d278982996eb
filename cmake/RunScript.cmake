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

# A line "# saved FILE KEY... = VALUE" checks a save the run left behind: the
# member reached by the keys (names and list indexes, as string(JSON GET)
# takes them) holds VALUE ("" for an empty text, true or false for a flag), e.g.
#   # saved economy.100.sa AllWorlds 0 workstationList 0 level = 62
file(STRINGS ${SCRIPT} saved_checks REGEX "^# saved ")
foreach(check IN LISTS saved_checks)
  if(NOT check MATCHES "^# saved ([^ ]+) ([^=]+) = (.*)$")
    message(FATAL_ERROR "${SCRIPT}: a saved check reads \"# saved FILE KEY... = VALUE\": ${check}")
  endif()
  set(save ${CMAKE_MATCH_1})
  set(expected "${CMAKE_MATCH_3}")
  if(expected STREQUAL "\"\"")
    set(expected "")
  endif()
  separate_arguments(keys UNIX_COMMAND "${CMAKE_MATCH_2}")
  list(JOIN keys " " member)
  if(NOT EXISTS ${WORK}/data/${save})
    message(FATAL_ERROR "${SCRIPT}: no ${save} was saved")
  endif()
  file(READ ${WORK}/data/${save} saved)
  string(JSON found ERROR_VARIABLE missing GET "${saved}" ${keys})
  if(missing)
    message(FATAL_ERROR "${SCRIPT}: ${save} has no ${member}: ${missing}")
  endif()
  string(JSON kind TYPE "${saved}" ${keys})
  if(kind STREQUAL "BOOLEAN")
    if(found)
      set(found true)
    else()
      set(found false)
    endif()
  endif()
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${SCRIPT}: ${save} ${member}: expected \"${expected}\", found \"${found}\"")
  endif()
endforeach()
