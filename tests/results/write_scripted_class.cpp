// Writes the records of a class of scripted pupils into a folder, for the
// tests that run the program on them, and prints each pupil's figures as the
// games' own counters give them: login, games, tasks, successes, then per
// kind the tasks and the right first tries, tab-separated. With --hand-ins,
// writes instead the hand-ins of three pupils for one assignment of three
// tasks, and prints their logins.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>

#include "tests/results/hand_in_fixture.h"
#include "tests/results/recorded_pupils.h"

namespace {

int WriteHandIns(const QDir& folder) {
    using drill::Mistake;
    const record::AssignmentRef assignment{"7b-1", "Prozente für die 7b"};
    const std::vector<std::pair<std::string, std::vector<results::test::HandInCheck>>> pupils{
        {"anna",
         {{1},
          {2, "24 kg", drill::Mistake::GivenValue},
          {2, "", drill::Mistake::Right, false},
          {3}}},
        {"ben",
         {{1, "3000 kg", drill::Mistake::FactorHundred},
          {1, "", drill::Mistake::Right, false},
          {2}}},
        {"cem", {{1}, {2, "24 kg", drill::Mistake::GivenValue}, {3}}}};
    for (const auto& [login, checks] : pupils) {
        const std::string problem = results::test::WriteHandIn(
            folder.filePath(QString::fromStdString(login) + QStringLiteral(".sqlite")), login,
            assignment, 1'800'000'000, checks);
        if (!problem.empty()) {
            std::fprintf(stderr, "write_scripted_class: %s\n", problem.c_str());
            return 1;
        }
        std::printf("%s\n", login.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const bool handIns = argc == 3 && std::strcmp(argv[2], "--hand-ins") == 0;
    if (argc != 2 && !handIns) {
        std::fputs("usage: write_scripted_class FOLDER [--hand-ins]\n", stderr);
        return 2;
    }
    using namespace results::test;
    if (handIns) return WriteHandIns(QString::fromLocal8Bit(argv[1]));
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
        const reading::PupilFigures& figures = recorded.Expected;
        std::printf("%s\t%lld\t%lld\t%lld", figures.Login.c_str(), (long long)figures.Games,
                    (long long)figures.Tasks, (long long)figures.Successes);
        for (const reading::KindTally& tally : figures.ByKind)
            std::printf("\t%lld\t%lld", (long long)tally.Tasks, (long long)tally.RightFirstTime);
        for (const drill::Mistake mistake : drill::WrongAnswerKinds)
            std::printf("\t%lld", (long long)reading::CountOf(figures.Mistakes, mistake));
        std::printf("\n");
    }
    return 0;
}
