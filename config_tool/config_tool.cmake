# The configuration and launcher tool orbelune_config: its rules (config_tool/, no window
# toolkit, tested without a display) and its GTK 3 windows (platform/gtk/, kept out of the
# game's library).
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)

file(GLOB CONFIG_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config_tool/*.cpp)
list(FILTER CONFIG_TOOL_SOURCES EXCLUDE REGEX "_main\\.cpp$")
add_library(orbelune_config_core STATIC ${CONFIG_TOOL_SOURCES})
target_compile_options(orbelune_config_core PRIVATE ${ORBELUNE_FLAGS})
target_link_libraries(orbelune_config_core PUBLIC orbelune_core)

file(GLOB CONFIG_GTK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/gtk/*.cpp)
add_library(orbelune_config_gtk STATIC ${CONFIG_GTK_SOURCES})
target_compile_options(orbelune_config_gtk PRIVATE ${ORBELUNE_FLAGS})
target_link_libraries(orbelune_config_gtk PUBLIC orbelune_config_core PkgConfig::GTK3)

add_executable(orbelune_config ${CMAKE_SOURCE_DIR}/config_tool/config_main.cpp)
target_compile_options(orbelune_config PRIVATE ${ORBELUNE_FLAGS})
target_link_libraries(orbelune_config PRIVATE orbelune_config_gtk)
set_target_properties(orbelune_config PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORBELUNE_GAME_DIR})

install(TARGETS orbelune_config RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/config_tool/orbelune-config.desktop DESTINATION share/applications)

# The tool's tests link its rules; they are set up once the tests folder has defined its programs.
function(orbelune_config_test_setup)
  if(TARGET orbelune_tests_config_tool)
    target_link_libraries(orbelune_tests_config_tool PRIVATE orbelune_config_core)
  endif()
endfunction()
if(ORBELUNE_TESTS)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orbelune_config_test_setup)
endif()
