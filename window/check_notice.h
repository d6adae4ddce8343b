#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace window {

// What a check found, for screen readers alone: a notification that holds one
// label with the whole announcement and draws nothing. Orca speaks a
// notification when it becomes showing and flashes the labels inside it on a
// braille display; a focus change ends such a flash, so the notice is shown
// only a moment after the check has moved the focus.
class CheckNotice final : public QWidget {
    Q_OBJECT
public:
    // How long the notice waits for the screen reader to present the focus.
    static constexpr int ShowDelayMs = 200;

    // Lies over `place`'s area in its parent, beneath it.
    explicit CheckNotice(QWidget& place);

    // Hides the notice, so that it is shown anew, with `text`.
    void Announce(const QString& text);

private:
    QLabel* label_ = nullptr;
    QTimer showTimer_;
};

}  // namespace window
