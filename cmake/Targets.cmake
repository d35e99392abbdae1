include(GoogleTest)

# Precompiles cmake/<name>.h. The cache knows it by the digest of its text, since its bytes differ between clones.
function(tolm_precompile name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
    set(output ${PROJECT_BINARY_DIR}/${name}.pch)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    get_directory_property(options COMPILE_OPTIONS)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} -DFMT_SHARED -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp -MD -MF ${output}.d -x c++-header ${header} -o ${output}
        COMMAND sh -c "${CMAKE_CXX_COMPILER} -std=c++20 -E -P -x c++ ${header} | sha256sum > ${output}.sum"
        DEPENDS ${header} DEPFILE ${output}.d VERBATIM COMMENT "Precompiling ${name}.h")
    add_custom_target(${name} DEPENDS ${output})
endfunction()

tolm_precompile(Precompiled)
tolm_precompile(PrecompiledTests)

# Adds every .cpp below the SOURCES folder, filtered by INCLUDE and EXCLUDE.
function(tolm_target name kind precompiled)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "SOURCES;INCLUDE;EXCLUDE" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${arg_SOURCES}/*.cpp)
    if(arg_INCLUDE)
        list(FILTER sources INCLUDE REGEX ${arg_INCLUDE})
    endif()
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(kind STREQUAL "library")
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources})
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${precompiled}.pch")
    add_dependencies(${name} ${precompiled})
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${precompiled}.pch)

    # Only the files that name the assets' folder learn it, so that the others stay cacheable.
    list(FILTER sources INCLUDE REGEX "/(desktop|tests/support|tools)/")
    set_source_files_properties(${sources} PROPERTIES COMPILE_DEFINITIONS TOLM_SAMPLE_ASSETS="${TOLM_SAMPLE_ASSETS}")
endfunction()

function(tolm_library name)
    tolm_target(${name} library Precompiled ${ARGN})
endfunction()

function(tolm_program name)
    tolm_target(${name} program Precompiled ${ARGN})
endfunction()

# The managers are singletons, so every test runs in a process of its own.
function(tolm_tests name)
    tolm_target(${name} program PrecompiledTests ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# Thin archives: a library is relinked after every edit, and copying its objects would take longer than the edit.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
