# One static library per source layer. The links listed here are the only
# dependencies a layer has, so a layer that reaches "up" fails to link; the
# include check (the ctest test "layering", cmake/CheckLayers.cmake) catches the header-only cases.
set(MARLOWGATE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)

function(marlowgate_apply_options target)
  target_compile_options(${target} PRIVATE ${MARLOWGATE_WARNINGS})
  if(MARLOWGATE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# marlowgate_layer(NAME name DIRS dir... DEPS target... [EXCLUDE regex])
# Globs every .cpp under the given folders (relative to src/) into one library.
function(marlowgate_layer)
  cmake_parse_arguments(L "" "NAME;EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(L_EXCLUDE AND sources)
    list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  if(sources)
    add_library(${L_NAME} STATIC ${sources})
    target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${L_NAME} PUBLIC ${L_DEPS})
    marlowgate_apply_options(${L_NAME})
  else()
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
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
