# Script mode: cmake -DROOT=<project> -P CheckLayers.cmake
# Fails when a file under src/ includes a header from a later layer. The ranks
# follow the link order of src/CMakeLists.txt; folders sharing a rank form one
# layer.
set(ranks
  engine=0 platform=1
  core/amounts=2 core/observable=2 core/time=2 core/records=2 core/json=2
  economy=3 chefs/catalogue=4
  core/game=5 core/validation=5 core/boot=5 core/cloud=5 core/analytics=5
  simulation=6 idle=7 chefs/dialogs=8 worlds=9 ui=10 services=11 app=12)

function(rank_of rel out)
  set(best -1)
  set(bestlen 0)
  foreach(entry IN LISTS ranks)
    string(REPLACE "=" ";" kv "${entry}")
    list(GET kv 0 prefix)
    list(GET kv 1 r)
    string(LENGTH "${prefix}" len)
    string(FIND "${rel}" "${prefix}/" pos)
    if(pos EQUAL 0 AND len GREATER bestlen)
      set(best ${r})
      set(bestlen ${len})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.cpp)
list(LENGTH files count)
set(errors 0)
foreach(rel IN LISTS files)
  rank_of("${rel}" own)
  if(own EQUAL -1)
    message(SEND_ERROR "${rel} sits in no known layer: add its folder to cmake/CheckLayers.cmake")
    math(EXPR errors "${errors} + 1")
    continue()
  endif()
  file(STRINGS ${ROOT}/src/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    rank_of("${inc}" theirs)
    if(theirs GREATER own)
      message(SEND_ERROR "${rel} includes ${inc}, which sits in a later layer")
      math(EXPR errors "${errors} + 1")
    endif()
  endforeach()
endforeach()
if(errors GREATER 0)
  message(FATAL_ERROR "${errors} file(s) break the layer order")
endif()
message(STATUS "layer order holds for ${count} files")
