# cmake --install build/play [--prefix <folder>] installs the desktop game with its menu entry.

install(TARGETS quendari DESTINATION bin)
install(DIRECTORY ${QUENDARI_RESOURCE_DIR} DESTINATION share)
install(FILES packaging/quendari.desktop DESTINATION share/applications)
install(FILES packaging/quendari.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES assets/Icon.png DESTINATION share/icons/hicolor/192x192/apps RENAME quendari.png)
