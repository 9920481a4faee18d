# idlefarm_test(<target> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
# One GoogleTest executable; each test case becomes a ctest test with the given labels.
function(idlefarm_test target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES;LABELS")
    add_executable(${target} ${ARG_SOURCES})
    idlefarm_warnings(${target})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
