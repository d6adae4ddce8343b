/*
 * Puts the questions of saving an assignment to the teacher in dialogs over one parent window, and
 * hands back a cancelled file choice as no value.
 */
#include "worksheet/save_asker.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "product/facts.h"
#include "worksheet/hand_out_dialog.h"
#include "worksheet/words.h"

namespace worksheet {

std::optional<QString> DialogSaveAsker::File() {
    // The replacing is asked for once the extension is known, by MayReplace.
    const QString chosen = QFileDialog::getSaveFileName(
        parent_, Words::tr("Übung speichern"), QString(),
        Words::tr("Übungen (*.%1)").arg(QStringLiteral(PRODUCT_PROGRAM)), nullptr,
        QFileDialog::DontConfirmOverwrite);
    // The file dialog reports a cancel as an empty name.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

// No is the default button, so pressing Enter without reading keeps the existing file.
bool DialogSaveAsker::MayReplace(const QString& path) {
    return QMessageBox::question(parent_, Words::tr("Übung speichern"),
                                 Words::tr("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                                     .arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// The namespace is spelled out because this member hides the free function of the same name.
std::optional<HandOut> DialogSaveAsker::AskHandOut() { return worksheet::AskHandOut(parent_); }

}  // namespace worksheet
