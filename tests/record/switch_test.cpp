// What switches the record on: the command line, the admin's and the user's
// configuration files; and where the record and those files lie.

#include "record/switch.h"

#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "record/places.h"
#include "tests/drill/row_name.h"

namespace record {
namespace {

// One configuration text and what reading it gives. `setting` is nullopt when no line decides,
// which differs from false: false can override a weaker file, nullopt cannot. `complains` is
// independent of it, so a text may both give a setting and draw a complaint.
struct SettingCase {
    const char* name;
    const char* text;
    std::optional<bool> setting;
    bool complains;
};

class RecordSettingTest : public testing::TestWithParam<SettingCase> {};

// The complaint comes back through the reference argument; it starts empty, so if it is still
// empty after the call, nothing was objected to.
TEST_P(RecordSettingTest, ReadsTheRecordLine) {
    QString complaint;
    EXPECT_EQ(RecordSetting(QString::fromUtf8(GetParam().text), complaint), GetParam().setting);
    EXPECT_EQ(!complaint.isEmpty(), GetParam().complains) << complaint.toStdString();
}

// With several valid lines the last one counts: `record=false` then `record=1` gives true. A line
// with an unusable value draws a complaint but does not erase an earlier good one, so
// `record=true` then `record=` stays true.
INSTANTIATE_TEST_SUITE_P(
    Lines, RecordSettingTest,
    testing::Values(
        SettingCase{"On", "record=true\n", true, false},
        SettingCase{"Off", "record=false", false, false},
        SettingCase{"BlanksAndCase", "  record =  TRUE  \n", true, false},
        SettingCase{"YesAndNo", "record=yes\nrecord=no\n", false, false},
        SettingCase{"LastLineCounts", "record=false\nrecord=1\n", true, false},
        SettingCase{"CommentedOut", "# record=true\n;record=true\n", std::nullopt, false},
        SettingCase{"OtherKeysPassedOver", "[General]\nrecorder=true\nx=1\n", std::nullopt, false},
        SettingCase{"Empty", "", std::nullopt, false},
        SettingCase{"NeitherTrueNorFalse", "record=vielleicht\n", std::nullopt, true},
        SettingCase{"BadLineKeepsTheGoodOne", "record=true\nrecord=\n", true, true},
        SettingCase{"WindowsLineEnds", "record=true\r\n", true, false}),
    drill::RowName{});

// The configuration folders of a test of its own, the admin's two and the
// user's, each with the game's folder in it.
class SwitchTest : public testing::Test {
protected:
    // The variables must be set before ConfigFiles() is called, as the paths it returns are built
    // from them.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* folder : {"admin1", "admin2", "user"}) {
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
        }
        // The relative entry between the two admin folders has to be dropped: three files are
        // expected, not four.
        qputenv("XDG_CONFIG_DIRS",
                (Folder("admin1") + ":relative/ignored:" + Folder("admin2")).toUtf8());
        qputenv("XDG_CONFIG_HOME", Folder("user").toUtf8());
        files = ConfigFiles();
    }
    void TearDown() override {
        qunsetenv("XDG_CONFIG_DIRS");
        qunsetenv("XDG_CONFIG_HOME");
    }

    QString Folder(const char* name) const { return root.filePath(QString::fromLatin1(name)); }

    // Writes `text` as the configuration file of the folder named.
    void Say(const char* folder, const char* text) {
        for (const QString& file : files) {
            // The slash ends the folder's name, so that a folder whose name merely begins the same
            // way does not match.
            if (!file.startsWith(Folder(folder) + '/')) continue;
            // SetUp makes only the outer folders; the game's own folder inside is made here.
            // mkpath also succeeds when it already exists, so a test may call Say twice for one
            // folder.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile written(file);
            // WriteOnly truncates, so a second Say replaces the earlier text instead of adding to
            // it.
            ASSERT_TRUE(written.open(QIODevice::WriteOnly));
            written.write(text);
            return;
        }
        FAIL() << "no configuration file in " << folder;
    }

    QTemporaryDir root;
    // Weakest first: a later file's setting overrides an earlier one's.
    QStringList files;
};

