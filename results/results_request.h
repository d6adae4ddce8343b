#pragma once

#include <cstring>
#include <initializer_list>

// Whether the command line asks for the evaluation rather than the game. The
// program asks this before it loads the evaluation's module, so it is here,
// with nothing but the standard library.
namespace results {

// Whether one of `options` is among the arguments, alone or as "--option=...".
inline bool NamesOption(int argc, char* argv[], std::initializer_list<const char*> options) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : options) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 &&
                (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    return false;
}

// --results, --csv or --pdf; help and version are the game's to answer, with
// or without them.
inline bool AsksForResults(int argc, char* argv[]) {
    return NamesOption(argc, argv, {"--results", "--csv", "--pdf"}) &&
           !NamesOption(argc, argv, {"-h", "--help", "-help", "-v", "--version", "-version"});
}

}  // namespace results
