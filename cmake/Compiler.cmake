set(VIVUDEVO_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation of the platform, content and server layers")
set(VIVUDEVO_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation of the game and app layers")
set(VIVUDEVO_SANITIZERS "" CACHE STRING "Value for -fsanitize")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Thin archives only list their objects, so relinking after a small change copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Race figures are defined in single precision, so no multiply-add may be fused.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside the standard library when optimising.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overread
                        -Wno-stringop-overflow -Wno-nonnull -fpch-preprocess)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A warning that libstdc++ raises against itself; the header tells which and why.
    add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/StandardLibraryWarnings.h")
endif()

if(VIVUDEVO_SANITIZERS)
    add_compile_options(-fsanitize=${VIVUDEVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${VIVUDEVO_SANITIZERS})
endif()

# Relative paths let several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_PCH_EXTSUM=1 ${CCACHE})
endif()
