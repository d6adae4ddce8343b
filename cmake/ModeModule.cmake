# talmiron_add_mode_module(NAME SOURCE... LIBRARIES library...)
# A mode of the program in a module of its own (window/mode_module.h): built
# beside the game in the build tree as NAME.so, installed into the modules'
# folder, and built whenever the game is, since the game loads it by name.
function(talmiron_add_mode_module name)
    cmake_parse_arguments(PARSE_ARGV 1 mode "" "" "SOURCES;LIBRARIES")
    set(target ${name}_mode)
    add_library(${target} MODULE ${mode_SOURCES})
    target_link_libraries(${target} PRIVATE ${mode_LIBRARIES})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name} PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${TALMIRON_GAME_DIR})
    install(TARGETS ${target} LIBRARY DESTINATION ${TALMIRON_MODULE_DIR})
    add_dependencies(${PROJECT_NAME} ${target})
endfunction()
