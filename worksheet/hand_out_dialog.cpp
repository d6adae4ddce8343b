/*
 * Asks for a title and a hand-in folder in one modal dialog and returns both trimmed, or nothing
 * if it is not accepted. PerPupil keeps its default, as the dialog has no field for it.
 */
#include "worksheet/hand_out_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "drill/assignment.h"
#include "product/facts.h"
#include "worksheet/words.h"

namespace worksheet {

std::optional<HandOut> AskHandOut(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(Words::tr("Übung speichern") + QStringLiteral(" – " PRODUCT_NAME));
    auto* title = new QLineEdit;
    title->setMaxLength(static_cast<int>(drill::MaxTitleCharacters));
    title->setPlaceholderText(Words::tr("aus den Einstellungen gebildet"));
    title->setAccessibleName(Words::tr("Titel"));
    auto* handIn = new QLineEdit(Words::tr("Abgaben"));
    handIn->setAccessibleName(Words::tr("Abgabeordner"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    // Runs only when the text changes; a folder of blanks alone disables Save.
    QObject::connect(handIn, &QLineEdit::textChanged, save,
                     [save](const QString& text) { save->setEnabled(!text.trimmed().isEmpty()); });
    // The layout gives the fields and buttons to the dialog as their parent, so they are destroyed
    // with it on return.
    auto* form = new QFormLayout(&dialog);
    form->addRow(Words::tr("&Titel:"), title);
    form->addRow(Words::tr("&Abgabeordner (neben der Datei oder absolut):"), handIn);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    HandOut handOut;
    // May be empty: MakeAssignment then forms the title from the order.
    handOut.Title = title->text().trimmed();
    handOut.HandIn = handIn->text().trimmed();
    return handOut;
}

}  // namespace worksheet
