#pragma once

#include <QList>
#include <QString>

// The handbook's chapters as its contents page lists them, and a search
// through their text: no widgets, so that both are checked without a display.
namespace handbook {

// The contents page of each language; its list of links gives the chapters
// and their order.
inline const QString ContentsFile = QStringLiteral("index.md");

// The chapters a window of the program opens the handbook at. Their files have
// the same names in every language, so that a window names its chapter once.
inline const QString WorksheetChapter = QStringLiteral("arbeitsblaetter.md");
inline const QString EvaluationChapter = QStringLiteral("auswertung.md");
inline const QString PracticeSheetChapter = QStringLiteral("uebungsblaetter.md");

struct Chapter {
    QString Title;
    QString File;  // relative to the language's folder
};

// The chapters the contents page links to, in its order: each line of a list
// that is one link, "- [Title](file.md)" or "1. [Title](file.md)". Links to
// anything but a Markdown file of the same folder are no chapters.
QList<Chapter> ChaptersOf(const QString& contentsPage);

// How often `term` occurs in `text`, whatever its case; an empty term nowhere.
int Occurrences(const QString& text, const QString& term);

}  // namespace handbook
