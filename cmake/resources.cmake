# Lays the assets and fonts out in share/quendari, where programs look for them both in the build tree and installed.

set(QUENDARI_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/quendari)
set(QUENDARI_RESOURCE_FILES)

function(quendari_resource source name)
    add_custom_command(OUTPUT ${QUENDARI_RESOURCE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${QUENDARI_RESOURCE_DIR}/${name}
        DEPENDS ${source})
    set(QUENDARI_RESOURCE_FILES ${QUENDARI_RESOURCE_FILES} ${QUENDARI_RESOURCE_DIR}/${name} PARENT_SCOPE)
endfunction()

# The browser downloads only the characters in `ranges`.
macro(quendari_font file name ranges)
    find_file(font_${name} ${file} PATHS /usr/share/fonts/truetype PATH_SUFFIXES noto dejavu
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    if(EMSCRIPTEN)
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.ttf
            COMMAND hb-subset ${font_${name}} --unicodes=${ranges} --no-hinting --notdef-outline
                    --output-file=${PROJECT_BINARY_DIR}/${name}.ttf
            DEPENDS ${font_${name}} VERBATIM)
        quendari_resource(${PROJECT_BINARY_DIR}/${name}.ttf Fonts/${name}.ttf)
    else()
        quendari_resource(${font_${name}} Fonts/${name}.ttf)
    endif()
endmacro()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset ${assets})
    quendari_resource(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

set(alphabets 20-17F,1A0-1B0,218-21B,300-323,386-3CE,400-45F,1EA0-1EF9,2000-206F,20A0-20BF,2122,2212,FFFD)
set(symbols 2190-21C6,2212,221E,2248,2260-2265,25A0-25CF,2605-2606,2660-2667,2680-2685,2713-2718,FFFD)
quendari_font(NotoSansMyanmarUI-Regular.ttf MyanmarFontUi 20-FFFF)
quendari_font(NotoSansMyanmarUI-Bold.ttf MyanmarBold 20-FFFF)
quendari_font(NotoSans-Regular.ttf Latin ${alphabets})
quendari_font(NotoSans-Bold.ttf LatinBold ${alphabets})
quendari_font(DejaVuSans.ttf Symbols ${symbols})
# Only the Burmese text diagnostic, which the browser has not, sets Burmese glyph by glyph in this cut.
if(NOT EMSCRIPTEN)
    quendari_font(NotoSansMyanmar-Regular.ttf MyanmarFont 20-FFFF)
endif()

add_custom_target(resources DEPENDS ${QUENDARI_RESOURCE_FILES})
