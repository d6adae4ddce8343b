/*
 * Reads chapter links from a Markdown contents page, line by line, and counts search hits in a
 * text.
 */
#include "handbook/contents.h"

#include <QRegularExpression>

namespace handbook {

QList<Chapter> ChaptersOf(const QString& contentsPage) {
    // Static, so the pattern is compiled once. Its trailing \s* also accepts the carriage return
    // of a CRLF line.
    static const QRegularExpression entry(
        QStringLiteral(R"(^\s*(?:[-*+]|\d+\.)\s+\[([^\]]+)\]\(([A-Za-z0-9_-]+\.md)\)\s*$)"));
    QList<Chapter> chapters;
    for (const QString& line : contentsPage.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch()) chapters.append({match.captured(1), match.captured(2)});
    }
    return chapters;
}

int Occurrences(const QString& text, const QString& term) {
    // QString::count would find an empty term at every position.
    if (term.isEmpty()) return 0;
    return static_cast<int>(text.count(term, Qt::CaseInsensitive));
}

}  // namespace handbook
