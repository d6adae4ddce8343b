// launch_clock PROGRAM [ARGS...]: prints "start-ns <CLOCK_MONOTONIC in ns>" and
// becomes PROGRAM, so that the time counts from the program's very start and
// the process (and so its peak memory) is the program's own.
#include <cstdio>
#include <ctime>

#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: launch_clock PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("start-ns %lld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    std::fflush(stdout);
    execvp(argv[1], argv + 1);
    std::perror("launch_clock");
    return 127;
}
