// The journal as the game gets it: loaded by name from its module.

#include "record/journal_module.h"

#include <gtest/gtest.h>

#include <QDir>

#include "record/recorder.h"
#include "tests/record/record_place.h"
#include "tests/record/record_reader.h"

namespace record::test {
namespace {

class JournalModuleTest : public RecordPlace {
protected:
    // One check of "5 %" before the first task, then the close; returns
    // whether the record was still on, and what was said.
    bool PlayOneCheck(const QStringList& moduleFiles, std::string& said) {
        testing::internal::CaptureStderr();
        Recorder recorder(LoadedJournal(path, moduleFiles), path, nullptr);
        recorder.Start();
        drill::CheckOutcome outcome;
        outcome.Typed = "5 %";
        recorder.Checked(drill::DrillState{}, outcome);
        recorder.Close();
        said = testing::internal::GetCapturedStderr();
        return recorder.Recording();
    }
};

TEST_F(JournalModuleTest, FirstModuleThatIsThereWrites) {
    std::string said;
    EXPECT_TRUE(
        PlayOneCheck({home.filePath("lib/record_journal.so"), TALMIRON_JOURNAL_MODULE}, said))
        << said;
    const RecordReader file(path);
    EXPECT_EQ(file.Value("SELECT typed FROM answer"), "5 %");
}

TEST_F(JournalModuleTest, MissingModuleStopsTheRecordAndWritesNothing) {
    std::string said;
    EXPECT_FALSE(PlayOneCheck({home.filePath("lib/record_journal.so")}, said));
    EXPECT_NE(said.find("fehlt"), std::string::npos) << said;
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

}  // namespace
}  // namespace record::test
