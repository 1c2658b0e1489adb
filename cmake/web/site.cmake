# quendari_site(<program> <folder in the build tree>)
# Links the program as a module for the page in web/, and lays both out as a static site.
function(quendari_site program folder)
    set(site ${PROJECT_BINARY_DIR}/${folder})
    set(module ${CMAKE_CURRENT_BINARY_DIR}/${program}-module)
    set_target_properties(${program} PROPERTIES OUTPUT_NAME quendari RUNTIME_OUTPUT_DIRECTORY ${module}
        LINK_DEPENDS "${QUENDARI_RESOURCE_FILES}")
    target_link_options(${program} PRIVATE
        --bind -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0 -sINITIAL_MEMORY=64MB
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXPORTED_RUNTIME_METHODS=ENV,FS
        "SHELL:--preload-file ${QUENDARI_RESOURCE_DIR}@/resources")

    file(GLOB_RECURSE page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
    add_custom_command(OUTPUT ${site}/sizes.js
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DMODULE=${module} -DSITE=${site}
                -DFONT=${QUENDARI_RESOURCE_DIR}/Fonts/MyanmarFontUi.ttf -P ${PROJECT_SOURCE_DIR}/cmake/web/lay_out_site.cmake
        DEPENDS ${program} ${page} ${PROJECT_SOURCE_DIR}/cmake/web/lay_out_site.cmake
        COMMENT "Laying out ${folder}")
    add_custom_target(${program}-site ALL DEPENDS ${site}/sizes.js)
endfunction()
