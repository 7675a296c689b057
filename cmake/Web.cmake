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

# Every byte of the program is downloaded before the first frame: the
# program's code is compiled for size, and the link's optimiser (wasm-opt)
# works for size too.
foreach(folder ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY" OR kind STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE -Oz)
    endif()
  endforeach()
endforeach()

# Asyncify instruments every function that may be on the stack when the
# program waits, and assumes that of any function that calls through a
# pointer. The libraries below call through pointers (font drivers, stream
# callbacks, output functions) but never into code that waits: they are left
# as they are, which saves their instrumentation's size and time.
# Each name or pattern must match a function of the link (see below).
set(web_asyncify_remove
  # FreeType, with its TrueType driver, interpreter and rasteriser
  "FT_*" "ft_*" "tt_*" "TT_*" "Ins_*" "Direct_Move*" "Move_*" "Round_*" "Compute_*" "Project*" "Dual_Project"
  "Current_Ppem*" "Read_CVT*" "Write_CVT*" "gray_*" "sfnt_*"
  # HarfBuzz
  "hb_*" "_hb_*" "OT::*" "AAT::*"
  # SDL's surfaces and strings, and SDL_ttf
  "SDL_*" "TTF_*"
  # libpng and zlib's compressor
  "png_*" "deflate*" "adler32*" "crc32*" "zcalloc" "_tr_*"
  # the C library's formatted output
  "*printf*" "printf_core" "fmt_*" "pop_arg" "__stdio_*" "__fwritex" "fwrite")
# SQLite never waits for the page either: its functions (the list comes with
# the library, as JSON) join the list, which would otherwise double its size.
find_file(SUMBEE_SQLITE_FUNCTIONS sqlite3-functions.json PATH_SUFFIXES share/sumbee)
string(REPLACE ";" "\n" web_asyncify_remove_lines "${web_asyncify_remove}")
file(WRITE ${CMAKE_BINARY_DIR}/asyncify-patterns.txt "${web_asyncify_remove_lines}\n")
set(web_link_options
  -Oz
  -sASYNCIFY=1
  -sASYNCIFY_REMOVE=@${CMAKE_BINARY_DIR}/asyncify-remove.txt
  # Nested modal loops wait deep down the stack.
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  # The program's memory, fonts and history included, is a few MiB: the
  # browser starts it with 16 and grows it when need be.
  -sINITIAL_MEMORY=16777216
  -sEXIT_RUNTIME=0
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lhtml5
  "SHELL:--pre-js ${web_host_dir}/stored-folders.js"
  "SHELL:--pre-js ${web_host_dir}/pre.js")
# The site carries the fonts cut down to the characters the program can show
# (scripts/subset-fonts.py); the program finds them at the packaged paths.
# They are cut again when a source or translation changes, since a new
# string may bring a new character.
file(GLOB_RECURSE font_character_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/res/*.cpp ${CMAKE_SOURCE_DIR}/res/*.h
  ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/ui/*.h
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h
  ${CMAKE_SOURCE_DIR}/frame/*.cpp ${CMAKE_SOURCE_DIR}/frame/*.h
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
  ${CMAKE_SOURCE_DIR}/platform/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.h
  ${CMAKE_SOURCE_DIR}/po/*.po)
set(web_font_dir ${CMAKE_BINARY_DIR}/fonts)
set(web_subset_fonts)
foreach(font ${SUMBEE_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-liberation2 and fonts-dejavu-core")
  endif()
  get_filename_component(font_name ${font} NAME)
  list(APPEND web_subset_fonts ${web_font_dir}/${font_name})
  list(APPEND web_link_options "SHELL:--preload-file ${web_font_dir}/${font_name}@${font}")
endforeach()
add_custom_command(OUTPUT ${web_subset_fonts}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py --sources ${CMAKE_SOURCE_DIR}
    --output ${web_font_dir} ${SUMBEE_WEB_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py ${SUMBEE_WEB_FONTS} ${font_character_sources}
  COMMENT "Cutting the fonts down to the program's characters"
  VERBATIM)
add_custom_target(sumbee_web_fonts DEPENDS ${web_subset_fonts})
add_dependencies(sumbee sumbee_web_fonts)
# The history's database engine is not needed for the first frame: the link
# names every function (a symbol map) and keeps the loader for a second code
# file, and scripts/split-wasm.py moves SQLite's functions into
# sumbee-history.wasm, which the page fetches after the first frame. With
# them go the functions that only the history's report and export reach, and
# the PNG writer and its compressor, which only a scripted run's screenshots
# use (the page puts the second file in place before a scripted run starts).
# The functions are named in app/WebSplit.cpp, which every build compiles.
set(web_split_names ${CMAKE_SOURCE_DIR}/app/WebSplit.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_split_names})
foreach(kind FUNCTION INTERNAL CALLER CLASS)
  file(STRINGS ${web_split_names} lines REGEX "^SUMBEE_LATE_${kind}\\(")
  set(web_late_${kind})
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\\(([A-Za-z0-9_:]+)\\)" name "${line}")
    list(APPEND web_late_${kind} ${CMAKE_MATCH_1})
  endforeach()
  if(NOT web_late_${kind} AND kind MATCHES "FUNCTION|CLASS")
    message(FATAL_ERROR "${web_split_names} names no SUMBEE_LATE_${kind}")
  endif()
endforeach()
if(SUMBEE_SQLITE_FUNCTIONS)
  find_program(WASM_SPLIT wasm-split REQUIRED)
  find_program(WASM_OPT wasm-opt REQUIRED)
  # (emcc calls the setting experimental; the browser tests check the result)
  list(APPEND web_link_options -sSPLIT_MODULE=1 -Wno-experimental --emit-symbol-map)
endif()
target_link_options(sumbee PRIVATE ${web_link_options})
set_target_properties(sumbee PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${web_host_dir}/stored-folders.js;${web_host_dir}/pre.js;${web_subset_fonts};${CMAKE_BINARY_DIR}/asyncify-remove.txt")

# The remove list holds only functions the link has: a name it lacks would
# only be warned about, one by one. They are taken from a link of the same
# program without Asyncify, optimised as the real link is before Asyncify
# runs (the linker drops what nothing calls, the optimiser inlines), and a
# name or pattern of the list above that matches none of them fails the build.
add_executable(sumbee_link_names ${HOST_SOURCES})
target_compile_options(sumbee_link_names PRIVATE -Oz)
target_link_libraries(sumbee_link_names PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,sumbee_trainer>")
target_link_options(sumbee_link_names PRIVATE -Oz -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16777216
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lhtml5 --emit-symbol-map
  "SHELL:--pre-js ${web_host_dir}/stored-folders.js" "SHELL:--pre-js ${web_host_dir}/pre.js")
set_target_properties(sumbee_link_names PROPERTIES SUFFIX ".js")
set(web_asyncify_library)
if(SUMBEE_SQLITE_FUNCTIONS)
  set(web_asyncify_library --library ${SUMBEE_SQLITE_FUNCTIONS})
endif()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/asyncify-remove.txt
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/asyncify-remove.py
    --symbols $<TARGET_FILE_DIR:sumbee_link_names>/sumbee_link_names.js.symbols
    --patterns ${CMAKE_BINARY_DIR}/asyncify-patterns.txt ${web_asyncify_library}
    --output ${CMAKE_BINARY_DIR}/asyncify-remove.txt
  DEPENDS sumbee_link_names ${CMAKE_SOURCE_DIR}/scripts/asyncify-remove.py ${CMAKE_BINARY_DIR}/asyncify-patterns.txt
    ${SUMBEE_SQLITE_FUNCTIONS}
  COMMENT "Listing the functions Asyncify leaves alone"
  VERBATIM)
add_custom_target(sumbee_asyncify_remove DEPENDS ${CMAKE_BINARY_DIR}/asyncify-remove.txt)
add_dependencies(sumbee sumbee_asyncify_remove)

# The site: the page's files, the program and the licences.
set(SUMBEE_WEB_SITE ${CMAKE_BINARY_DIR}/site)
if(SUMBEE_SQLITE_FUNCTIONS)
  add_custom_command(TARGET sumbee POST_BUILD
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/split-wasm.py
      --wasm-split ${WASM_SPLIT} --wasm-opt ${WASM_OPT} --wasm $<TARGET_FILE_DIR:sumbee>/sumbee.wasm.orig
      --symbols $<TARGET_FILE_DIR:sumbee>/sumbee.js.symbols --functions ${SUMBEE_SQLITE_FUNCTIONS}
      --primary $<TARGET_FILE_DIR:sumbee>/sumbee.wasm --deferred $<TARGET_FILE_DIR:sumbee>/sumbee-history.wasm
      --late ${web_late_FUNCTION} ${web_late_INTERNAL} --late-caller ${web_late_CALLER} --late-class ${web_late_CLASS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUMBEE_WEB_SITE}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE_DIR:sumbee>/sumbee-history.wasm ${SUMBEE_WEB_SITE}
    VERBATIM)
endif()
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
