# Shared helpers for module, test and benchmark targets.

set(BRAWLSAND_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

# brawlsand_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Headers live beside the sources; includes are written from the repository root ("engine/core/scene.h").
function(brawlsand_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${BRAWLSAND_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# brawlsand_test(<target> SOURCES ... LIBS ... [LABELS ...])
# One GoogleTest executable per suite; each test case becomes a ctest entry.
function(brawlsand_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${BRAWLSAND_WARNINGS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
        BRAWLSAND_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        BRAWLSAND_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # The test presets set SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy for every test.
    if(ARG_LABELS)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES LABELS "${ARG_LABELS}")
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120)
    endif()
endfunction()

# brawlsand_bench(<target> SOURCES ... LIBS ...)
function(brawlsand_bench target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_compile_options(${target} PRIVATE ${BRAWLSAND_WARNINGS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    target_compile_definitions(${target} PRIVATE BRAWLSAND_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
