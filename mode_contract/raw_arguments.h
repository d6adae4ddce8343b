#pragma once

#include <cstring>
#include <initializer_list>

// The program's raw arguments, read before any application exists: which
// mode to load, and whether Qt is told its platform. Standard library only,
// so that the program and the modes' modules can share it.
namespace mode_contract {

// One of `names` is among the options before any "--": with one dash or two
// (as Qt and the program's parser take them), alone or as "--name=value".
inline bool NamesOption(int argc, char* argv[], std::initializer_list<const char*> names) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const char* option = argv[i];
        if (*option++ != '-') continue;
        if (*option == '-') ++option;
        for (const char* name : names) {
            const std::size_t length = std::strlen(name);
            if (std::strncmp(option, name, length) == 0 &&
                (option[length] == '\0' || option[length] == '='))
                return true;
        }
    }
    return false;
}

// The command line asks for the mode one of `options` opens ("worksheet" for
// --worksheet), and for neither help nor version, which the program's own
// help answers.
inline bool AsksForMode(int argc, char* argv[], std::initializer_list<const char*> options) {
    return NamesOption(argc, argv, options) &&
           !NamesOption(argc, argv, {"h", "help", "v", "version"});
}

}  // namespace mode_contract
