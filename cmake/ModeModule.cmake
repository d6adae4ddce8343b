# talmiron_add_module(TARGET OUTPUT_NAME NAME SOURCES source... LIBRARIES library...)
# A part of the program that it loads by name only when asked for: built
# beside the game in the build tree as NAME.so, installed into the modules'
# folder. Each carries this build's stamp (product/module_stamp.h), without
# which the program refuses it.
function(talmiron_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "OUTPUT_NAME" "SOURCES;LIBRARIES")
    add_library(${target} MODULE ${module_SOURCES})
    target_link_libraries(${target} PRIVATE product_module_stamp ${module_LIBRARIES})
    # An entry point defined with another signature than its declaration in
    # the contract would be a C++ overload of its own, exported under no name
    # the program looks for: with this it fails to compile instead.
    target_compile_options(${target} PRIVATE -Werror=missing-declarations)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${module_OUTPUT_NAME} PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${TALMIRON_GAME_DIR})
    install(TARGETS ${target} LIBRARY DESTINATION ${TALMIRON_MODULE_DIR})
endfunction()

# talmiron_add_mode_module(NAME SOURCES source... LIBRARIES library...)
# A mode of the program in a module of its own (mode_contract/entry.h), built
# whenever the game is, since the game loads it by name.
function(talmiron_add_mode_module name)
    cmake_parse_arguments(PARSE_ARGV 1 mode "" "" "SOURCES;LIBRARIES")
    talmiron_add_module(${name}_mode OUTPUT_NAME ${name}
                        SOURCES ${mode_SOURCES} LIBRARIES mode_contract ${mode_LIBRARIES})
    add_dependencies(${PROJECT_NAME} ${name}_mode)
endfunction()
