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

# palvine_add_plugin(NAME [PRIMARY] [FIRST sources...] [DEPS targets...] [TESTS sources...]
#                    [TEST_LIBS targets...] [TEST_DEPENDS targets...] [TEST_NAME name])
# A product module: the game module (PRIMARY) or a plug-in, in a folder with Public/, Private/ and
# Tests/. The function owns everything that depends on the order of static initialisation:
# - its sources, with FIRST (registration code, the module registrant) leading the rest, since
#   static initialisation within a library runs in the order of its objects;
# - its place in the executable: the primary module is linked before the engine, plug-ins after
#   it in the order they are added (see palvine_link_product);
# - its test binary (TESTS, or Tests/*.cpp; the engine's test main; the module linked whole), which also
#   gets the executable for end-to-end runs once the launcher's folder has defined it.
function(palvine_add_plugin NAME)
  cmake_parse_arguments(ARG "PRIMARY" "TEST_NAME" "FIRST;DEPS;TESTS;TEST_LIBS;TEST_DEPENDS" ${ARGN})
  palvine_add_module(${NAME} DEPS Engine ${ARG_DEPS})
  set(first)
  foreach(source IN LISTS ARG_FIRST)
    list(APPEND first ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
  get_target_property(sources ${NAME} SOURCES)
  list(REMOVE_ITEM sources ${first})
  set_property(TARGET ${NAME} PROPERTY SOURCES ${first} ${sources})
  if(ARG_PRIMARY)
    set_property(GLOBAL PROPERTY PALVINE_PRIMARY_MODULE ${NAME})
  else()
    set_property(GLOBAL APPEND PROPERTY PALVINE_PLUGINS ${NAME})
  endif()

  set(test_name ${NAME}Tests)
  if(ARG_TEST_NAME)
    set(test_name ${ARG_TEST_NAME})
  endif()
  if(ARG_TESTS)
    list(TRANSFORM ARG_TESTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE test_sources)
  else()
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Tests/*.cpp)
  endif()
  if(test_sources)
    palvine_add_tests(${test_name}
      SOURCES ${test_sources}
      LIBS EngineTestSupport ${ARG_TEST_LIBS}
      MODULES ${NAME}
      NO_MAIN)
    target_include_directories(${test_name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private ${CMAKE_CURRENT_SOURCE_DIR}/Tests)
    if(ARG_TEST_DEPENDS)
      add_dependencies(${test_name} ${ARG_TEST_DEPENDS})
    endif()
    palvine_defer_executable_to_tests(${test_name})
  endif()
endfunction()

# The executable is defined by the launcher's folder, which comes after the product folders: the
# test target learns its path once every folder is read. (A deferred call reads its arguments when
# it runs, so the name is written into it now.)
function(palvine_defer_executable_to_tests TEST_TARGET)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL palvine_give_tests_the_executable ${TEST_TARGET})")
endfunction()

function(palvine_give_tests_the_executable TEST_TARGET)
  if(TARGET PalvineExe)
    add_dependencies(${TEST_TARGET} PalvineExe)
    target_compile_definitions(${TEST_TARGET} PRIVATE PALVINE_EXECUTABLE="$<TARGET_FILE:PalvineExe>")
  endif()
endfunction()

# palvine_link_product(TARGET [LIBS targets...])
# Links the product modules into an executable in the order of static initialisation: the
# primary game module, then LIBS (the engine and what else the target needs), then the plug-ins.
function(palvine_link_product TARGET)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  get_property(primary GLOBAL PROPERTY PALVINE_PRIMARY_MODULE)
  get_property(plugins GLOBAL PROPERTY PALVINE_PLUGINS)
  if(primary)
    palvine_link_modules(${TARGET} ${primary})
  endif()
  target_link_libraries(${TARGET} PRIVATE ${ARG_LIBS})
  if(plugins)
    palvine_link_modules(${TARGET} ${plugins})
  endif()
endfunction()
