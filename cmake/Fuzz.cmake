# Fuzz targets for the readers of bytes that come from outside: files, web answers, the game server's stream.
# Only the readers carry the fuzzer's coverage, so that the rest of the build stays the check preset's, cache and all.
set(fuzzed_readers
    engine/render/Image.cpp engine/render/BlockPictures.cpp engine/render/EtcPicture.cpp
    engine/render/DdsPicture.cpp engine/render/PvrPicture.cpp engine/render/PvrtcPicture.cpp
    engine/io/PropertyList.cpp engine/io/Files.cpp engine/core/Table.cpp engine/core/Value.cpp
    Classes/net/socket/FrameReader.cpp Classes/net/socket/Pack.cpp Classes/net/socket/NetPacking.cpp
    Classes/net/socket/Messages.cpp Classes/foundation/Json.cpp Classes/net/GamePlayerJson.cpp
    Classes/net/web/StyledLine.cpp Classes/net/web/WebRequest.cpp)
list(TRANSFORM fuzzed_readers PREPEND ${PROJECT_SOURCE_DIR}/)
set(fuzz_coverage -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
set_property(SOURCE ${fuzzed_readers} APPEND PROPERTY COMPILE_OPTIONS ${fuzz_coverage})

# One program a reader, tools/fuzz/<Name>Fuzz.cpp, with the shared seed planting.
function(tolm_fuzz name)
    tolm_program(fuzz_${name} SOURCES tools/fuzz INCLUDE "/tools/fuzz/(FuzzSupport|${name}Fuzz)\\.cpp$" LINK ${ARGN})
    target_compile_options(fuzz_${name} PRIVATE ${fuzz_coverage})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_${name} sample_assets)
endfunction()

tolm_fuzz(Pictures engine PkgConfig::Media)
tolm_fuzz(Tables engine)
tolm_fuzz(Fonts engine)
tolm_fuzz(Skeletons engine)
tolm_fuzz(Frames rules)
tolm_fuzz(Answers rules PkgConfig::Storage)
