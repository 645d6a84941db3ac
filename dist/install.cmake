# What `cmake --install BUILD --prefix P` puts where: the game and the tool in P/bin, the data
# archive in P/share/orbelune (the installed game finds it from its own file, see app/folders.h),
# the desktop entries, their icons in every size of the hicolor theme and the AppStream file.
# The installed programs must keep bin and share side by side.
set(ORBELUNE_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ORBELUNE_ICON_STAMP ${CMAKE_BINARY_DIR}/icons.stamp)
add_custom_command(
  OUTPUT ${ORBELUNE_ICON_STAMP}
  COMMAND orbelune-datagen --icons ${ORBELUNE_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORBELUNE_ICON_STAMP}
  DEPENDS orbelune-datagen
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(orbelune_icons ALL DEPENDS ${ORBELUNE_ICON_STAMP})

install(TARGETS orbelune RUNTIME DESTINATION bin)
install(FILES ${ORBELUNE_GAME_DIR}/orbelune.pak DESTINATION share/orbelune)
install(FILES ${CMAKE_SOURCE_DIR}/dist/orbelune.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/org.orbelune.orbelune.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${ORBELUNE_ICON_DIR}/hicolor DESTINATION share/icons)
