# `cmake --install`: the program in bin/, its generated assets in share/princess/ (where it
# looks for them relative to itself), and the desktop files, icons and man page.
include(GNUInstallDirs)
set(PRINCESS_APP_ID io.github.princessdressup.Princess)
set(PRINCESS_DIST ${CMAKE_SOURCE_DIR}/dist)

# Distributions keep games apart (Debian: games/ and share/games/princess).
set(PRINCESS_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder of the installed program, under the prefix")
set(PRINCESS_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/princess CACHE STRING
    "Folder of the installed art and sounds, under the prefix")
# The program looks for its assets at this path from its own folder, so that the install
# moves as a whole (any --prefix) and still finds them.
cmake_path(ABSOLUTE_PATH PRINCESS_INSTALL_BINDIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           NORMALIZE OUTPUT_VARIABLE princess_bin_abs)
cmake_path(ABSOLUTE_PATH PRINCESS_INSTALL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           NORMALIZE OUTPUT_VARIABLE princess_data_abs)
cmake_path(RELATIVE_PATH princess_data_abs BASE_DIRECTORY ${princess_bin_abs}
           OUTPUT_VARIABLE princess_data_from_bin)
target_compile_definitions(engine PRIVATE PRINCESS_INSTALLED_ASSETS="${princess_data_from_bin}")

install(TARGETS princess RUNTIME DESTINATION ${PRINCESS_INSTALL_BINDIR})
# The icons are drawn with the rest of the art but belong to the desktop, not the game.
install(DIRECTORY ${PRINCESS_ASSET_ROOT}/ DESTINATION ${PRINCESS_INSTALL_DATADIR}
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
