#include "worksheet/sheet_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "product/facts.h"
#include "worksheet/assignment_file.h"
#include "worksheet/print_failure.h"
#include "worksheet/sheet_painter.h"

namespace worksheet {
namespace {

// Every control carries its German name for screen readers, also where a label
// stands beside it, so that it is named however it is reached.
template <typename Control>
Control* Named(Control* control, const QString& name) {
    control->setAccessibleName(name);
    return control;
}

QSpinBox* NumberBox(int lowest, int highest, int value, const QString& name) {
    auto* box = Named(new QSpinBox, name);
    box->setRange(lowest, highest);
    box->setValue(std::clamp(value, lowest, highest));
    return box;
}

QCheckBox* KindBox(drill::ProblemKind kind, const drill::SheetRequest& request) {
    const QString name = QString::fromUtf8(drill::QuantityName(kind)) + QStringLiteral(" gesucht");
    auto* box = Named(new QCheckBox(name), name);
    box->setChecked(std::find(request.Kinds.begin(), request.Kinds.end(), kind) !=
                    request.Kinds.end());
    return box;
}

void SayNotPrinted(QWidget& parent, const QPrinter& printer) {
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Arbeitsblatt – " PRODUCT_NAME),
                        QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."),
                        QMessageBox::Ok, &parent);
    message.setInformativeText(WhyNotPrinted(printer));
    message.exec();
}

}  // namespace

SheetDialog::SheetDialog(const SheetOrder& order, bool seedFixed, QWidget* parent)
    : QDialog(parent), seed_(order.Seed), seedFixed_(seedFixed), practice_(order.Practice) {
    const QString name = practice_
                             ? tr("Übungsblatt für %1").arg(QString::fromStdString(practice_->For))
                             : QStringLiteral("Arbeitsblatt erstellen");
    setWindowTitle(name + QStringLiteral(" – " PRODUCT_NAME));
    setAccessibleName(name);
    const drill::SheetRequest& request = order.Request;
    level_ = NumberBox(drill::LowestLevel, drill::TopTaskLevel, request.Level,
                       QStringLiteral("Spielstärke"));
    count_ =
        NumberBox(1, drill::MaxSheetTasks, request.Count, QStringLiteral("Anzahl der Aufgaben"));
    rate_ = KindBox(drill::ProblemKind::Prozentsatz, request);
    value_ = KindBox(drill::ProblemKind::Prozentwert, request);
    base_ = KindBox(drill::ProblemKind::Grundwert, request);
    solutions_ = Named(new QCheckBox(QStringLiteral("mit Lösungsseite")),
                       QStringLiteral("mit Lösungsseite"));
    solutions_->setChecked(order.WithSolutions);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Spielstärke:"), level_);
    form->addRow(QStringLiteral("&Anzahl der Aufgaben:"), count_);
    auto* kinds = new QVBoxLayout;
    for (QCheckBox* kind : {rate_, value_, base_}) {
        kinds->addWidget(kind);
        connect(kind, &QCheckBox::toggled, this, &SheetDialog::EnableButtons);
    }
    form->addRow(QStringLiteral("Aufgaben:"), kinds);
    form->addRow(QString(), solutions_);

    auto* buttons = new QDialogButtonBox;
    preview_ =
        Named(buttons->addButton(QStringLiteral("&Vorschau …"), QDialogButtonBox::ActionRole),
              QStringLiteral("Vorschau"));
    preview_->setDefault(true);
    assignment_ = Named(
        buttons->addButton(QStringLiteral("Als Ü&bung speichern …"), QDialogButtonBox::ActionRole),
        QStringLiteral("Als Übung speichern"));
    connect(assignment_, &QPushButton::clicked, this, &SheetDialog::SaveAssignment);
    auto* close =
        Named(buttons->addButton(QStringLiteral("S&chließen"), QDialogButtonBox::RejectRole),
              QStringLiteral("Schließen"));
    connect(preview_, &QPushButton::clicked, this, &SheetDialog::ShowPreview);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    EnableButtons();
}

SheetOrder SheetDialog::Order() const {
    SheetOrder order;
    order.Request.Level = level_->value();
    order.Request.Count = count_->value();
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
        seed_ = FreshSeed();
    }
    const Sheet sheet = MakeSheet(Order());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(SheetPageLayout());
    printer.setDocName(QStringLiteral("Arbeitsblatt %1").arg(sheet.Order.Seed));
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Arbeitsblatt – Vorschau"));
    // Asked for the preview and for each print from it; a print that fails
    // would otherwise end without a word.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet, &preview](QPrinter* target) {
                if (!PaintSheet(*target, sheet)) SayNotPrinted(preview, *target);
            });
    preview.exec();
}

void SheetDialog::SaveAssignment() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Übung speichern"), QString(),
                                     QStringLiteral("Übungen (*." PRODUCT_PROGRAM ")"));
    if (!path.isEmpty()) SaveAssignmentTo(path);
}

bool SheetDialog::SaveAssignmentTo(const QString& path) {
    const QString file = IsAssignmentFile(path) ? path : path + QStringLiteral("." PRODUCT_PROGRAM);
    if (!seedFixed_) seed_ = FreshSeed();
    const QString fault = WriteAssignmentFile(
        file, MakeAssignment(Order(), HandOut{}, QDateTime::currentDateTimeUtc()));
    if (fault.isEmpty()) return true;
    QMessageBox::warning(
        this, QStringLiteral("Übung speichern"),
        QStringLiteral("Die Übung konnte nicht gespeichert werden: %1").arg(fault));
    return false;
}

void SheetDialog::EnableButtons() {
    const bool anyKind = rate_->isChecked() || value_->isChecked() || base_->isChecked();
    preview_->setEnabled(anyKind);
    assignment_->setEnabled(anyKind);
}

}  // namespace worksheet
