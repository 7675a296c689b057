# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation layout, used by the Debian package in debian/ and by
#
#   cmake --install <build> --prefix /usr/local
#
# Only the program and its desktop integration are installed: the executable,
# its manual page, the desktop entry, the menu icons and the software-centre
# metadata. Libraries of the build and the test executables stay in the build
# folder. packaging/build-package.sh builds the package (docs/packaging.md).

include(GNUInstallDirs)

set(SUMBEE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(SUMBEE_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/../res/icons/png)
set(SUMBEE_MAN_PAGE ${CMAKE_CURRENT_LIST_DIR}/../docs/sumbee.6)
set(SUMBEE_METAINFO_ID io.github.sumbee.sumbee)

# The desktop entry and the metainfo carry the translations of po/, merged in
# by msgfmt from the same catalogues as the program's texts.
find_program(SUMBEE_MSGFMT msgfmt REQUIRED)
set(SUMBEE_DESKTOP_FILE ${CMAKE_BINARY_DIR}/packaging/sumbee.desktop)
set(SUMBEE_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${SUMBEE_METAINFO_ID}.metainfo.xml)
set(SUMBEE_PO_DIR ${CMAKE_CURRENT_LIST_DIR}/../po)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
add_custom_command(OUTPUT ${SUMBEE_DESKTOP_FILE}
  COMMAND ${SUMBEE_MSGFMT} --desktop --template=${SUMBEE_PACKAGING_DIR}/sumbee.desktop -d ${SUMBEE_PO_DIR}
    -o ${SUMBEE_DESKTOP_FILE}
  DEPENDS ${SUMBEE_PACKAGING_DIR}/sumbee.desktop ${TRANSLATION_CATALOGUES} ${SUMBEE_PO_DIR}/LINGUAS
  VERBATIM)
add_custom_command(OUTPUT ${SUMBEE_METAINFO_FILE}
  COMMAND ${SUMBEE_MSGFMT} --xml --template=${SUMBEE_PACKAGING_DIR}/${SUMBEE_METAINFO_ID}.metainfo.xml
    -d ${SUMBEE_PO_DIR} -o ${SUMBEE_METAINFO_FILE}
  DEPENDS ${SUMBEE_PACKAGING_DIR}/${SUMBEE_METAINFO_ID}.metainfo.xml ${TRANSLATION_CATALOGUES}
    ${SUMBEE_PO_DIR}/LINGUAS
  VERBATIM)
add_custom_target(sumbee_desktop_files ALL DEPENDS ${SUMBEE_DESKTOP_FILE} ${SUMBEE_METAINFO_FILE})

install(TARGETS sumbee RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SUMBEE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${SUMBEE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 48 64 128 256)
  install(FILES ${SUMBEE_ICON_DIR}/sumbee-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME sumbee.png)
endforeach()
install(FILES ${SUMBEE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page renders without a complaint from man and groff, and names
# every option of the program's --help. Skipped where man is not installed.
if(SUMBEE_TESTS)
  add_test(NAME packaging.manpage
    COMMAND ${SUMBEE_PACKAGING_DIR}/check-manpage.sh ${SUMBEE_MAN_PAGE} $<TARGET_FILE:sumbee>)
  set_tests_properties(packaging.manpage PROPERTIES SKIP_RETURN_CODE 77)
  # The translated desktop entry and metainfo validate, and carry every
  # language of po/. Skipped where the validators are not installed.
  add_test(NAME packaging.translated
    COMMAND ${SUMBEE_PACKAGING_DIR}/check-translated.sh ${SUMBEE_DESKTOP_FILE} ${SUMBEE_METAINFO_FILE}
      ${SUMBEE_PO_DIR}/LINGUAS)
  set_tests_properties(packaging.translated PROPERTIES SKIP_RETURN_CODE 77)
endif()
