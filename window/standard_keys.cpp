#include "window/standard_keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace window {
namespace {

// Hidden, or inside a panel shrunk away at the end of a game.
bool OutOfSight(const QAbstractButton& button) {
    const QWidget* parent = button.parentWidget();
    return !button.isVisible() || (parent && !parent->rect().intersects(button.geometry()));
}

// The desktop's keys for `standard`, or `usual` where it binds none, as a
// desktop of the Windows kind does for quitting.
void Bind(QWidget& window, QKeySequence::StandardKey standard, const QKeySequence& usual,
          QAbstractButton& button) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (keys.isEmpty()) keys.append(usual);
    auto* shortcut = new QShortcut(&window);
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
        // A disabled button ignores the click by itself.
        if (!OutOfSight(button)) button.click();
    });
}

}  // namespace

void BindStandardKeys(QWidget& window, QAbstractButton& help, QAbstractButton& newTask,
                      QAbstractButton& quit) {
    Bind(window, QKeySequence::HelpContents, Qt::Key_F1, help);
    Bind(window, QKeySequence::New, Qt::CTRL | Qt::Key_N, newTask);
    Bind(window, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q, quit);
}

}  // namespace window
