# Nearly every source includes the same standard and Base headers, and reading them anew for each would be half of the
# build's time. So they are compiled once, and once more with GoogleTest for the tests. The sources still include what
# they use: -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without.

set(common_headers
    <algorithm> <chrono> <deque> <filesystem> <functional> <map> <mutex> <set> <unordered_map> <variant>
    <glm/ext/quaternion_float.hpp> <glm/mat4x4.hpp>
    [["Base/Bytes.h"]] [["Base/Describe.h"]] [["Base/Event.h"]] [["Base/Task.h"]])

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")

# velk_add_precompiled(<name> <header>...) compiles the common headers and these, with the current folder's options.
function(velk_add_precompiled name)
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE glm::glm)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
endfunction()

# velk_use_precompiled(<name> <folder>) has every target of a folder and its sub-folders use them.
function(velk_use_precompiled name folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "UTILITY|INTERFACE" AND NOT target STREQUAL name)
            target_precompile_headers(${target} REUSE_FROM ${name})
        endif()
    endforeach()

    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        velk_use_precompiled(${name} ${child})
    endforeach()
endfunction()
