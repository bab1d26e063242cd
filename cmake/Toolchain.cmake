if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
    message(FATAL_ERROR "This g++ destroys temporaries in co_await expressions twice: use clang 19 (./play does).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Debian 12's standard library trips over its own deprecations (in std::stable_sort) under clang 19.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffunction-sections
                    "SHELL:-Xclang -fno-pch-timestamp")
# lld also resolves the installers' calls into higher layers, whatever the order of the libraries. Relocations packed
# into runs are a few kilobytes that the loader reads at the start, in place of a table of two thirds of a megabyte.
add_link_options(-fuse-ld=lld -Wl,--gc-sections -Wl,-z,pack-relative-relocs)
# The game keeps one copy of functions compiled alike, such as a template's for types of one size, so that less of it
# is mapped in; a function whose address is taken keeps its own, so comparing addresses still tells them apart.
add_link_options($<$<CONFIG:Release>:-Wl,--icf=safe>)

set(QUILLARO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(QUILLARO_SANITIZE)
    add_compile_options(-fsanitize=${QUILLARO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUILLARO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
