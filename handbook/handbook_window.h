#pragma once

#include <QMainWindow>

#include "handbook/handbook.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace handbook {

// The handbook in a window of the program: the contents on the left, a search
// through every chapter above them, the chapter on the right with its
// pictures and its links to other chapters. Offline: it reads the Markdown
// files the package installs. A main window, which screen readers meet as a window
// of its own.
class HandbookWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit HandbookWindow(Handbook book, QWidget* parent = nullptr);

    // Shows the chapter of this file name; the first for one it does not have.
    void ShowChapter(const QString& file);
    // The file name of the chapter shown, empty when none is.
    QString ShownChapter() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListChapters();
    void FollowSource(const QUrl& source);
    // The next place of the search term: on in this chapter, else in the next
    // chapter that has it.
    void FindNext();
    // Each picture at its own size, or narrower to fit the page: the windows
    // are shown whole, without scrolling sideways.
    void FitPictures();

    Handbook book_;
    QLineEdit* search_;
    QListWidget* contents_;
    QTextBrowser* page_;
};

// Opens the handbook in the user's language at `chapter`, in a window that
// belongs to `from` (and so also beside a modal dialog); a second call brings
// that window back at the chapter asked for.
void OpenHandbook(QWidget& from, const QString& chapter);

// "Handbuch" with F1, opening the handbook at `chapter` from `from`; `from`
// owns it.
QAction* HandbookAction(QWidget& from, const QString& chapter);

}  // namespace handbook
