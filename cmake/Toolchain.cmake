# The compiler, its flags and where its output goes.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "This project needs clang 19 or later: GCC 12 frees the temporaries of a co_await "
                        "expression twice. Run scripts/setup, then `cmake --preset release`.")
endif()

set(VELK_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    # Without these two, ccache would pass over every source that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# For programs too, so that they can share precompiled headers with the libraries.
add_compile_options(-fPIC)

# Designated initialisers may leave members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers)

# Call stacks are part of the log, so every build carries line tables and the index into them.
add_compile_options(-gline-tables-only -gdwarf-aranges)

# A log record is tagged by the path of its source file, which must not depend on where the checkout lies.
# ccache may hand the compiler relative paths, hence the second mapping.
file(RELATIVE_PATH relativeRoot ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=/Zemlox/Assets/
                    -fmacro-prefix-map=${relativeRoot}=/Zemlox/Assets/)

add_link_options(-fuse-ld=lld)

if(VELK_SANITIZERS)
    add_compile_options(-fsanitize=${VELK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELK_SANITIZERS})
else()
    # Keeps each floor to the floors it names. Sanitized libraries take their runtime from the executable.
    add_link_options(-Wl,--no-undefined)
endif()
