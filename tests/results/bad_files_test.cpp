// Files a teacher may find among the records: the overview shows the good
// record beside each of them and says what is wrong with the other.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "reading/class_reading.h"
#include "reading/record_file.h"
#include "tests/results/folder_snapshot.h"
#include "tests/results/record_fixture.h"
#include "tests/results/recorded_pupils.h"

namespace results::test {
namespace {

QByteArray ContentOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A copy of a real record, spoiled by SQL statements.
void Spoil(const QString& path, const QString& good, const QStringList& statements) {
    ASSERT_TRUE(QFile::copy(good, path));
    ASSERT_EQ("", RunSql(path, statements));
}

struct BadFile {
    const char* Name;
    // Makes the bad file at `path`; `good` is a sound record to spoil.
    std::function<void(const QString& path, const QString& good)> Make;
    const char* Reason;   // a part of the note
    bool LeftOut = true;  // or shown with a doubt
};

std::ostream& operator<<(std::ostream& out, const BadFile& file) { return out << file.Name; }

const BadFile Cases[] = {
    {"textFile",
     [](const QString& path, const QString&) { WriteBytes(path, "Hallo Frau Lehrerin\n"); },
     "keine SQLite-Datenbank"},
    {"empty", [](const QString& path, const QString&) { WriteBytes(path, {}); }, "leer"},
    {"onlyTheFirstBytes",
     [](const QString& path, const QString& good) { WriteBytes(path, ContentOf(good).left(60)); },
     "abgeschnitten"},
    {"truncatedToHalf",
     [](const QString& path, const QString& good) {
         const QByteArray bytes = ContentOf(good);
         WriteBytes(path, bytes.left(bytes.size() / 2));
     },
     "beschädigt"},
    {"pagesOverwritten",
     [](const QString& path, const QString& good) {
         QByteArray bytes = ContentOf(good);
         for (qsizetype i = 4096; i < bytes.size(); i += 7) bytes[i] = char(0xA5);
         WriteBytes(path, bytes);
     },
     "beschädigt"},
    {"newerSchema",
     [](const QString& path, const QString& good) {
         Spoil(path, good, {"PRAGMA user_version = 99", "UPDATE pupil SET login = 'gast'"});
     },
     "neueren Programmversion"},
    {"otherDatabase",
     [](const QString& path, const QString&) {
         ASSERT_EQ("", RunSql(path, {"CREATE TABLE kontakte (name TEXT)"}));
     },
     "Schema-Version 0"},
    {"tableMissing",
     [](const QString& path, const QString& good) { Spoil(path, good, {"DROP TABLE answer"}); },
     "Tabelle „answer“ fehlt"},
    {"columnMissing",
     [](const QString& path, const QString& good) {
         Spoil(path, good, {"ALTER TABLE answer DROP COLUMN mistake"});
     },
     "Spalte „answer.mistake“ fehlt"},
    {"viewInPlaceOfATable",
     [](const QString& path, const QString& good) {
         Spoil(path, good,
               {"DROP TABLE pupil", "CREATE VIEW pupil AS SELECT 1 AS id, 'x' AS login"});
     },
     "Tabelle „pupil“ fehlt"},
    {"noPupil",
     [](const QString& path, const QString& good) { Spoil(path, good, {"DELETE FROM pupil"}); },
     "kein Schüler"},
    {"sameLoginAgainPlayedEarlier",
     [](const QString& path, const QString&) {
         ScriptedPupil twin{"gut", 1, 5, 99};
         twin.FirstStart = 1'700'000'000;
         ASSERT_EQ("", PlayAndRecord(twin, path).Problem);
     },
     "derselbe Schüler „gut“"},
    {"wordsTheRecordShouldNotHold",
     [](const QString& path, const QString& good) {
         Spoil(
             path, good,
             {"UPDATE pupil SET login = 'gast'", "UPDATE answer SET kind = 'Zinssatz' WHERE id = 1",
              "UPDATE answer SET mistake = 'geraten' WHERE id = (SELECT min(id) FROM answer "
              "WHERE correct = 0 AND mistake IS NOT NULL AND id > 1)"});
     },
     "2 Antworten mit unbekannter Aufgabenart", false},
    // Opening a FIFO waits for a writer: the reader must not.
    {"fifo",
     [](const QString& path, const QString&) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
     },
     "keine gewöhnliche Datei"},
    {"gone", [](const QString&, const QString&) {}, "nicht vorhanden"},
};

class BadFiles : public ::testing::TestWithParam<BadFile> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_EQ("", PlayAndRecord({"gut", 2, 20, 5}, good_).Problem);
    }
    QTemporaryDir folder_;
    QString good_ = folder_.filePath("gut.sqlite");
    QString bad_ = folder_.filePath("zweifel.sqlite");
};

TEST_P(BadFiles, theOtherRecordIsShownAndTheFileNoted) {
    GetParam().Make(bad_, good_);
    const FolderSnapshot before = SnapshotOf(folder_.path());
    // Named by itself, so that also what a folder search passes over is read.
    const reading::ClassReading reading =
        reading::ReadClass(reading::FindRecordFiles({good_, bad_}));
    EXPECT_EQ(SnapshotOf(folder_.path()), before) << "the reader changed the folder";

    ASSERT_EQ(reading.Notes.size(), 1u);
    const reading::FileNote& note = reading.Notes.front();
    EXPECT_EQ(note.Path, bad_);
    EXPECT_TRUE(note.Reason.contains(QString::fromUtf8(GetParam().Reason)))
        << note.Reason.toStdString();
    EXPECT_EQ(note.LeftOut, GetParam().LeftOut);
    ASSERT_EQ(reading.Pupils.size(), GetParam().LeftOut ? 1u : 2u);
    EXPECT_EQ(reading.Pupils.front().Figures.Login, "gut");
    EXPECT_EQ(reading.Pupils.front().Path, good_);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFiles, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(UnreadableFile, isNotedAsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QTemporaryDir folder;
    const QString path = folder.filePath("geheim.sqlite");
    ASSERT_EQ("", PlayAndRecord({"geheim", 1, 3, 3}, path).Problem);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const reading::ClassReading reading = reading::ReadClass({path});
    ASSERT_EQ(reading.Notes.size(), 1u);
    EXPECT_TRUE(reading.Notes.front().Reason.contains("nicht lesbar"));
}

// Files may grow to `bytes` and no further while it lives, as on a disk that is
// full: a write past that fails, rather than the signal ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*signal_)(int);
};

// A record with a log is read from a copy of both; a copy whose last bytes the
// disk refuses is no copy, and never read as if whole.
TEST(CopyOnAFullDisk, isNotedAsUnreadable) {
    QTemporaryDir folder;
    const QString path = folder.filePath("voll.sqlite");
    ASSERT_EQ("", PlayAndRecord({"voll", 1, 3, 3}, path).Problem);
    constexpr qint64 Limit = qint64{1} << 16;
    ASSERT_LE(QFileInfo(path).size(), Limit);
    // Over the limit by less than QFile buffers: refused only as the copy closes.
    WriteBytes(path + "-wal", QByteArray(Limit + 100, '\0'));

    const FileSizeLimit full(Limit);
    const reading::RecordFile file(path);
    EXPECT_EQ(file.Problem().toStdString(),
              "nicht lesbar: keine Kopie mit dem Änderungsprotokoll (-wal) möglich");
}

}  // namespace
}  // namespace results::test
