#pragma once

class QAbstractButton;
class QWidget;

namespace window {

// Binds the keys a desktop program answers everywhere (F1 for help, Ctrl+N
// for something new, Ctrl+Q to quit, as the desktop names them) to the
// buttons of `window` that do the same. A key does nothing while its button
// is disabled or out of sight, just as a click could not reach it then.
void BindStandardKeys(QWidget& window, QAbstractButton& help, QAbstractButton& newTask,
                      QAbstractButton& quit);

}  // namespace window
