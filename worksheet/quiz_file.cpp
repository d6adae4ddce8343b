/*
 * Picks a quiz format by file extension and writes the quiz in it. The bytes are complete in
 * memory before the file is opened, and an existing file is replaced only by the commit, so a
 * failed write leaves it as it was.
 */
#include "worksheet/quiz_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "worksheet/gift_text.h"
#include "worksheet/moodle_xml.h"

namespace worksheet {

std::optional<QuizFormat> QuizFormatOf(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QStringLiteral("xml")) return QuizFormat::MoodleXml;
    if (extension == QStringLiteral("gift")) return QuizFormat::Gift;
    return std::nullopt;
}

QString WriteQuizFile(const QString& path, QuizFormat format, const Quiz& quiz) {
    const QByteArray bytes = format == QuizFormat::MoodleXml
                                 ? MoodleXml(quiz)
                                 : QByteArray::fromStdString(GiftText(quiz));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // A short write counts as a failure too.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace worksheet
