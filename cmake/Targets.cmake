# Sets VARIABLE to the sources below the given folders, so that adding a file edits no list.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Compiles HEADER once with FLAGS. Targets that link NAME privately get those flags and the compiled header.
# CMake's own precompiled headers hold absolute paths and differ from run to run, which defeats ccache; here the
# cache is keyed on a checksum of the preprocessed header instead.
function(add_compile_profile name header)
    add_library(${name} INTERFACE)
    target_compile_options(${name} INTERFACE ${ARGN})
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()

    set(copy ${PROJECT_BINARY_DIR}/precompiled/${name}.h)
    configure_file(${header} ${copy} COPYONLY)
    get_directory_property(options COMPILE_OPTIONS)
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${options} ${definitions} ${ARGN} -x c++-header ${copy})
    add_custom_command(OUTPUT ${copy}.gch DEPENDS ${copy} COMMENT "Precompiling ${name}.h" VERBATIM
        COMMAND ${compile} -o ${copy}.gch
        COMMAND ${compile} -E -P | sha256sum > ${copy}.gch.sum)
    add_custom_target(${name}-header DEPENDS ${copy}.gch)
    add_dependencies(${name} ${name}-header)
    target_compile_options(${name} INTERFACE "SHELL:-include ${copy}")
endfunction()

# add_layer(NAME PROFILE profile SOURCES ... [USES ...] [HIDES ...]): HIDES are libraries that its users never see.
function(add_layer name)
    cmake_parse_arguments(LAYER "" PROFILE "SOURCES;USES;HIDES" ${ARGN})
    if(NOT LAYER_SOURCES)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${LAYER_USES})
        return()
    endif()
    add_library(${name} STATIC ${LAYER_SOURCES})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_HIDES} ${LAYER_PROFILE})
endfunction()

# add_program(NAME PROFILE profile SOURCES ... USES ...)
function(add_program name)
    cmake_parse_arguments(PROGRAM "" PROFILE "SOURCES;USES" ${ARGN})
    if(PROGRAM_SOURCES)
        add_executable(${name} ${PROGRAM_SOURCES})
        target_link_libraries(${name} PRIVATE ${PROGRAM_USES} ${PROGRAM_PROFILE})
    endif()
endfunction()

add_compile_profile(engine-code ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h ${VIVUDEVO_ENGINE_OPTIMISATION})
add_compile_profile(game-code ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h ${VIVUDEVO_GAME_OPTIMISATION})
add_compile_profile(test-code ${CMAKE_CURRENT_LIST_DIR}/PrecompiledForTests.h -O0)
