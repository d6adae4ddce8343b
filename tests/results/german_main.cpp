// The figures' tests read the evaluation in German, the program's own
// language, whatever the locale of the shell that runs them: numbers and days
// are written as the default locale has them. Qt SQL loads its SQLite driver
// as a plugin, which needs an application object.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
