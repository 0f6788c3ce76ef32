include(GoogleTest)

# Makes the headers of `folder` visible to `target` and its users as "folder/name.h".
#
# The project's root is on nobody's include path. Each target has an include directory of its own that
# holds one link, to its folder, so including a header of a module that is not linked fails to compile.
function(corvinta_expose target folder)
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# corvinta_module(TARGET FOLDER [USES lib...] [PRIVATE lib...]): a library of all the sources in FOLDER.
function(corvinta_module target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE")
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${target} STATIC ${sources})
    corvinta_expose(${target} ${folder})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# corvinta_tests(TARGET FOLDER lib...): a test program of all the sources in tests/FOLDER.
function(corvinta_tests target folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
