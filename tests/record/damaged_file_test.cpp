// Files the recorder finds in its place that it cannot simply write: damaged,
// of a newer schema, or no file at all. The game plays on either way.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "drill/game.h"
#include "record/journal.h"
#include "record/recorder.h"
#include "tests/record/record_place.h"
#include "tests/record/record_reader.h"

namespace record::test {
namespace {

// Each test puts something unusual at the record's path, plays a short game against it through
// PlayAndClose, and compares whether the recorder still records, what it said and what lies on the
// disk. Damaged files are moved aside for a new record; a newer schema or a folder in the file's
// place stops the recording and stays as it is.
class DamagedFileTest : public RecordPlace {
protected:
    // A short game: one check of the task before the first, then the close.
    // Returns what it said on standard error.
    std::string PlayAndClose(bool* recording = nullptr) {
        // Capturing starts before the recorder is built, so that whatever is said while opening
        // the file is included. GoogleTest allows one such capture at a time.
        testing::internal::CaptureStderr();
        Recorder recorder(std::make_unique<Journal>(path, "schueler"), path, nullptr);
        recorder.Start();
        drill::CheckOutcome outcome;
        outcome.Typed = "5 %";
        recorder.Checked(drill::DrillState{}, outcome);
        recorder.Close();
        // Read after Close, so the flag describes the finished game. Callers start it at the
        // opposite of what they expect, so a value never written fails the test.
        if (recording != nullptr) *recording = recorder.Recording();
        return testing::internal::GetCapturedStderr();
    }

    void Put(const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Content(const QString& file) const {
        QFile opened(file);
        return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    }

    QStringList SetAside() const {
        return QDir(Folder()).entryList({QStringLiteral("lernprotokoll-beschaedigt-*.sqlite")},
                                        QDir::Files);
    }

    void ExpectFreshRecordWithTheGame() {
        const RecordReader file(path);
        EXPECT_EQ(file.Value("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(file.Value("SELECT count(*) FROM game").toInt(), 1);
        EXPECT_EQ(file.Value("SELECT typed FROM answer"), "5 %");
    }
};

TEST_F(DamagedFileTest, FileThatIsNoDatabaseIsMovedAsideAndANewOneStarted) {
    // 25 bytes times 200 give 5000. SQLite takes an empty file for a new database, so the file
    // needs content that fails its header check.
    const QByteArray garbage = QByteArray("Das ist keine Datenbank.\n").repeated(200);
    Put(garbage);
    bool recording = false;
    const std::string said = PlayAndClose(&recording);
    EXPECT_TRUE(recording);
    ASSERT_EQ(SetAside().size(), 1);
    EXPECT_EQ(Content(QDir(Folder()).filePath(SetAside().front())), garbage) << "never overwritten";
    EXPECT_NE(said.find("beschädigt"), std::string::npos) << said;
    ExpectFreshRecordWithTheGame();
}

TEST_F(DamagedFileTest, DatabaseWithADamagedPageIsMovedAsideAndANewOneStarted) {
    PlayAndClose();
    QByteArray damaged = Content(path);
    // The fourth page holds the answers' table; make it nonsense.
    constexpr qsizetype PageSize = 4096;
    ASSERT_GE(damaged.size(), 4 * PageSize);
    // Pages count from 1, so the fourth covers bytes 12288 to 16383. The size stays the same and
    // page 1 keeps its valid header, so the file still passes for a database until the damaged
    // page is looked at.
    damaged.replace(3 * PageSize, PageSize, QByteArray(PageSize, '\xff'));
    Put(damaged);

    bool recording = false;
    PlayAndClose(&recording);
    EXPECT_TRUE(recording);
    ASSERT_EQ(SetAside().size(), 1);
    EXPECT_EQ(Content(QDir(Folder()).filePath(SetAside().front())), damaged);
    ExpectFreshRecordWithTheGame();
}

TEST_F(DamagedFileTest, NewerSchemaIsLeftAloneAndNothingRecorded) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        const RecordReader file(path);
        file.Rows("CREATE TABLE later (x)");
        // The hand-in tests read version 3 from a file written today, so 4 stands for the next
        // one; raise it along with the schema.
        file.Rows("PRAGMA user_version = 4");
    }
    const QByteArray before = Content(path);
    bool recording = true;
    const std::string said = PlayAndClose(&recording);
    EXPECT_FALSE(recording);
    EXPECT_EQ(Content(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    EXPECT_TRUE(SetAside().isEmpty());
    EXPECT_NE(said.find("neuere Fassung 4"), std::string::npos) << said;
    EXPECT_NE(said.find("es wird nicht aufgezeichnet"), std::string::npos) << said;
}

TEST_F(DamagedFileTest, FolderInPlaceOfTheFileStopsRecording) {
    ASSERT_TRUE(QDir().mkpath(path));
    bool recording = true;
    const std::string said = PlayAndClose(&recording);
    EXPECT_FALSE(recording);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_NE(said.find("keine Datei"), std::string::npos) << said;
}

// Root may write anywhere: these run as another user (see the CMake file).
class ReadOnlyTest : public DamagedFileTest {
protected:
    // GoogleTest calls TearDown even after a skip here, so TearDown must cope with a base SetUp
    // that never ran.
    void SetUp() override {
        if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders too";
        DamagedFileTest::SetUp();
    }
    void TearDown() override {
        // Removing entries needs write permission on the folder holding them, so both folders get
        // it back before the base's TearDown runs. For a folder that was never made,
        // setPermissions just returns false.
        for (const QString& made : {Folder(), home.path()})
            QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DamagedFileTest::TearDown();
    }

    // Execute stays because on a folder it is the right to reach what is inside; without it the
    // tests could not look at the files either.
    static constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ExeOwner;
};

TEST_F(ReadOnlyTest, ReadOnlyDataFolderStopsRecording) {
    ASSERT_TRUE(QFile::setPermissions(home.path(), ReadOnly));
    bool recording = true;
    const std::string said = PlayAndClose(&recording);
    EXPECT_FALSE(recording);
    EXPECT_FALSE(QFileInfo::exists(Folder()));
    EXPECT_NE(said.find("es wird nicht aufgezeichnet"), std::string::npos) << said;
}

TEST_F(ReadOnlyTest, ReadOnlyRecordFolderStopsRecordingAndKeepsTheRecord) {
    PlayAndClose();
    const QByteArray before = Content(path);
    // Only the folder is locked: the file stays writable, but SQLite can create no log or journal
    // beside it.
    ASSERT_TRUE(QFile::setPermissions(Folder(), ReadOnly));
    bool recording = true;
    const std::string said = PlayAndClose(&recording);
    EXPECT_FALSE(recording);
    EXPECT_EQ(Content(path), before);
    EXPECT_NE(said.find("es wird nicht aufgezeichnet"), std::string::npos) << said;
}

TEST_F(ReadOnlyTest, ReadOnlyFileStopsRecordingAndStaysAsItWas) {
    PlayAndClose();
    const QByteArray before = Content(path);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    bool recording = true;
    const std::string said = PlayAndClose(&recording);
    EXPECT_FALSE(recording);
    EXPECT_EQ(Content(path), before);
    // Qt reports the current user's rights beside the owner's, so ReadUser is masked out before
    // comparing; a WriteOwner bit would still show.
    EXPECT_EQ(QFile::permissions(path) & ~QFile::ReadUser, QFile::ReadOwner) << "not made writable";
    EXPECT_NE(said.find("es wird nicht aufgezeichnet"), std::string::npos) << said;
}

}  // namespace
}  // namespace record::test
