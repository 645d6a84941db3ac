# The data generator and the build steps that run it: a normal build writes the data tree into
# ${CMAKE_BINARY_DIR}/data (only when the generator or its sources changed) and packs it into
# the game folder's archive.
find_package(JPEG REQUIRED)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)

# Shared code in tools/datagen, the pictures and fonts in art/, the effects and music in sound/.
file(GLOB DATAGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/datagen/*.cpp
     ${CMAKE_SOURCE_DIR}/tools/datagen/art/*.cpp ${CMAKE_SOURCE_DIR}/tools/datagen/sound/*.cpp)
list(FILTER DATAGEN_SOURCES EXCLUDE REGEX "_main\\.cpp$")

# The generator compiles the code page table itself instead of linking orbelune_core, so that
# changes elsewhere in the game do not make it (and the data) rebuild.
add_library(orbelune_datagen_lib STATIC ${DATAGEN_SOURCES} ${CMAKE_SOURCE_DIR}/data/codepage.cpp)
target_include_directories(orbelune_datagen_lib PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(orbelune_datagen_lib PRIVATE ${ORBELUNE_FLAGS})
target_link_libraries(orbelune_datagen_lib PUBLIC PNG::PNG JPEG::JPEG PkgConfig::FREETYPE PkgConfig::VORBISENC
                      PkgConfig::VORBIS Threads::Threads)

add_executable(orbelune-datagen ${CMAKE_SOURCE_DIR}/tools/datagen/datagen_main.cpp)
target_compile_options(orbelune-datagen PRIVATE ${ORBELUNE_FLAGS})
target_compile_definitions(orbelune-datagen PRIVATE ORBELUNE_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
target_link_libraries(orbelune-datagen PRIVATE orbelune_datagen_lib)
set_target_properties(orbelune-datagen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBELUNE_GAME_DIR})

set(ORBELUNE_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(ORBELUNE_DATA_STAMP ${CMAKE_BINARY_DIR}/data.stamp)
file(GLOB_RECURSE ORBELUNE_ASSET_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)

add_custom_command(
  OUTPUT ${ORBELUNE_DATA_STAMP}
  COMMAND orbelune-datagen --assets ${CMAKE_SOURCE_DIR}/assets ${ORBELUNE_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORBELUNE_DATA_STAMP}
  DEPENDS orbelune-datagen ${ORBELUNE_ASSET_SOURCES}
  COMMENT "Generating the game data"
  VERBATIM)
add_custom_command(
  OUTPUT ${ORBELUNE_GAME_DIR}/orbelune.pak
  COMMAND orbelune-pak build ${ORBELUNE_DATA_DIR} ${ORBELUNE_GAME_DIR}/orbelune.pak
  DEPENDS ${ORBELUNE_DATA_STAMP} orbelune-pak
  COMMENT "Packing the game data into orbelune.pak"
  VERBATIM)
add_custom_target(orbelune_data ALL DEPENDS ${ORBELUNE_GAME_DIR}/orbelune.pak)

# The data tests use the generator's code (image and sound decoding, text conversion) and read
# the archive the build made; the sound and decoder tests encode their own small Ogg Vorbis files
# with the generator's encoder, and one benchmark times the generator. They are set up once the
# tests and benchmark folders have defined their programs.
function(orbelune_datagen_test_setup)
  foreach(sound_tests orbelune_tests_audio orbelune_tests_platform)
    if(TARGET ${sound_tests})
      target_link_libraries(${sound_tests} PRIVATE orbelune_datagen_lib)
    endif()
  endforeach()
  if(TARGET bench_datagen_audio)
    target_link_libraries(bench_datagen_audio PRIVATE orbelune_datagen_lib)
  endif()
  if(TARGET orbelune_tests_datagen)
    target_link_libraries(orbelune_tests_datagen PRIVATE orbelune_datagen_lib)
    target_compile_definitions(orbelune_tests_datagen PRIVATE
      ORBELUNE_PAK_FILE="${ORBELUNE_GAME_DIR}/orbelune.pak")
    add_dependencies(orbelune_tests_datagen orbelune_data)
  endif()
endfunction()
if(ORBELUNE_TESTS)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orbelune_datagen_test_setup)
endif()
