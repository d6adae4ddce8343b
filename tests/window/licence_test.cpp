// What the game tells pupils about the licence must be what LICENSE grants:
// the MIT licence lets anyone use, copy, change, pass on and sell the game.
#include <QFile>
#include <QtTest>

#include "window/texts.h"

class LicenceTest : public QObject {
    Q_OBJECT
private slots:
    void helpTextGrantsWhatLicenseGrants();
};

void LicenceTest::helpTextGrantsWhatLicenseGrants() {
    QFile licence(QStringLiteral(TALMIRON_LICENSE_FILE));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QByteArray licenceText = licence.readAll();
    QVERIFY(licenceText.startsWith("MIT License\n"));
    QVERIFY(licenceText.contains(
        "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell"));

    const QString help = QString::fromStdString(window::HelpText(drill::German()));
    QVERIFY(help.contains(QStringLiteral("MIT-Lizenz")));
    for (const QString& grant : {QStringLiteral("benutzen"), QStringLiteral("kopieren"),
                                 QStringLiteral("verändern"), QStringLiteral("weitergeben")})
        QVERIFY2(help.contains(grant), qPrintable(grant));
    QVERIFY2(!help.contains(QStringLiteral("verkauf")), "the help forbids what the licence allows");
}

QTEST_GUILESS_MAIN(LicenceTest)
#include "licence_test.moc"
