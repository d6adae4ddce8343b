/*
 * Builds the dialog that orders a worksheet and turns its controls into a SheetOrder, which is
 * then either previewed for printing or written as an assignment. The controls hold level, count,
 * kinds and the solutions switch, while the seed and the practice plan live in members that
 * Order() adds. ShowPreview and SaveAssignmentTo both settle seed_ first and read Order()
 * afterwards, since Order() copies whatever seed is current. previewed_ links the two: once a
 * preview was shown, saving keeps its seed, so paper and screen carry the same tasks. Saving
 * reports trouble as text, and the first fault stops the steps after it.
 */
#include "worksheet/sheet_dialog.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "handbook/contents.h"
#include "handbook/handbook_window.h"
#include "language/translated.h"
#include "product/facts.h"
#include "worksheet/assignment_file.h"
#include "worksheet/hand_in_folder.h"
#include "worksheet/print_failure.h"
#include "worksheet/save_asker.h"
#include "worksheet/sheet_painter.h"

namespace worksheet {
namespace {

// Every control carries its name for screen readers, also where a label
// stands beside it, so that it is named however it is reached.
template <typename Control>
Control* Named(Control* control, const QString& name) {
    // Hands the same pointer back with its own type, so the call can wrap a `new` or an
    // addButton() in the middle of an expression.
    control->setAccessibleName(name);
    return control;
}

QSpinBox* NumberBox(int lowest, int highest, int value, const QString& name) {
    auto* box = Named(new QSpinBox, name);
    // The range has to come before the value: a new spin box accepts 0 to 99, and setValue() would
    // cut a larger number down to that. The clamp brings an order from outside the range to its
    // nearest end, so a count of 0 shows as 1.
    box->setRange(lowest, highest);
    box->setValue(std::clamp(value, lowest, highest));
    return box;
}

QCheckBox* KindBox(drill::ProblemKind kind, const drill::SheetRequest& request) {
    const QString name =
        SheetDialog::tr("%1 gesucht")
            .arg(QString::fromStdString(drill::QuantityName(kind, language::Translated())));
    auto* box = Named(new QCheckBox(name), name);
    // The box starts ticked if the order names its kind, however often or in whatever position.
    box->setChecked(std::find(request.Kinds.begin(), request.Kinds.end(), kind) !=
                    request.Kinds.end());
    return box;
}

// The name the teacher chose, with the assignment's extension if it lacks it.
QString AssignmentPath(const QString& chosen) {
    // A name that IsAssignmentFile accepts comes back unchanged. Any other keeps the ending it has
    // and gets the extension after it.
    return IsAssignmentFile(chosen) ? chosen : chosen + QStringLiteral("." PRODUCT_PROGRAM);
}

void SayNotPrinted(QWidget& parent, const QPrinter& printer) {
    QMessageBox message(QMessageBox::Warning,
                        SheetDialog::tr("Arbeitsblatt – %1").arg(QStringLiteral(PRODUCT_NAME)),
                        SheetDialog::tr("Das Arbeitsblatt konnte nicht gedruckt werden."),
                        QMessageBox::Ok, &parent);
    // The reason is read from the printer that failed, so the caller must pass the paint target
    // and not a new QPrinter.
    message.setInformativeText(WhyNotPrinted(printer));
    message.exec();
}

}  // namespace

// seed_ and practice_ are taken from the order here because no control shows them; Order() puts
// them back.
SheetDialog::SheetDialog(const SheetOrder& order, bool seedFixed, QWidget* parent)
    : QDialog(parent), seed_(order.Seed), seedFixed_(seedFixed), practice_(order.Practice) {
    const QString name = practice_
                             ? tr("Übungsblatt für %1").arg(QString::fromStdString(practice_->For))
                             : tr("Arbeitsblatt erstellen");
    setWindowTitle(name + QStringLiteral(" – " PRODUCT_NAME));
    setAccessibleName(name);
    const drill::SheetRequest& request = order.Request;
    level_ = NumberBox(drill::LowestLevel, drill::TopTaskLevel, request.Level, tr("Spielstärke"));
    count_ = NumberBox(1, drill::MaxSheetTasks, request.Count, tr("Anzahl der Aufgaben"));
    rate_ = KindBox(drill::ProblemKind::Prozentsatz, request);
    value_ = KindBox(drill::ProblemKind::Prozentwert, request);
    base_ = KindBox(drill::ProblemKind::Grundwert, request);
    solutions_ = Named(new QCheckBox(tr("mit Lösungsseite")), tr("mit Lösungsseite"));
    solutions_->setChecked(order.WithSolutions);

    auto* form = new QFormLayout;
    form->addRow(tr("&Spielstärke:"), level_);
    form->addRow(tr("&Anzahl der Aufgaben:"), count_);
    auto* kinds = new QVBoxLayout;
    for (QCheckBox* kind : {rate_, value_, base_}) {
        kinds->addWidget(kind);
        // Connected after KindBox has set the ticks. EnableButtons() uses preview_ and
        // assignment_, which are not created yet, so a toggle reaching it before this point would
        // follow uninitialised pointers.
        connect(kind, &QCheckBox::toggled, this, &SheetDialog::EnableButtons);
    }
    form->addRow(tr("Aufgaben:"), kinds);
    form->addRow(QString(), solutions_);

    auto* buttons = new QDialogButtonBox;
    preview_ =
        Named(buttons->addButton(tr("&Vorschau …"), QDialogButtonBox::ActionRole), tr("Vorschau"));
    preview_->setDefault(true);
    assignment_ =
        Named(buttons->addButton(tr("Als Ü&bung speichern …"), QDialogButtonBox::ActionRole),
              tr("Als Übung speichern"));
    connect(assignment_, &QPushButton::clicked, this, &SheetDialog::SaveAssignment);
    auto* close =
        Named(buttons->addButton(tr("S&chließen"), QDialogButtonBox::RejectRole), tr("Schließen"));
    connect(preview_, &QPushButton::clicked, this, &SheetDialog::ShowPreview);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // A practice sheet is explained where the handbook explains the diagnosis.
    QAction* openHandbook = handbook::HandbookAction(
        *this, practice_ ? handbook::PracticeSheetChapter : handbook::WorksheetChapter);
    addAction(openHandbook);
    auto* help =
        Named(buttons->addButton(openHandbook->text(), QDialogButtonBox::HelpRole), tr("Handbuch"));
    connect(help, &QPushButton::clicked, openHandbook, &QAction::trigger);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The ticks were set before the signals were connected, so the buttons' first state has to be
    // worked out by hand.
    EnableButtons();
}

SheetOrder SheetDialog::Order() const {
    SheetOrder order;
    order.Request.Level = level_->value();
    order.Request.Count = count_->value();
    // Emptied first, so that kinds a default request may hold do not mix with the ticked ones.
    // With no box ticked the list stays empty, the state in which EnableButtons() locks both
    // buttons.
    order.Request.Kinds.clear();
    const std::pair<QCheckBox*, drill::ProblemKind> kinds[] = {
        {rate_, drill::ProblemKind::Prozentsatz},
        {value_, drill::ProblemKind::Prozentwert},
        {base_, drill::ProblemKind::Grundwert},
    };
    for (const auto& [box, kind] : kinds) {
        if (box->isChecked()) {
            order.Request.Kinds.push_back(kind);
        }
    }
    order.Seed = seed_;
    order.WithSolutions = solutions_->isChecked();
    order.Practice = practice_;
    return order;
}

void SheetDialog::ShowPreview() {
    if (!seedFixed_) {
        // Drawn before Order() is called below, which copies seed_ into the sheet.
        seed_ = FreshSeed();
    }
    previewed_ = true;
    // Made once and kept until exec() returns. The lambda refers to it, so each repaint and each
    // print from this preview shows the same tasks.
    const Sheet sheet = MakeSheet(Order());
    QPrinter printer(QPrinter::HighResolution);
    // LayOutSheet expects a device with this page layout, so it is set before the preview asks for
    // any painting.
    printer.setPageLayout(SheetPageLayout());
    printer.setDocName(tr("Arbeitsblatt %1").arg(sheet.Order.Seed));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Arbeitsblatt – Vorschau"));
    // Asked for the preview and for each print from it; a print that fails
    // would otherwise end without a word.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet, &preview](QPrinter* target) {
                if (!PaintSheet(*target, sheet)) SayNotPrinted(preview, *target);
            });
    preview.exec();
}

