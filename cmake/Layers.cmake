# One static library per source layer. Its links are the only dependencies a
# layer has, so a layer that reaches up fails to link; the include check (the
# ctest test "layering", cmake/CheckLayers.cmake) catches the header-only cases.
set(MARLOWGATE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)

function(marlowgate_apply_options target)
  target_compile_options(${target} PRIVATE ${MARLOWGATE_WARNINGS})
  if(MARLOWGATE_SANITIZE)
    # float-cast-overflow is not part of GCC's "undefined": a double too large
    # for the integer it is cast to would pass unseen.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
      -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/LayerList.cmake)

# marlowgate_layer(<layer> [EXTERNAL target...] [EXCLUDE regex])
# Globs every .cpp under src/<layer>/ into the library marlowgate_<layer>, and
# links it to the layers cmake/LayerList.cmake says it may use, and nothing
# else of ours: a layer that reaches up or sideways fails to link.
function(marlowgate_layer layer)
  cmake_parse_arguments(L "" "EXCLUDE" "EXTERNAL" ${ARGN})
  marlowgate_layer_uses(MARLOWGATE_LAYERS ${layer} uses)
  if(uses STREQUAL "<unknown>")
    message(FATAL_ERROR "layer ${layer} is not in cmake/LayerList.cmake")
  endif()
  set(deps ${L_EXTERNAL})
  foreach(used IN LISTS uses)
    list(APPEND deps marlowgate_${used})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
  if(L_EXCLUDE AND sources)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  set(name marlowgate_${layer})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${deps})
    marlowgate_apply_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# marlowgate_test(NAME name DIRS dir... DEPS target...)
# One GoogleTest program per test folder; cases are discovered when ctest runs.
function(marlowgate_test)
  cmake_parse_arguments(T "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${T_NAME} ${sources})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    MARLOWGATE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MARLOWGATE_ASSET_DIR="${MARLOWGATE_ASSET_DIR}")
  marlowgate_apply_options(${T_NAME})
  add_dependencies(${T_NAME} marlowgate_assets)
  # A hung test (a server that never answers, a loop that never ends) fails
  # after two minutes instead of holding the whole run.
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
endfunction()
