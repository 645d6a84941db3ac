# The Debian package: `cpack -G DEB` in the build folder packs what the install rules
# (dist/install.cmake) put into /usr as orbelune_VERSION_amd64.deb. Its dependencies are the
# shared libraries the programs link, found by dpkg-shlibdeps; the programs are stripped.
# The version is the project's, written as the game writes it ("1.03" for 1.3).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbelune)
set(CPACK_PACKAGE_VERSION ${ORBELUNE_VERSION})
set(CPACK_PACKAGE_VENDOR "The Orbelune developers")
set(CPACK_PACKAGE_CONTACT "The Orbelune developers <developers@orbelune.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space strategy game for 2 to 8 players")
set(CPACK_PACKAGE_DESCRIPTION
    "Orbelune is a turn-based strategy game set among the planets of a generated\n"
    "star map of hexagonal cells. Two to eight players, humans taking turns at one\n"
    "machine or computer players, colonise planets, raise buildings and space\n"
    "stations, research traits in five fields and send fleets of fighters, bombers\n"
    "and colonisers into battle.\n"
    "\n"
    "The package holds the game, its configuration tool orbelune_config and\n"
    "orbelune-autoplay, which plays games between computer players without a\n"
    "screen.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What lintian is told to leave alone, each with its reason (the README lists them too).
install(FILES ${CMAKE_SOURCE_DIR}/dist/lintian-overrides DESTINATION share/lintian/overrides RENAME orbelune)
include(CPack)
