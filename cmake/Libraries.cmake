find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml zlib libpng)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlcipher libcrypto zlib)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)

# These flags only pick feature levels of the C library, which would disagree with the precompiled header.
set_property(TARGET PkgConfig::Media PROPERTY INTERFACE_COMPILE_OPTIONS "")

# RapidJSON 1.1.0 assigns to a const member, which newer compilers reject, and adds to a null pointer, which the
# sanitizer does. The build uses a copy with those two lines mended.
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
set(mended ${PROJECT_BINARY_DIR}/mended)
file(COPY ${RAPIDJSON_INCLUDE_DIR}/rapidjson DESTINATION ${mended} PATTERN document.h EXCLUDE PATTERN stack.h EXCLUDE)
include_directories(SYSTEM ${mended})

function(tolm_mend header faulty sound)
    file(READ ${RAPIDJSON_INCLUDE_DIR}/${header} text)
    string(REPLACE "${faulty}" "${sound}" text "${text}")
    file(GENERATE OUTPUT ${mended}/${header} CONTENT "${text}")
endfunction()

tolm_mend(rapidjson/document.h "{ s = rhs.s; length = rhs.length; }" "= delete;")
tolm_mend(rapidjson/internal/stack.h "stackTop_ + sizeof(T) * count > stackEnd_"
    "sizeof(T) * count > size_t(stackEnd_ - stackTop_)")
