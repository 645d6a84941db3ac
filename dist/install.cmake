# What `cmake --install BUILD --prefix P` puts where: the game, the tool and orbelune-autoplay in
# P/bin, the data archive in P/share/orbelune (the installed programs find it from their own file,
# see app/folders.h), the desktop entries, their icons in every size of the hicolor theme, the
# AppStream file, the manual pages and the copyright file. The installed programs must keep bin
# and share side by side. dist/package.cmake packs the same files as a Debian package.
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

# The version as the game writes it: the project's minor number in two digits (1.3 is "1.03").
string(REGEX REPLACE "^([0-9])$" "0\\1" ORBELUNE_MINOR_DIGITS "${PROJECT_VERSION_MINOR}")
set(ORBELUNE_VERSION "${PROJECT_VERSION_MAJOR}.${ORBELUNE_MINOR_DIGITS}")

# The releases, newest first, from dist/changelog (Debian's format): the AppStream file lists
# each with its date. A release is a new entry there and a new project version.
set(ORBELUNE_RELEASES_XML "")
set(ORBELUNE_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog changelog_lines)
foreach(line ${changelog_lines})
  if(line MATCHES "^orbelune \\(([^)]+)\\)")
    set(release_version ${CMAKE_MATCH_1})
    if(NOT ORBELUNE_RELEASES_XML AND NOT release_version STREQUAL ORBELUNE_VERSION)
      message(WARNING "dist/changelog begins with ${release_version}, the project is ${ORBELUNE_VERSION}")
    endif()
  elseif(line MATCHES "^ -- .*, ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    list(FIND ORBELUNE_MONTHS ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
    string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
    string(APPEND ORBELUNE_RELEASES_XML "    <release version=\"${release_version}\" date=\"${year}-${month}-${day}\"/>\n")
  endif()
endforeach()

# The AppStream file's screenshots are made by tools/screenshots.sh (the target
# orbelune_screenshots writes them into build/screenshots) and looked up by software centres at
# this address, where the distributor puts them: the validator takes only web addresses. An
# empty address leaves the screenshots out.
set(ORBELUNE_SCREENSHOT_URL "https://orbelune.org/screenshots/${ORBELUNE_VERSION}" CACHE STRING
    "Web folder that holds the screenshots named in the AppStream file (empty: none)")
set(ORBELUNE_SCREENSHOTS
    "title|The title screen with the main menu"
    "setup|Setting up a new game: players, races, colours and the map"
    "map|A game under way: the star map with planets, fleets and the research panel"
    "battle|The battle window: two fleets fight in volleys")
set(ORBELUNE_SCREENSHOTS_XML "")
if(ORBELUNE_SCREENSHOT_URL)
  set(ORBELUNE_SCREENSHOTS_XML "  <screenshots>\n")
  set(shot_type " type=\"default\"")
  foreach(shot ${ORBELUNE_SCREENSHOTS})
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 shot_name)
    list(GET shot 1 shot_caption)
    string(APPEND ORBELUNE_SCREENSHOTS_XML
      "    <screenshot${shot_type}>\n"
      "      <caption>${shot_caption}</caption>\n"
      "      <image type=\"source\" width=\"1024\" height=\"768\">${ORBELUNE_SCREENSHOT_URL}/${shot_name}.png</image>\n"
      "    </screenshot>\n")
    set(shot_type "")
  endforeach()
  string(APPEND ORBELUNE_SCREENSHOTS_XML "  </screenshots>\n")
endif()
set(ORBELUNE_METAINFO ${CMAKE_BINARY_DIR}/org.orbelune.orbelune.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/dist/org.orbelune.orbelune.metainfo.xml.in ${ORBELUNE_METAINFO} @ONLY)

add_custom_target(orbelune_screenshots
  COMMAND ${CMAKE_SOURCE_DIR}/tools/screenshots.sh ${ORBELUNE_GAME_DIR} ${CMAKE_BINARY_DIR}/screenshots
  COMMENT "Taking the AppStream screenshots"
  VERBATIM)
add_dependencies(orbelune_screenshots orbelune orbelune-autoplay orbelune_data)

# Manual pages and the changelog, compressed as Debian keeps them (gzip -9n: no name or time
# inside, so the same text gives the same bytes).
set(ORBELUNE_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${ORBELUNE_DOC_DIR})
set(ORBELUNE_DOC_FILES "")
function(orbelune_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  set(ORBELUNE_DOC_FILES ${ORBELUNE_DOC_FILES} ${output} PARENT_SCOPE)
endfunction()
set(ORBELUNE_MAN_FILES "")
foreach(page orbelune.6 orbelune_config.6 orbelune-autoplay.6)
  orbelune_gzip(${CMAKE_SOURCE_DIR}/dist/man/${page} ${ORBELUNE_DOC_DIR}/${page}.gz)
  list(APPEND ORBELUNE_MAN_FILES ${ORBELUNE_DOC_DIR}/${page}.gz)
endforeach()
orbelune_gzip(${CMAKE_SOURCE_DIR}/dist/changelog ${ORBELUNE_DOC_DIR}/changelog.gz)
add_custom_target(orbelune_docs ALL DEPENDS ${ORBELUNE_DOC_FILES})

install(TARGETS orbelune orbelune-autoplay RUNTIME DESTINATION bin)
install(FILES ${ORBELUNE_GAME_DIR}/orbelune.pak DESTINATION share/orbelune)
install(FILES ${CMAKE_SOURCE_DIR}/dist/orbelune.desktop DESTINATION share/applications)
install(FILES ${ORBELUNE_METAINFO} DESTINATION share/metainfo)
install(DIRECTORY ${ORBELUNE_ICON_DIR}/hicolor DESTINATION share/icons)
install(FILES ${ORBELUNE_MAN_FILES} DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${ORBELUNE_DOC_DIR}/changelog.gz DESTINATION share/doc/orbelune)
