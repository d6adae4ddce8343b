// Only a module of this very build is used: one of another build, or one that
// carries no stamp, is refused before anything in it is resolved, with the
// file and both stamps named.
#include <gtest/gtest.h>

#include <ostream>

#include <QString>
#include <QStringList>

#include "product/build_stamp.h"
#include "product/module_symbol.h"

namespace {

using Entry = int (*)();

struct Refusal {
    const char* Name;
    const char* Module;
    const char* Reason;  // what the failures say after the file's name
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.Name; }

class RefusedModuleTest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedModuleTest, IsNeverResolvedAndSaysWhy) {
    QString failures;
    EXPECT_EQ(product::ResolveFromFirst({GetParam().Module}, "TestModuleEntry", failures), nullptr);
    EXPECT_TRUE(failures.contains(QString::fromUtf8(GetParam().Module) + QLatin1Char(' ') +
                                  QString::fromUtf8(GetParam().Reason)))
        << failures.toStdString();
    EXPECT_TRUE(failures.contains(QStringLiteral("(" PRODUCT_BUILD_STAMP ")")))
        << failures.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ModuleStamp, RefusedModuleTest,
                         testing::Values(Refusal{"OfAnotherBuild", FOREIGN_MODULE,
                                                 "belongs to another build (0.9.0+0123456789ab)"},
                                         Refusal{"WithoutStamp", UNSTAMPED_MODULE,
                                                 "carries no build stamp"}),
                         testing::PrintToStringParamName());

TEST(ModuleStampTest, ModuleOfThisBuildIsResolved) {
    QString failures;
    const auto entry = reinterpret_cast<Entry>(
        product::ResolveFromFirst({STAMPED_MODULE}, "TestModuleEntry", failures));
    ASSERT_NE(entry, nullptr) << failures.toStdString();
    EXPECT_EQ(entry(), 42);
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// A foreign module found first is passed over for the program's own.
TEST(ModuleStampTest, ForeignModuleFirstIsPassedOver) {
    QString failures;
    const auto entry = reinterpret_cast<Entry>(product::ResolveFromFirst(
        {FOREIGN_MODULE, UNSTAMPED_MODULE, STAMPED_MODULE}, "TestModuleEntry", failures));
    ASSERT_NE(entry, nullptr) << failures.toStdString();
    EXPECT_EQ(entry(), 42);
    EXPECT_TRUE(failures.contains(QStringLiteral(FOREIGN_MODULE))) << failures.toStdString();
    EXPECT_TRUE(failures.contains(QStringLiteral(UNSTAMPED_MODULE))) << failures.toStdString();
}

}  // namespace
