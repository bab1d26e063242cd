# Compiles the precompiled header once; every other target reuses it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
set_target_properties(precompiled PROPERTIES POSITION_INDEPENDENT_CODE OFF)

# Every layer: installers reach upward, so a program links them all and keeps what it uses.
add_library(layers INTERFACE)

# quillaro_layer(<name> [libraries...]): a static library of every source below the current folder.
function(quillaro_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(layers INTERFACE ${name})
endfunction()

# quillaro_program(<name> <sources...>): an executable over the layers and the built content.
function(quillaro_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE layers)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(${name} content)
endfunction()
