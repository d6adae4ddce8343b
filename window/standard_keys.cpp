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

void Bind(QWidget& window, QKeySequence::StandardKey key, QAbstractButton& button) {
    auto* shortcut = new QShortcut(key, &window);
    QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
        // A disabled button ignores the click by itself.
        if (!OutOfSight(button)) button.click();
    });
}

}  // namespace

void BindStandardKeys(QWidget& window, QAbstractButton& help, QAbstractButton& newTask,
                      QAbstractButton& quit) {
    Bind(window, QKeySequence::HelpContents, help);
    Bind(window, QKeySequence::New, newTask);
    Bind(window, QKeySequence::Quit, quit);
}

}  // namespace window
