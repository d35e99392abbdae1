option(TOLM_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
set(TOLM_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python that has Pillow")
set(TOLM_SAMPLE_ASSETS ${PROJECT_BINARY_DIR}/assets)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Game balance and stored numbers rest on every product being rounded before it is added.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-overloaded-virtual)
add_compile_options(-pthread)
# Each segment starts on a page of its own: otherwise this linker may begin the read-only part after relocation inside a
# page that nothing maps, and the loader then refuses the program.
add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)

if(TOLM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # A transaction left neither committed nor abandoned stops the program, so that a test passing through a forgotten
    # commit fails there.
    add_compile_definitions(TOLM_STOP_AT_OPEN_TRANSACTION)
endif()

# Objects hold no absolute path, so one cache serves every clone.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fdebug-compilation-dir=.)
endif()

# The fuzz targets of tools/fuzz, in a build folder of their own (docs/fuzzing.md).
option(TOLM_FUZZ "Build the fuzz targets of the readers of outside bytes" OFF)
