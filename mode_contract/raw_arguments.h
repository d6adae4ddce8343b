#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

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

// Our options whose names Qt's X11 platform takes for its own wherever they
// stand, with the word after them: "--title X" would name Qt's window and never
// reach our parser. Qt leaves the joined form "--title=X" alone.
inline constexpr std::initializer_list<const char*> NamesQtWouldTake = {"title"};

// The program's arguments with each of NamesQtWouldTake joined to its value,
// so that they mean the same with a display and without; what Qt and the
// modes are given, and kept for as long as they run.
class GuardedArguments {
public:
    GuardedArguments(int argc, char* argv[]) {
        bool ours = true;  // before "--"
        for (int i = 0; i < argc; ++i) {
            std::string word = argv[i];
            if (i > 0 && ours && i + 1 < argc && TakenByQt(word)) {
                const std::size_t dashes = word.rfind('-') + 1;
                word = "--" + word.substr(dashes) + "=" + argv[++i];
            } else if (word == "--") {
                ours = false;
            }
            words_.push_back(std::move(word));
        }
        for (std::string& word : words_) pointers_.push_back(word.data());
        pointers_.push_back(nullptr);
        count_ = static_cast<int>(words_.size());
    }
    GuardedArguments(const GuardedArguments&) = delete;
    GuardedArguments& operator=(const GuardedArguments&) = delete;

    // Qt's application keeps both and may take its own options out of them.
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

private:
    // "-title" or "--title" alone; "--title=X" is joined already.
    static bool TakenByQt(const std::string& word) {
        if (word.size() < 2 || word[0] != '-') return false;
        const std::string name = word.substr(word[1] == '-' ? 2 : 1);
        for (const char* taken : NamesQtWouldTake)
            if (name == taken) return true;
        return false;
    }

    std::vector<std::string> words_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

}  // namespace mode_contract
