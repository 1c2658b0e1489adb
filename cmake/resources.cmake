# Lays the assets and fonts out in share/quendari, where programs look for them both in the build tree and installed.

set(QUENDARI_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/quendari)
set(QUENDARI_RESOURCE_FILES)

function(quendari_resource source name)
    add_custom_command(OUTPUT ${QUENDARI_RESOURCE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${QUENDARI_RESOURCE_DIR}/${name}
        DEPENDS ${source})
    set(QUENDARI_RESOURCE_FILES ${QUENDARI_RESOURCE_FILES} ${QUENDARI_RESOURCE_DIR}/${name} PARENT_SCOPE)
endfunction()

macro(quendari_font file name)
    find_file(font_${name} ${file} PATHS /usr/share/fonts/truetype PATH_SUFFIXES noto dejavu
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    quendari_resource(${font_${name}} Fonts/${name}.ttf)
endmacro()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset ${assets})
    quendari_resource(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

quendari_font(NotoSansMyanmarUI-Regular.ttf MyanmarFontUi)
quendari_font(NotoSansMyanmarUI-Bold.ttf MyanmarBold)
quendari_font(NotoSans-Regular.ttf Latin)
quendari_font(NotoSans-Bold.ttf LatinBold)
quendari_font(DejaVuSans.ttf Symbols)

add_custom_target(resources DEPENDS ${QUENDARI_RESOURCE_FILES})
