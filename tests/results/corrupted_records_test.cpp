// Many copies of a real record and hand-in, each damaged at random: flipped bytes, cut
// short, pages overwritten, zeroed or copied over others. The reader must give
// figures or a reason for each, never crash, hang (the test's time limit) or
// write; under the sanitizers it must not touch memory it does not own.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>

#include <QFile>
#include <QTemporaryDir>

#include "reading/record_reader.h"
#include "tests/results/folder_snapshot.h"
#include "tests/results/record_fixture.h"
#include "tests/results/recorded_pupils.h"

namespace results::test {
namespace {

constexpr int Copies = 300;
constexpr qsizetype PageSize = 4096;

QByteArray Damaged(QByteArray bytes, std::mt19937& random) {
    const auto at = [&](qsizetype size) {
        return static_cast<qsizetype>(random() %
                                      static_cast<uint32_t>(std::max<qsizetype>(size, 1)));
    };
    const qsizetype pages = std::max<qsizetype>(bytes.size() / PageSize, 1);
    switch (random() % 5) {
        case 0:
            for (int flips = 1 + static_cast<int>(random() % 20); flips > 0; --flips)
                bytes[at(bytes.size())] = static_cast<char>(random());
            break;
        case 1: bytes.truncate(at(bytes.size())); break;
        case 2: {
            const qsizetype page = at(pages) * PageSize;
            for (qsizetype i = page; i < std::min(page + PageSize, bytes.size()); ++i)
                bytes[i] = static_cast<char>(random());
            break;
        }
        case 3: {
            const qsizetype page = at(pages) * PageSize;
            for (qsizetype i = page; i < std::min(page + PageSize, bytes.size()); ++i) bytes[i] = 0;
            break;
        }
        default: {
            const qsizetype from = at(pages) * PageSize;
            const qsizetype to = at(pages) * PageSize;
            const QByteArray page = bytes.mid(from, PageSize);
            for (qsizetype i = 0; i < page.size() && to + i < bytes.size(); ++i)
                bytes[to + i] = page[i];
        }
    }
    return bytes;
}

TEST(CorruptedRecords, giveFiguresOrAReasonAndChangeNothing) {
    QTemporaryDir folder;
    const QString good = folder.filePath("gut.sqlite");
    ASSERT_EQ(PlayAndRecord({"gut", 4, 60, 51}, good, false).Problem, "");
    // Every other copy is of the same answers handed in for an assignment,
    // so that its tasks are read too.
    const QString handIn = folder.filePath("abgabe.sqlite");
    ASSERT_TRUE(QFile::copy(good, handIn));
    ASSERT_EQ(
        RunSql(handIn, {"UPDATE game SET assignment_id = '7b-1', assignment_title = 'Prozente'",
                        "UPDATE answer SET task_number = 1 + id % 60"}),
        "");
    std::array<QByteArray, 2> originals;
    for (const auto& [index, path] : {std::pair{0, good}, std::pair{1, handIn}}) {
        QFile original(path);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        originals[index] = original.readAll();
        ASSERT_GT(originals[index].size(), 4 * PageSize)
            << "too small a record to damage page by page";
    }
    const reading::RecordSummary handedIn = reading::SummariseRecord(handIn);
    ASSERT_TRUE(handedIn.Figures && !handedIn.Figures->Work.empty());

    std::mt19937 random(20261216);
    int leftOut = 0;
    for (int copy = 0; copy < Copies; ++copy) {
        const QString path = folder.filePath(QStringLiteral("kopie-%1.sqlite").arg(copy));
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(Damaged(originals[copy % 2], random));
        damaged.close();

        const FolderSnapshot before = SnapshotOf(folder.path());
        const reading::RecordSummary summary = reading::SummariseRecord(path);
        const auto detail = reading::ReadPupilDetail(path);
        ASSERT_EQ(SnapshotOf(folder.path()), before) << "copy " << copy;
        EXPECT_TRUE(summary.Figures || !summary.Problem.isEmpty()) << "copy " << copy;
        if (const auto* problem = std::get_if<QString>(&detail)) {
            EXPECT_FALSE(problem->isEmpty()) << "copy " << copy;
        }
        if (!summary.Figures) ++leftOut;
        QFile::remove(path);
    }
    // Damage that never shows would test nothing.
    EXPECT_GT(leftOut, Copies / 4);
}

}  // namespace
}  // namespace results::test
