# Helpers shared by every module folder.

# palvine_add_module(NAME [SHARED] [DEPS targets...] [PRIVATE_DEPS targets...])
# A module folder holds Public/ (headers others include), Private/ (sources) and Tests/.
function(palvine_add_module NAME)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.c)
  if(ARG_SHARED)
    add_library(${NAME} SHARED ${sources})
    set_target_properties(${NAME} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${PALVINE_BINARIES_DIR}
      BUILD_RPATH "$ORIGIN")
  else()
    add_library(${NAME} STATIC ${sources})
  endif()
  target_include_directories(${NAME}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Static registration (module registrants, class-info records) lives in objects that nothing
# references by name, so a module library is linked whole into whatever runs it.
function(palvine_link_modules TARGET)
  foreach(module IN LISTS ARGN)
    target_link_libraries(${TARGET} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${module}>")
  endforeach()
endfunction()

# palvine_add_tests(NAME SOURCES files... [LIBS targets...] [MODULES targets...] [NO_MAIN])
# One GoogleTest binary per module, placed under the game directory so that the engine finds
# the game directory two levels above it, as it does for the executable.
function(palvine_add_tests NAME)
  cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS;MODULES" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PALVINE_TESTS_DIR})
  target_link_libraries(${NAME} PRIVATE ${ARG_LIBS} GTest::gmock)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${NAME} PRIVATE GTest::gtest_main)
  endif()
  palvine_link_modules(${NAME} ${ARG_MODULES})
  gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES WORKING_DIRECTORY ${PALVINE_TESTS_DIR})
endfunction()
