# vornel_add_test(NAME SOURCES a.cpp ... LIBS lib ... [LABELS label ...])
# One Qt Test executable per module; widget tests run offscreen.
# Labels sort the tests into classes for `ctest -L` / `ctest -LE`:
#   unit        logic within the test process (the default)
#   process     starts the database reader or the program itself
#   widget      drives the window's widgets
#   crosscheck  compares with independent readers (node, libmdb)
#   fuzz        the reader under libFuzzer
#   package     builds and checks the Debian package
function(vornel_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 LABELS "${ARG_LABELS}")
endfunction()
