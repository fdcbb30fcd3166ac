# The Debian package, zolvex_<version>_<arch>.deb, built by cpack (make
# package) from the program in /usr/games and every other installed file.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zolvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
  ${CMAKE_BINARY_DIR} ${PROJECT_NAME} games-program /
  ${CMAKE_BINARY_DIR} ${PROJECT_NAME} data /)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CheckPackageTools.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zolvex developers <zolvex@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "strategy game for two on a hexagonal board")
set(CPACK_PACKAGE_DESCRIPTION
  "Zolvex is a board game for two sides, red and blue, on a hexagonal board of
hexagonal cells. A ball clones itself into a neighbouring cell or jumps two
cells away, and every opposing ball next to where it lands changes colour.
Play against a friend or against three computer players of rising strength,
edit the starting layout and choose the board size.

The interface is in Russian.")

# The libraries come from the programs themselves; the window needs Qt's
# platform plugins and the captions the fonts the program maps its faces to.
# Qt 6.4 (Debian 12) plays the sounds and the video through GStreamer, whose
# plugins it needs; later Qt plays them through FFmpeg, which its
# multimedia library brings.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(package_depends qt6-qpa-plugins qt6-translations-l10n fonts-comic-neue fonts-liberation2)
if(Qt6Multimedia_VERSION VERSION_LESS 6.5)
  list(PREPEND package_depends gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
endif()
# The game reaches a window's Wayland surface through Qt's private native
# interface, whose ABI holds for one Qt version only: the Qt it was built
# against, by the name its core library provides for it (qt6-base-abi in
# Debian 12, qt6-base-private-abi in 13).
execute_process(COMMAND dpkg-query -W "-f=\${Provides}\\n" libqt6core6 libqt6core6t64
                OUTPUT_VARIABLE qt_provides ERROR_QUIET)
string(REGEX MATCH "qt6-base(-private)?-abi \\(= [^)]+\\)" qt_private_abi "${qt_provides}")
if(qt_private_abi)
  list(APPEND package_depends "${qt_private_abi}")
endif()
list(JOIN package_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's Wayland plugin, so that a Wayland desktop (GNOME's and KDE's by
# default) shows the window sharp at any scale, not through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
