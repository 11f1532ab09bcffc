# velk_add_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
#
# A shared library made of every source below the current folder. Shared, because script modules link against the
# same libraries as the client and must see the same process-wide state.
function(velk_add_library name)
    cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(velk_add_subdirectories)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS */CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
