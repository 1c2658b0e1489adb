# Run by quendari_site, with SOURCE, MODULE, SITE and FONT set.

file(REMOVE_RECURSE ${SITE})
file(COPY ${SOURCE}/web/ ${SOURCE}/packaging/quendari.svg ${SOURCE}/assets/Icon.png
     ${MODULE}/quendari.js ${MODULE}/quendari.wasm ${MODULE}/quendari.data DESTINATION ${SITE})

# Not every device has a Burmese font, and the page speaks before the game's own has arrived.
execute_process(COMMAND hb-subset ${FONT} --text-file=${SOURCE}/web/index.html --unicodes+=25CC --layout-features=*
                --output-file=${SITE}/page.ttf COMMAND_ERROR_IS_FATAL ANY)

# A compressed response does not tell its full length, which the loading bar needs.
file(SIZE ${SITE}/quendari.wasm code)
file(SIZE ${SITE}/quendari.data data)
file(WRITE ${SITE}/sizes.js "export const downloadBytes = ${code} + ${data};\n")
