include(GoogleTest)
find_package(GTest REQUIRED)

# One GoogleTest executable; every TEST becomes a ctest case of its own.
# Usage: gridlark_add_gtest(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(gridlark_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main
                                          gridlark_test_support)
    # The discovered tests' properties pass through list expansions that split a multi-variable
    # ENVIRONMENT into separate properties, so only one variable goes this way; the source and
    # build folders are compiled into the test support library.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A fuzz target: libFuzzer when GRIDLARK_FUZZ is on (clang), otherwise a plain program that runs the
# target over a seed corpus, registered as a test so the sanitizer build exercises it.
# Usage: gridlark_add_fuzz_target(name SOURCES f.cpp LIBS lib CORPUS dir)
function(gridlark_add_fuzz_target name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(GRIDLARK_FUZZ)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_link_libraries(${name} PRIVATE gridlark_fuzz_driver)
    endif()
    if(ARG_CORPUS)
        add_test(NAME ${name}.corpus COMMAND ${name} ${ARG_CORPUS})
    endif()
endfunction()
