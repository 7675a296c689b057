# SPDX-FileCopyrightText: 2026 The Sumbee developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Embeds the binary resources of res/ (bitmaps, sounds, icons) into the
# executable through a generated source file. Editing a resource re-runs the
# generation.
file(GLOB EMBEDDED_RESOURCE_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/res/bitmaps/*.bmp
  ${CMAKE_SOURCE_DIR}/res/sounds/*.wav
  ${CMAKE_SOURCE_DIR}/res/icons/*.ico)
set(EMBEDDED_RESOURCES_CPP ${CMAKE_BINARY_DIR}/generated/EmbeddedResources.cpp)
add_custom_command(
  OUTPUT ${EMBEDDED_RESOURCES_CPP}
  COMMAND ${CMAKE_COMMAND} -DRES_DIR=${CMAKE_SOURCE_DIR}/res -DOUT=${EMBEDDED_RESOURCES_CPP}
          -P ${CMAKE_SOURCE_DIR}/cmake/GenerateResources.cmake
  DEPENDS ${EMBEDDED_RESOURCE_FILES} ${CMAKE_SOURCE_DIR}/cmake/GenerateResources.cmake
  COMMENT "Embedding pictures, sounds and icons")
