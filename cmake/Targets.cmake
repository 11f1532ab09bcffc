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

# velk_add_script(<name> SOURCES <file>... LIBRARIES <library>...)
#
# A script module, linked with no undefined symbol allowed. Beside the library itself, the build leaves in the current
# binary folder what is downloaded: <name>.so, stripped, and <name>.so.debug, its split debug file. The target
# <name>_image makes both.
function(velk_add_script name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_library(${name} SHARED ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    # What the client's flags give its own scripts, also in a game's own build, which has none of them: the standard
    # that the headers are written in, line tables for the call stacks in the log, and the application's log tag,
    # for which the game's folder stands in for the client's.
    target_compile_features(${name} PRIVATE cxx_std_20)
    target_compile_options(${name} PRIVATE -gline-tables-only -gdwarf-aranges)
    cmake_path(IS_PREFIX Zemlox_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE inClient)
    if(NOT inClient)
        target_compile_options(${name} PRIVATE -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=/Zemlox/Assets/)
    endif()
    # As for the client's own libraries, a function that is declared and never defined fails the build, which names
    # it, and not the player's device. Sanitized builds take the sanitizers' runtime from the executable.
    if(NOT VELK_SANITIZERS)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    # Neither the client nor another script may find it on disk: it must come with the download.
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/linked
                                             SKIP_BUILD_RPATH ON)

    set(image ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${image}.so ${image}.so.debug
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${name}> ${image}.so.debug
        COMMAND ${CMAKE_OBJCOPY} --strip-unneeded $<TARGET_FILE:${name}> ${image}.so
        DEPENDS ${name}
        COMMENT "Splitting script module ${name}")
    add_custom_target(${name}_image DEPENDS ${image}.so ${image}.so.debug)
endfunction()
