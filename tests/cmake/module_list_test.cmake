# Configures probe projects that list modules the way the top-level CMakeLists.txt does, and checks
# what the configure step accepts, refuses and generates.
#   cmake -DBRAWLSAND_SOURCE_DIR=... -DPROBE_DIR=... -DPROBE_GENERATOR=... -P module_list_test.cmake

set(failures "")

# Writes a probe project listing `modules`; each entry of `folders` gets a CMakeLists.txt with the
# text of the matching entry of `bodies` ("-" for an empty one).
function(write_probe name modules folders bodies)
    set(root ${PROBE_DIR}/${name})
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/CMakeLists.txt
         "cmake_minimum_required(VERSION 3.25)\n"
         "project(probe_${name} CXX)\n"
         "include(${BRAWLSAND_SOURCE_DIR}/cmake/BrawlsandModule.cmake)\n"
         "brawlsand_add_modules(${modules})\n")
    foreach(folder body IN ZIP_LISTS folders bodies)
        if(body STREQUAL "-")
            set(body "")
        endif()
        file(WRITE ${root}/${folder}/CMakeLists.txt "${body}\n")
    endforeach()
endfunction()

# Configures probe `name`; sets <name>_result and <name>_output in the caller.
function(configure_probe name)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -G ${PROBE_GENERATOR} -S ${PROBE_DIR}/${name}
                -B ${PROBE_DIR}/${name}/build
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    set(${name}_result ${result} PARENT_SCOPE)
    set(${name}_output "${output}" PARENT_SCOPE)
endfunction()

# Notes a failure unless `text` occurs in `haystack`.
function(expect_text haystack text what)
    string(FIND "${haystack}" "${text}" at)
    if(at EQUAL -1)
        set(failures "${failures}${what}\n" PARENT_SCOPE)
    endif()
endfunction()

# A listed folder without a CMakeLists.txt stops the configure step and is named.
write_probe(missing "kept;gone/away;also_gone" "kept" "-")
configure_probe(missing)
if(missing_result EQUAL 0)
    string(APPEND failures "a listed folder without a CMakeLists.txt was accepted\n")
endif()
foreach(folder gone/away also_gone)
    expect_text("${missing_output}" "'${folder}'" "the refusal does not name ${folder}")
endforeach()

# Modules naming their registration functions, then the library that calls them all: the calls
# come in module order, each with its header.
set(first_body "add_library(first INTERFACE)\n"
    "brawlsand_components(first HEADER first/first.h FUNCTION one::RegisterFirst)")
set(second_body "add_library(second INTERFACE)\n"
    "brawlsand_components(second HEADER second/second.h FUNCTION two::RegisterSecond)")
set(all_body "brawlsand_all_components_library(every HEADER all/all.h FUNCTION all::RegisterAll)")
string(JOIN "\n" first_body ${first_body})
string(JOIN "\n" second_body ${second_body})
write_probe(collected "first;second;all" "first;second;all"
            "${first_body};${second_body};${all_body}")
configure_probe(collected)
if(NOT collected_result EQUAL 0)
    string(APPEND failures "the module list with a collecting library failed:\n${collected_output}\n")
endif()
set(generated ${PROBE_DIR}/collected/build/all/every.cpp)
if(EXISTS ${generated})
    file(READ ${generated} source)
    foreach(text "#include \"all/all.h\"" "#include \"first/first.h\"" "#include \"second/second.h\""
            "void all::RegisterAll()")
        expect_text("${source}" "${text}" "the generated source lacks ${text}")
    endforeach()
    string(FIND "${source}" "one::RegisterFirst();" first_at)
    string(FIND "${source}" "two::RegisterSecond();" second_at)
    if(first_at EQUAL -1 OR NOT second_at GREATER first_at)
        string(APPEND failures "the generated source does not call both in module order\n")
    endif()
else()
    string(APPEND failures "no generated source at ${generated}\n")
endif()

# A module that registers components but comes after the collecting library would be left out.
write_probe(late "first;all;second" "first;second;all" "${first_body};${second_body};${all_body}")
configure_probe(late)
if(late_result EQUAL 0)
    string(APPEND failures "a registering module listed after the collector was accepted\n")
endif()
expect_text("${late_output}" "second registers component types" "the refusal does not name the late module")

if(failures)
    message(FATAL_ERROR "${failures}\nprobe outputs:\n${missing_output}\n${collected_output}\n${late_output}")
endif()
