# Shared by the fuzz target folders below (included, not a suite of its own).
#
# brawlsand_fuzzer(<target> SOURCES ... LIBS ...)
# A libFuzzer executable. It is built only by clang with BRAWLSAND_FUZZ on (the `fuzz` preset, which
# also compiles the libraries with -fsanitize=fuzzer-no-link,address,undefined); otherwise it does
# nothing. Every fuzzer joins the `fuzzers` target that the `fuzz` build preset builds.
option(BRAWLSAND_FUZZ "Build the libFuzzer targets under tests/fuzz (clang only)" OFF)

function(brawlsand_fuzzer target)
    if(NOT (CMAKE_CXX_COMPILER_ID MATCHES Clang AND BRAWLSAND_FUZZ))
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${BRAWLSAND_WARNINGS} -fsanitize=fuzzer)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    if(NOT TARGET fuzzers)
        add_custom_target(fuzzers)
    endif()
    add_dependencies(fuzzers ${target})
endfunction()
