// Writes the records of a class of scripted pupils into a folder, for the
// tests that run the program on them, and prints each pupil's figures as the
// games' own counters give them: login, games, tasks, successes, then per
// kind the tasks and the right first tries, tab-separated.
#include <cstdio>

#include <QCoreApplication>
#include <QDir>

#include "tests/results/recorded_pupils.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: write_scripted_class FOLDER\n", stderr);
        return 2;
    }
    using namespace results::test;
    const std::vector<ScriptedPupil> pupils{
        {"anna", 4, 30, 21},   {"ben", 3, 40, 22},           {"cem", 6, 25, 23},
        {"dilara", 2, 60, 24}, {"jörg;\"=1+1\"", 1, 12, 25}, {"emil", 2, 300, 26},
    };
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const ScriptedPupil& pupil : pupils) {
        const RecordedPupil recorded = PlayAndRecord(
            pupil, folder.filePath(QStringLiteral("schueler-%1.sqlite").arg(pupil.Seed)), false);
        if (!recorded.Problem.empty()) {
            std::fprintf(stderr, "write_scripted_class: %s\n", recorded.Problem.c_str());
            return 1;
        }
        const results::PupilFigures& figures = recorded.Expected;
        std::printf("%s\t%lld\t%lld\t%lld", figures.Login.c_str(), (long long)figures.Games,
                    (long long)figures.Tasks, (long long)figures.Successes);
        for (const results::KindTally& tally : figures.ByKind)
            std::printf("\t%lld\t%lld", (long long)tally.Tasks, (long long)tally.RightFirstTime);
        for (const drill::Mistake mistake : drill::WrongAnswerKinds)
            std::printf("\t%lld", (long long)results::CountOf(figures.Mistakes, mistake));
        std::printf("\n");
    }
    return 0;
}