// XDG_CONFIG_DIRS names the most important folder first, so the admin folders appear here in
// reverse, with the user's file last.
TEST_F(SwitchTest, FilesInOrderWeakestFirst) {
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[0].startsWith(Folder("admin2") + '/'));
    EXPECT_TRUE(files[1].startsWith(Folder("admin1") + '/'));
    EXPECT_TRUE(files[2].startsWith(Folder("user") + '/'));
    for (const QString& file : files) EXPECT_TRUE(file.endsWith(".conf")) << file.toStdString();
}

TEST_F(SwitchTest, OffWhenNothingSaysOn) {
    EXPECT_FALSE(RecordingSwitchedOn(RecordFlag::None, files));
}

TEST_F(SwitchTest, AdminSwitchesOn) {
    Say("admin2", "record=true\n");
    EXPECT_TRUE(RecordingSwitchedOn(RecordFlag::None, files));
}

TEST_F(SwitchTest, FirstAdminFolderWinsOverLaterOnes) {
    Say("admin2", "record=true\n");
    Say("admin1", "record=false\n");
    EXPECT_FALSE(RecordingSwitchedOn(RecordFlag::None, files));
}

// Both files are then rewritten with the values swapped, which shows that the place decides and
// not the value.
TEST_F(SwitchTest, UserWinsOverAdmin) {
    Say("admin1", "record=true\n");
    Say("user", "record=false\n");
    EXPECT_FALSE(RecordingSwitchedOn(RecordFlag::None, files));
    Say("user", "record=true\n");
    Say("admin1", "record=false\n");
    EXPECT_TRUE(RecordingSwitchedOn(RecordFlag::None, files));
}

TEST_F(SwitchTest, SilentUserFileLeavesTheAdminsWord) {
    Say("admin1", "record=true\n");
    Say("user", "# nothing about the record\n");
    EXPECT_TRUE(RecordingSwitchedOn(RecordFlag::None, files));
}

TEST_F(SwitchTest, CommandLineWinsOverBothFiles) {
    Say("admin1", "record=true\n");
    Say("user", "record=true\n");
    EXPECT_FALSE(RecordingSwitchedOn(RecordFlag::NoRecord, files));
    Say("user", "record=false\n");
    EXPECT_TRUE(RecordingSwitchedOn(RecordFlag::Record, files));
}

// A folder is made at the user file's own path, so it cannot be read as a file. The admin's
// setting must survive, and the path must appear on standard error.
TEST_F(SwitchTest, FolderInPlaceOfAFileIsNamedAndPassedOver) {
    Say("admin1", "record=true\n");
    ASSERT_TRUE(QDir().mkpath(files[2]));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(RecordingSwitchedOn(RecordFlag::None, files));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(files[2].toStdString()),
              std::string::npos);
}

struct PlaceCase {
    const char* name;
    // nullopt leaves the variable unset, while "" sets it to an empty value; both must lead to the
    // default folder.
    std::optional<const char*> dataHome;
    const char* expectedStart;  // "~" stands for the home folder
};

class RecordFilePathTest : public testing::TestWithParam<PlaceCase> {
protected:
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }
};

TEST_P(RecordFilePathTest, LiesInTheUsersDataFolder) {
    if (GetParam().dataHome) {
        qputenv("XDG_DATA_HOME", *GetParam().dataHome);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
    QString expected = QString::fromLatin1(GetParam().expectedStart);
    expected.replace('~', QDir::homePath());
    const QString path = RecordFilePath();
    EXPECT_TRUE(path.startsWith(expected + '/')) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/lernprotokoll.sqlite")) << path.toStdString();
    // Two more slashes, one before the game's folder and one before the file name:
    // `/srv/pupil/data` has 3, so the path must have 5.
    EXPECT_EQ(path.count('/'), expected.count('/') + 2) << "one folder of the game's own";
}

INSTANTIATE_TEST_SUITE_P(
    Places, RecordFilePathTest,
    testing::Values(PlaceCase{"DataHomeSet", "/srv/pupil/data", "/srv/pupil/data"},
                    PlaceCase{"DataHomeUnset", std::nullopt, "~/.local/share"},
                    PlaceCase{"DataHomeEmpty", "", "~/.local/share"},
                    PlaceCase{"DataHomeRelativeIsIgnored", "data", "~/.local/share"}),
    drill::RowName{});

}  // namespace
}  // namespace record
