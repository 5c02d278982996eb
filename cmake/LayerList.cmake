# The layers of src/, lowest row first, and what each may use. This list is
# the only place the layer order is written: src/CMakeLists.txt links each
# layer's library to exactly the layers named here, and the include check
# (cmake/CheckLayers.cmake, the ctest test "layering") refuses an include of
# any layer not named. Layers on one row are peers: neither names the other.
#
#   row 0  base                      plain C++ every layer may use
#   row 1  engine                    the 2D engine over SDL2
#   row 2  platform                  outside services, one interface and a stand-in each
#   row 3  data                      amounts, observables, time stamps, records, JSON
#   row 4  economy                   formulas and rules over the records, the kitchen layout
#   row 5  chefs                     chef catalogue, names, hiring rules
#   row 6  game                      Game, validation, boot scene, analytics; the ports
#   row 7  simulation                stations, workers, crews, camera, pictures
#   row 8  idle | worlds             peers
#   row 9  ui | services             peers
#   row 10 app                       the binary's scenes, command line, script driver
#
# "name:used,used,..." — data, economy and chefs use no engine, so records and
# formulas stay testable without SDL.
set(MARLOWGATE_LAYERS
  "base:"
  "engine:base"
  "platform:base,engine"
  "data:base"
  "economy:base,data"
  "chefs:base,data,economy"
  "game:base,engine,platform,data,economy,chefs"
  "simulation:base,engine,platform,data,economy,chefs,game"
  "idle:base,engine,platform,data,economy,chefs,game,simulation"
  "worlds:base,engine,platform,data,economy,chefs,game,simulation"
  "ui:base,engine,platform,data,economy,chefs,game,simulation,idle,worlds"
  "services:base,engine,platform,data,economy,chefs,game,simulation,idle,worlds"
  "app:base,engine,platform,data,economy,chefs,game,simulation,idle,worlds,ui,services")

# The folders outside src/ that the include check also reads, with the layers
# their files may include (tests may include anything).
# A sub-folder with an entry of its own follows that entry instead of its
# parent's: savekill drives the game's own save and load path, so it uses game.
set(MARLOWGATE_OUTSIDE_LAYERS
  "tools:base,data,economy,chefs"
  "tools/savekill:base,engine,platform,data,economy,chefs,game"
  "bench:base,engine,platform,data,economy,chefs,game,simulation,idle,worlds,ui,services,app")

# Only these layers (and the benchmarks, which drive a renderer) may include SDL's headers.
set(MARLOWGATE_SDL_LAYERS engine app bench)

# marlowgate_layer_uses(<entry list> <name> <out>): the layers <name> may use.
function(marlowgate_layer_uses entries name out)
  set(found "")
  set(known FALSE)
  foreach(entry IN LISTS ${entries})
    string(FIND "${entry}" ":" colon)
    string(SUBSTRING "${entry}" 0 ${colon} layer)
    if(layer STREQUAL name)
      math(EXPR start "${colon} + 1")
      string(SUBSTRING "${entry}" ${start} -1 uses)
      string(REPLACE "," ";" found "${uses}")
      set(known TRUE)
    endif()
  endforeach()
  if(NOT known)
    set(found "<unknown>")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
