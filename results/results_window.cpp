#include "results/results_window.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "results/charts.h"
#include "results/class_table_model.h"
#include "results/csv_export.h"
#include "results/overview_report.h"
#include "results/pupil_view.h"

namespace results {

ResultsWindow::ResultsWindow(ClassReading reading, Audience audience, QWidget* parent)
    : QMainWindow(parent), reading_(std::move(reading)), audience_(audience) {
    setWindowTitle(audience == Audience::Pupil ? QStringLiteral("Auswertung: Mein Lernstand")
                                               : QStringLiteral("Auswertung"));
    setAccessibleName(windowTitle());
    resize(1200, 760);
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (audience == Audience::Pupil) {
        if (reading_.Pupils.empty())
            layout->addWidget(new QLabel(QStringLiteral("Es gibt noch kein Lernprotokoll."), page));
        else
            layout->addWidget(
                PupilView(reading_.Pupils.front().Figures, reading_.Pupils.front().Path, page), 1);
    } else {
        tabs_ = new QTabWidget(page);
        tabs_->setAccessibleName(QStringLiteral("Seiten"));
        tabs_->setTabsClosable(true);
        tabs_->addTab(ClassPage(), QStringLiteral("Klasse"));
        // The class page stays.
        tabs_->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
        connect(tabs_, &QTabWidget::tabCloseRequested, this, [this](int tab) {
            if (tab > 0) tabs_->widget(tab)->deleteLater();
        });
        layout->addWidget(tabs_, 1);
    }
    if (QWidget* notes = NotesList(page)) layout->addWidget(notes);
    setCentralWidget(page);
    AddMenus();
}

QWidget* ResultsWindow::ClassPage() {
    auto* page = new QSplitter(Qt::Horizontal);
    model_ = new ClassTableModel(reading_.Pupils, page);
    sorted_ = new QSortFilterProxyModel(page);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(ClassTableModel::SortRole);
    sorted_->setSortLocaleAware(true);
    auto* table = new QTableView(page);
    table->setObjectName(QStringLiteral("classTable"));
    table->setAccessibleName(QStringLiteral("Klassenübersicht"));
    table->setAccessibleDescription(
        QStringLiteral("Eine Zeile je Schüler; Eingabetaste öffnet den Schüler."));
    table->setModel(sorted_);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->resizeColumnsToContents();
    connect(table, &QTableView::activated, this, &ResultsWindow::OpenPupil);
    page->addWidget(table);
    page->addWidget(MistakeChart(ClassMistakes(reading_.Figures()),
                                 QStringLiteral("Fehlerarten der Klasse"), Qt::Vertical, page));
    page->setStretchFactor(0, 3);
    page->setStretchFactor(1, 1);
    return page;
}

QWidget* ResultsWindow::NotesList(QWidget* parent) const {
    if (reading_.Notes.empty()) return nullptr;
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QStringLiteral("Nicht oder mit Vorbehalt gezeigte Dateien:"), box);
    auto* list = new QListWidget(box);
    list->setAccessibleName(heading->text());
    heading->setBuddy(list);
    for (const FileNote& note : reading_.Notes)
        list->addItem(QStringLiteral("%1: %2%3")
                          .arg(QDir::toNativeSeparators(note.Path),
                               note.LeftOut ? QStringLiteral("weggelassen, ")
                                            : QStringLiteral("gezeigt, aber "),
                               note.Reason));
    // Room for a few notes; more scroll.
    constexpr int NotesInSight = 4;
    list->setMaximumHeight(list->sizeHintForRow(0) * std::min(list->count(), NotesInSight) +
                           2 * list->frameWidth() + 4);
    layout->addWidget(heading);
    layout->addWidget(list);
    return box;
}

void ResultsWindow::AddMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    if (audience_ == Audience::Teacher) {
        file->addAction(QStringLiteral("Als &CSV speichern …"), QKeySequence::Save, this,
                        &ResultsWindow::SaveCsv);
        file->addAction(QStringLiteral("Als &PDF speichern …"), this, &ResultsWindow::SavePdf);
        file->addAction(QStringLiteral("&Drucken …"), QKeySequence::Print, this,
                        &ResultsWindow::PrintWithPreview);
        file->addSeparator();
    }
    file->addAction(QStringLiteral("&Schließen"), QKeySequence::Close, this, &QWidget::close);
}

void ResultsWindow::OpenPupil(const QModelIndex& index) {
    if (!index.isValid()) return;
    const PupilEntry& pupil = model_->Pupil(sorted_->mapToSource(index).row());
    const QString login = QString::fromStdString(pupil.Figures.Login);
    for (int tab = 1; tab < tabs_->count(); ++tab)
        if (tabs_->widget(tab)->property("path").toString() == pupil.Path) {
            tabs_->setCurrentIndex(tab);
            return;
        }
    QWidget* view = PupilView(pupil.Figures, pupil.Path, tabs_);
    view->setProperty("path", pupil.Path);
    view->setAccessibleName(QStringLiteral("Schüler %1").arg(login));
    tabs_->setCurrentIndex(tabs_->addTab(view, login));
}

void ResultsWindow::SaveCsv() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als CSV speichern"),
                                                      QStringLiteral("auswertung.csv"),
                                                      QStringLiteral("CSV-Dateien (*.csv)"));
    if (path.isEmpty()) return;
    QString problem;
    if (!WriteOverviewCsv(path, reading_.Figures(), problem))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1 ließ sich nicht schreiben: %2").arg(path, problem));
}

void ResultsWindow::SavePdf() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als PDF speichern"),
                                                      QStringLiteral("auswertung.pdf"),
                                                      QStringLiteral("PDF-Dateien (*.pdf)"));
    if (path.isEmpty()) return;
    QString problem;
    if (!WriteOverviewPdf(path, reading_, problem))
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1 ließ sich nicht schreiben: %2").arg(path, problem));
}

void ResultsWindow::PrintWithPreview() {
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Druckvorschau: Klassenübersicht"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintOverview(reading_, *target); });
    preview.exec();
}

}  // namespace results