void SheetDialog::SaveAssignment() {
    DialogSaveAsker asker(this);
    // An empty result needs no message here: either the teacher cancelled or SaveAssignmentTo has
    // already told what failed.
    if (const std::optional<QString> landing = AskAndSaveAssignment(asker))
        Say(QMessageBox::Information, *landing);
}

std::optional<QString> SheetDialog::AskAndSaveAssignment(SaveAsker& asker) {
    const std::optional<QString> chosen = asker.File();
    if (!chosen) return std::nullopt;
    // The extension is added before the check for an existing file, so the question about
    // replacing concerns the file that will really be written. Cancelling at any of the three
    // questions leaves the disk and the seed untouched.
    const QString path = AssignmentPath(*chosen);
    if (QFileInfo::exists(path) && !asker.MayReplace(path)) return std::nullopt;
    const std::optional<HandOut> handOut = asker.AskHandOut();
    if (!handOut) return std::nullopt;
    return SaveAssignmentTo(path, *handOut);
}

std::optional<QString> SheetDialog::SaveAssignmentTo(const QString& path, const HandOut& handOut) {
    const QString file = AssignmentPath(path);
    // The sheet printed from the preview and the assignment share their tasks.
    if (!seedFixed_ && !previewed_) seed_ = FreshSeed();
    // From here on the steps form a chain: each runs only while `fault` is empty. The assignment
    // file is written last, so a bad assignment or a failed hand-in folder leaves no new file
    // behind; a folder already prepared stays if the writing fails.
    const drill::Assignment assignment =
        MakeAssignment(Order(), handOut, QDateTime::currentDateTimeUtc());
    QString fault =
        QString::fromStdString(drill::AssignmentFault(assignment, language::Translated()));
    // A relative folder counts from the assignment's own folder, an absolute one is taken as it
    // is. For a file in /kurs, "abgabe" gives /kurs/abgabe and "../abgabe" gives /abgabe, while
    // /srv/abgabe stays.
    PreparedFolder handIn;
    if (fault.isEmpty())
        handIn = PrepareHandInFolder(
            QDir::cleanPath(QDir(QFileInfo(file).absolutePath()).filePath(handOut.HandIn)));
    if (fault.isEmpty()) fault = handIn.Fault;
    if (fault.isEmpty()) fault = WriteAssignmentFile(file, assignment);
    if (fault.isEmpty()) return handIn.Line;
    Say(QMessageBox::Warning, tr("Die Übung konnte nicht gespeichert werden: %1").arg(fault));
    return std::nullopt;
}

// The teacher's title and folder appear in these texts as typed, never as markup.
void SheetDialog::Say(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, tr("Übung speichern"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SheetDialog::EnableButtons() {
    // A sheet needs at least one kind to draw tasks from, so without a tick neither preview nor
    // saving can be started.
    const bool anyKind = rate_->isChecked() || value_->isChecked() || base_->isChecked();
    preview_->setEnabled(anyKind);
    assignment_->setEnabled(anyKind);
}

}  // namespace worksheet
