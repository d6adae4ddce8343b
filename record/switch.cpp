/*
 * Decides whether a run keeps a record by folding the command-line flag and the configuration
 * files into one yes or no. A flag settles it before any file is opened; otherwise SettingIn reads
 * the files in turn and hands their text to RecordSetting. "Nothing said" travels up as an empty
 * optional, so that a silent file is not taken for one that says false.
 */
#include "record/switch.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include "product/facts.h"
#include "record/words.h"

namespace record {
namespace {

// A configuration file is a few lines; anything larger is no such file.
constexpr qint64 LargestConfigFile = 64 * 1024;

// Case does not count, so "Yes" and "ON" are true; an empty value is neither.
std::optional<bool> Truth(const QString& value) {
    const QString word = value.toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1") return true;
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0") return false;
    return std::nullopt;
}

void Complain(const QString& file, const QString& what) {
    std::fprintf(stderr, PRODUCT_PROGRAM ": %s: %s\n", qUtf8Printable(file), qUtf8Printable(what));
}

// The file's say, or nothing when it is missing, unreadable or silent.
std::optional<bool> SettingIn(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    QFile file(path);
    // A directory exists too, so it gets this far and is complained about, while a missing file
    // stays silent.
    if (!info.isFile() || info.size() > LargestConfigFile || !file.open(QIODevice::ReadOnly)) {
        Complain(path, Words::tr("keine lesbare Konfigurationsdatei; sie zählt nicht."));
        return std::nullopt;
    }
    QString complaint;
    const auto setting = RecordSetting(QString::fromUtf8(file.read(LargestConfigFile)), complaint);
    if (!complaint.isEmpty()) Complain(path, complaint);
    return setting;
}

}  // namespace

std::optional<bool> RecordSetting(const QString& text, QString& complaint) {
    std::optional<bool> setting;
    int lineNumber = 0;
    for (const QString& line : text.split(u'\n')) {
        ++lineNumber;
        const qsizetype equals = line.indexOf(u'=');
        // The key is compared exactly once trimmed: " record = on" counts, "Record=on" and
        // "#record=on" do not.
        if (equals < 0 || line.left(equals).trimmed() != u"record") continue;
        const QString value = line.mid(equals + 1).trimmed();
        if (const auto truth = Truth(value)) {
            setting = truth;
        } else {
            complaint =
                Words::tr("Zeile %1: record=%2 ist weder true noch false; die Zeile zählt nicht.")
                    .arg(QString::number(lineNumber), value);
        }
    }
    return setting;
}

bool RecordingSwitchedOn(RecordFlag flag, const QStringList& configFiles) {
    if (flag != RecordFlag::None) return flag == RecordFlag::Record;
    std::optional<bool> setting;
    for (const QString& file : configFiles) {
        // A silent file keeps what a weaker one said: true, then nothing, stays true; true, then
        // false, becomes false.
        if (const auto said = SettingIn(file)) setting = said;
    }
    return setting.value_or(false);
}

}  // namespace record
