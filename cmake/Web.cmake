# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The web version's link: the program as sumbee.js and sumbee.wasm, with the
# font files it opens in sumbee.data, at the paths where the desktop's font
# packages install them.

# The font files the program asks for: the catalog's families in the styles
# the program uses.
set(SUMBEE_WEB_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

set(web_host_dir ${CMAKE_SOURCE_DIR}/platform/host/web)
set(web_link_options
  -sASYNCIFY=1
  # Nested modal loops wait deep down the stack.
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sEXIT_RUNTIME=0
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -lhtml5
  "SHELL:--pre-js ${web_host_dir}/pre.js")
foreach(font ${SUMBEE_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-liberation2 and fonts-dejavu-core")
  endif()
  list(APPEND web_link_options "SHELL:--preload-file ${font}@${font}")
endforeach()
# SQLite never waits for the page: its functions are left out of Asyncify's
# rewriting, which would double their size (the list comes with the library).
find_file(SUMBEE_SQLITE_FUNCTIONS sqlite3-functions.json PATH_SUFFIXES share/sumbee)
if(SUMBEE_SQLITE_FUNCTIONS)
  list(APPEND web_link_options "-sASYNCIFY_REMOVE=@${SUMBEE_SQLITE_FUNCTIONS}")
endif()
target_link_options(sumbee PRIVATE ${web_link_options})
set_target_properties(sumbee PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${web_host_dir}/pre.js;${SUMBEE_WEB_FONTS}")

# The site: the page's files, the program and the licences.
set(SUMBEE_WEB_SITE ${CMAKE_BINARY_DIR}/site)
add_custom_command(TARGET sumbee POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SUMBEE_WEB_SITE}/licences
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    $<TARGET_FILE_DIR:sumbee>/sumbee.js $<TARGET_FILE_DIR:sumbee>/sumbee.wasm
    $<TARGET_FILE_DIR:sumbee>/sumbee.data ${SUMBEE_WEB_SITE}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/po-tables.py --page
    ${SUMBEE_WEB_SITE}/page-texts.js ${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_SOURCE_DIR}/web/grown-ups.js
    ${TRANSLATION_CATALOGUES}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/COPYING
    ${SUMBEE_WEB_SITE}/licences/COPYING
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fonts-liberation2/copyright
    ${SUMBEE_WEB_SITE}/licences/fonts-liberation2.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fonts-dejavu-core/copyright
    ${SUMBEE_WEB_SITE}/licences/fonts-dejavu-core.txt
  VERBATIM)
