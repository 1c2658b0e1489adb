# The browser build compiles its libraries from the sources that scripts/setup fetched.

set(web_sources ${QUENDARI_CACHE}/web-sources-1)
if(NOT EXISTS ${web_sources})
    message(FATAL_ERROR "The browser build's sources are missing: run scripts/setup web")
endif()

set(freetype_sources base/ftbase.c base/ftbbox.c base/ftbitmap.c base/ftdebug.c base/ftglyph.c base/ftinit.c
    base/ftstroke.c base/ftsystem.c sfnt/sfnt.c smooth/smooth.c truetype/truetype.c)
list(TRANSFORM freetype_sources PREPEND ${web_sources}/freetype/src/)
enable_language(C)
add_library(freetype STATIC ${freetype_sources})
target_include_directories(freetype SYSTEM PUBLIC ${web_sources}/freetype/include ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(freetype PRIVATE FT2_BUILD_LIBRARY
    "FT_CONFIG_MODULES_H=<freetype/modules.h>" "FT_CONFIG_OPTIONS_H=<freetype/options.h>")
quendari_third_party(freetype2 freetype)

add_library(harfbuzz STATIC ${web_sources}/harfbuzz/src/harfbuzz.cc)
target_include_directories(harfbuzz SYSTEM PUBLIC ${web_sources}/harfbuzz/src)
target_compile_definitions(harfbuzz PRIVATE HB_TINY HB_NO_PRAGMA_GCC_DIAGNOSTIC_ERROR)
target_compile_options(harfbuzz PRIVATE -fno-exceptions -w)
quendari_third_party(harfbuzz harfbuzz)

add_library(fmt STATIC ${web_sources}/fmt/src/format.cc)
target_include_directories(fmt SYSTEM PUBLIC ${web_sources}/fmt/include)
quendari_third_party(fmt fmt)

# The header-only libraries are the system's, reached through links so that none of its other headers is.
set(linked_headers ${PROJECT_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${linked_headers})
foreach(folder CLI glm nlohmann stb)
    file(CREATE_LINK /usr/include/${folder} ${linked_headers}/${folder} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${linked_headers})

# The page stands in for these.
foreach(package sdl2 glesv2 openssl threads)
    quendari_third_party(${package})
endforeach()
