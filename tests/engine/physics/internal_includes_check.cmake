# Fails when a source outside engine/physics includes one of the module's internal headers. The
# physics benchmark compares the layer with raw Box2D and may.
# cmake -DSOURCE_DIR=<repository> -P internal_includes_check.cmake
set(allowed "^(engine/physics|bench/physics)/")
set(offenders "")
foreach(top IN ITEMS app bench engine game meshsplit publisher ragdoll tests tools)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.cc)
    foreach(source IN LISTS sources)
        if(source MATCHES "${allowed}")
            continue()
        endif()
        file(STRINGS ${SOURCE_DIR}/${source} hits REGEX "#[ \t]*include[ \t]*[<\"]engine/physics/internal/")
        if(hits)
            list(APPEND offenders "${source}: ${hits}")
        endif()
    endforeach()
endforeach()
if(offenders)
    list(JOIN offenders "\n  " listing)
    message(FATAL_ERROR "engine/physics/internal is the physics module's own; included by:\n  ${listing}")
endif()
