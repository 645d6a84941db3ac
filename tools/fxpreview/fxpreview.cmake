# The effects preview: the game's particle code and drawing, with the data generator's PNG
# writer for its sheets. A tool for tuning by eye; not part of the game folder's programs.
add_executable(orbelune-fxpreview ${CMAKE_SOURCE_DIR}/tools/fxpreview/fxpreview_main.cpp)
target_compile_options(orbelune-fxpreview PRIVATE ${ORBELUNE_FLAGS})
target_link_libraries(orbelune-fxpreview PRIVATE orbelune_core orbelune_datagen_lib)
