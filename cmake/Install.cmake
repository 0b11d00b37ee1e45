# `cmake --install`: the program in bin/, its generated assets in share/princess/ (where it
# looks for them relative to itself), and the desktop files, icons and man page.
include(GNUInstallDirs)
set(PRINCESS_APP_ID io.github.princessdressup.Princess)
set(PRINCESS_DIST ${CMAKE_SOURCE_DIR}/dist)

install(TARGETS princess RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The icons are drawn with the rest of the art but belong to the desktop, not the game.
install(DIRECTORY ${PRINCESS_ASSET_ROOT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/princess
        PATTERN AppIcon EXCLUDE)
install(FILES ${PRINCESS_DIST}/${PRINCESS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PRINCESS_DIST}/${PRINCESS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PRINCESS_DIST}/princess.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 48 64 128 256 512)
  install(FILES ${PRINCESS_ASSET_ROOT}/AppIcon/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PRINCESS_APP_ID}.png)
endforeach()
