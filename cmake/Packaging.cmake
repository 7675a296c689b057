# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation layout and the Debian package.
#
#   cmake --install <build> --prefix /usr       installs into the system
#   cpack --config <build>/CPackConfig.cmake   builds sumbee_<version>_<arch>.deb
#
# Only the program and its desktop integration are installed: the executable,
# the desktop entry, the menu icons and the software-centre metadata. Libraries
# of the build and the test executables stay in the build folder.

include(GNUInstallDirs)

set(SUMBEE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(SUMBEE_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/../res/icons/png)
set(SUMBEE_METAINFO_ID io.github.sumbee.Sumbee)

install(TARGETS sumbee RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SUMBEE_PACKAGING_DIR}/sumbee.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 48 64 128 256)
  install(FILES ${SUMBEE_ICON_DIR}/sumbee-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME sumbee.png)
endforeach()
install(FILES ${SUMBEE_PACKAGING_DIR}/${SUMBEE_METAINFO_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sumbee)
set(CPACK_PACKAGE_VENDOR "Sumbee team")
set(CPACK_PACKAGE_CONTACT "Sumbee team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic trainer for young children")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sumbee team")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis line is the summary above; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Sumbee lets a child practise counting, addition and subtraction with large\n\
pictures and a big keypad. Every answer gets a sound or a picture at once,\n\
eight right answers in a row raise the level, and a timed quiz ends with a\n\
score and one line per question. The levels reached are kept for each user\n\
between runs.")
# The library packages come from the linked libraries; the fonts are opened at
# run time through fontconfig, so no linker dependency would name them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")

include(CPack)
