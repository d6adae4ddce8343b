// Deleting the record after a yes on the terminal.

#include "record/forget.h"

#include <gtest/gtest.h>

#include <sstream>

#include <QDir>
#include <QFile>

#include "tests/drill/row_name.h"
#include "tests/record/record_place.h"

namespace record::test {
namespace {

// `typed` is the whole terminal input, line end included where there is one; `deletes` picks which
// outcome the test expects.
struct AnswerCase {
    const char* name;
    const char* typed;
    bool deletes;
};

// SetUp fills the folder with five files belonging to the record and one picture; the test feeds
// one answer to Forget and compares what is left and what was printed. The files are empty, so
// their names alone decide what goes.
class ForgetTest : public RecordPlace, public testing::WithParamInterface<AnswerCase> {
protected:
    void SetUp() override {
        RecordPlace::SetUp();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        for (const QString& name : Belonging) Touch(name);
        Touch(QStringLiteral("talmi-1.jpg"));
    }

    void Touch(const QString& name) {
        QFile file(QDir(Folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QStringList Left() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

    // The record, its log and index, and a damaged copy set aside with its log.
    const QStringList Belonging{
        "lernprotokoll-beschaedigt-2026-12-16T180405Z.sqlite",
        "lernprotokoll-beschaedigt-2026-12-16T180405Z.sqlite-wal",
        "lernprotokoll.sqlite",
        "lernprotokoll.sqlite-shm",
        "lernprotokoll.sqlite-wal",
    };
};

TEST_P(ForgetTest, DeletesTheRecordOnlyAfterAYes) {
    std::istringstream in(GetParam().typed);
    std::ostringstream out;
    EXPECT_EQ(Forget(path, in, out), 0);
    if (GetParam().deletes) {
        EXPECT_EQ(Left(), QStringList{"talmi-1.jpg"}) << "only the game's own files go";
        EXPECT_NE(out.str().find("Gelöscht."), std::string::npos) << out.str();
    } else {
        // After a no, all 5 + 1 = 6 files remain.
        EXPECT_EQ(Left().size(), Belonging.size() + 1);
        EXPECT_NE(out.str().find("Nichts gelöscht."), std::string::npos) << out.str();
    }
    // Checked for both outcomes: the names have to be shown even when nothing is deleted.
    for (const QString& name : Belonging)
        EXPECT_NE(out.str().find(name.toStdString()), std::string::npos)
            << "asked about " << name.toStdString();
}

// The answer has to match as a whole: "jaja" begins with a yes and still deletes nothing, while
// "ja" counts even when the input ends without a line end.
INSTANTIATE_TEST_SUITE_P(
    Answers, ForgetTest,
    testing::Values(AnswerCase{"J", "j\n", true}, AnswerCase{"Ja", "Ja\n", true},
                    AnswerCase{"JaWithoutLineEnd", "ja", true}, AnswerCase{"N", "n\n", false},
                    AnswerCase{"EmptyLine", "\n", false}, AnswerCase{"EndOfInput", "", false},
                    AnswerCase{"EnglishYesIsNoGermanYes", "yes\n", false},
                    AnswerCase{"JaJa", "jaja\n", false}),
    drill::RowName{});

class ForgetNothingTest : public RecordPlace {};

TEST_F(ForgetNothingTest, SaysThereIsNothing) {
    // A yes is waiting in the stream, so a question would consume it; the position check at the
    // end shows that it was not read.
    std::istringstream in("j\n");
    std::ostringstream out;
    EXPECT_EQ(Forget(path, in, out), 0);
    EXPECT_NE(out.str().find("Es gibt kein Lernprotokoll"), std::string::npos) << out.str();
    EXPECT_EQ(in.tellg(), 0) << "nothing asked";
}

}  // namespace
}  // namespace record::test
