/*
 * Shows read records in one window and lets a teacher open others, save or print the class table
 * and make practice sheets. The state is one reading and its audience: the constructor and
 * OpenRecords set them, and ShowReading rebuilds the central page from them. The menus are built
 * once, and ShowReading switches their actions on or off. Pointers to the page's widgets are null
 * when the page lacks them, so methods test for that before use. CSV, PDF and print take their
 * rows from ShownReading, which follows the choice above the table.
 */
#include "results/results_window.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "handbook/contents.h"
#include "handbook/handbook_window.h"
#include "language/paper.h"
#include "language/translated.h"
#include "results/assignment_page.h"
#include "results/charts.h"
#include "results/class_table_model.h"
#include "results/csv_export.h"
#include "results/overview_report.h"
#include "results/pupil_view.h"
#include "results/recent_folders.h"
#include "worksheet/practice_dialog.h"
#include "worksheet/practice_planning.h"

namespace results {
namespace {

// The local files and folders among what is dragged; none for a web address.
QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    return paths;
}

}  // namespace

ResultsWindow::ResultsWindow(reading::ClassReading classReading, Audience audience, QWidget* parent)
    : QMainWindow(parent), reading_(std::move(classReading)), audience_(audience) {
    resize(1200, 760);
    setAcceptDrops(true);
    // The menus come first: ShowReading enables classActions_ and practice_, which have no actions
    // until AddMenus has run.
    AddMenus();
    ShowReading();
}

// A pupil sees their own view, or a line saying that there is no record yet; a teacher sees tabs,
// or the invitation when no pupil was read. Pupil tabs opened before a rebuild are not carried
// over.
void ResultsWindow::ShowReading() {
    setWindowTitle(audience_ == Audience::Pupil ? tr("Auswertung: Mein Lernstand")
                                                : tr("Auswertung"));
    setAccessibleName(windowTitle());
    // These point into the page about to be replaced. A new page without tabs or row choice does
    // not set them again, and later calls would follow pointers to deleted widgets.
    tabs_ = nullptr;
    assignment_ = nullptr;
    model_ = nullptr;
    sorted_ = nullptr;
    rows_ = nullptr;
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (audience_ == Audience::Pupil) {
        if (reading_.Pupils.empty())
            layout->addWidget(new QLabel(tr("Es gibt noch kein Lernprotokoll."), page));
        else
            layout->addWidget(PupilView(reading_.Pupils.front().Figures,
                                        reading_.Pupils.front().Path, Reader::Pupil, page),
                              1);
    } else if (reading_.Pupils.empty()) {
        layout->addWidget(Invitation(), 1);
    } else {
        tabs_ = new QTabWidget(page);
        tabs_->setAccessibleName(tr("Seiten"));
        tabs_->setTabsClosable(true);
        tabs_->addTab(ClassPage(), tr("Klasse"));
        if (!reading::AssignmentsIn(reading_).empty()) {
            assignment_ = new AssignmentPage(reading_, tabs_);
            assignment_->setAccessibleName(tr("Aufgaben der Übung"));
            tabs_->addTab(assignment_, tr("Aufgaben der Übung"));
        }
        // Tabs below this count are fixed: 1 for the class alone, 2 with the assignment page.
        // OpenPupil and MakePracticeSheet take the tabs from this index on as pupils, so a further
        // fixed page has to be added before this line.
        fixedTabs_ = tabs_->count();
        for (int tab = 0; tab < fixedTabs_; ++tab)
            tabs_->tabBar()->setTabButton(tab, QTabBar::RightSide, nullptr);
        // The tab bar that sends this signal is still at work, so the page is deleted later;
        // QTabWidget drops the tab once its page is gone.
        connect(tabs_, &QTabWidget::tabCloseRequested, this, [this](int tab) {
            if (tab >= fixedTabs_) tabs_->widget(tab)->deleteLater();
        });
        layout->addWidget(tabs_, 1);
    }
    // Each branch above gave the layout exactly one item, so item 0 is the whole content; it moves
    // into a splitter with the notes below it.
    if (QWidget* notes = NotesList(page)) {
        // The notes explain a pupil's odd row: they keep room for a few whole
        // lines, and the teacher may give them more.
        auto* split = new QSplitter(Qt::Vertical, page);
        split->setChildrenCollapsible(false);
        // The layout gives up its item, which the caller then owns.
        const std::unique_ptr<QLayoutItem> tabs(layout->takeAt(0));
        split->addWidget(tabs->widget());
        split->addWidget(notes);
        split->setStretchFactor(0, 1);
        split->setStretchFactor(1, 0);
        // QSplitter scales these sizes to the room there is: the notes start near their minimum
        // height and the content gets the rest. With stretch 1 and 0, later growth of the window
        // goes to the content.
        split->setSizes({height(), notes->minimumSizeHint().height()});
        layout->addWidget(split, 1);
    }
    // QMainWindow takes over the new page and deletes the previous one later, through the event
    // loop, so a rebuild does not destroy a widget whose handler is still running.
    setCentralWidget(page);
    // Saving and printing need a class on screen, while a practice sheet can also be made from a
    // pupil's own record.
    const bool classShown = audience_ == Audience::Teacher && !reading_.Pupils.empty();
    for (QAction* action : classActions_) action->setEnabled(classShown);
    practice_->setEnabled(!reading_.Pupils.empty());
}

// The label is made without a parent; the layout in ShowReading gives it one. Assistive tools get
// the two sentences without the paragraph markup.
QWidget* ResultsWindow::Invitation() {
    const QString state = tr("Noch ist keine Klasse geöffnet.");
    const QString how =
        tr("Öffnen Sie Lernprotokolle oder Abgaben mit „Datei → Öffnen …“ oder einen Ordner mit "
           "ihnen mit „Datei → Ordner öffnen …“, oder ziehen Sie Dateien und Ordner in dieses "
           "Fenster.");
    auto* label = new QLabel(QStringLiteral("<p>%1</p><p>%2</p>").arg(state, how));
    label->setObjectName(QStringLiteral("invitation"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::RichText);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(state);
    label->setAccessibleDescription(how);
    QFont larger = label->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    label->setFont(larger);
    label->setMargin(48);
    return label;
}

// The table shows sorted_, which orders and filters what model_ holds. An index from the table is
// therefore a proxy index and must go through mapToSource before it picks a pupil. The page owns
// both models, so they go with it.
QWidget* ResultsWindow::ClassPage() {
    auto* page = new QSplitter(Qt::Vertical);
    model_ = new ClassTableModel(reading_.Pupils, page);
    sorted_ = new QSortFilterProxyModel(page);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(ClassTableModel::SortRole);
    sorted_->setSortLocaleAware(true);
    // The proxy matches this role's value in column 0, its default, against the pattern set in
    // RowsChoice; with no pattern each row passes.
    sorted_->setFilterRole(ClassTableModel::AssignmentRole);
    auto* tableAndChoice = new QWidget(page);
    auto* layout = new QVBoxLayout(tableAndChoice);
    layout->setContentsMargins(0, 0, 0, 0);
    if (QWidget* choice = RowsChoice(tableAndChoice)) layout->addWidget(choice);
    auto* table = new QTableView(tableAndChoice);
    table->setObjectName(QStringLiteral("classTable"));
    table->setAccessibleName(tr("Klassenübersicht"));
    table->setAccessibleDescription(tr("Eine Zeile je Schüler; Eingabetaste öffnet den Schüler."));
    table->setModel(sorted_);
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    FitColumnsGiving(*table, static_cast<int>(AssignmentColumn));
    connect(table, &QTableView::activated, this, &ResultsWindow::OpenPupil);
    layout->addWidget(table, 1);
    page->addWidget(tableAndChoice);
    // Counts the mistakes of the whole reading; the row choice filters the table and leaves this
    // chart as it is.
    page->addWidget(MistakeChart(reading::ClassMistakes(reading_.Figures()),
                                 tr("Fehlerarten der Klasse"), Qt::Horizontal, page));
    page->setStretchFactor(0, 3);
    page->setStretchFactor(1, 2);
    return page;
}

// Returns null when there is no assignment to choose; rows_ then stays null, which ShownReading
// takes as a wish for the whole reading.
QWidget* ResultsWindow::RowsChoice(QWidget* parent) {
    const std::vector<reading::AssignmentChoice> assignments = reading::AssignmentsIn(reading_);
    if (assignments.empty()) return nullptr;
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("&Zeigen:"), box);
    rows_ = new QComboBox(box);
    rows_->setObjectName(QStringLiteral("rowsChoice"));
    rows_->setAccessibleName(tr("Gezeigte Zeilen"));
    rows_->setAccessibleDescription(
        tr("Alle Zeilen, nur die freien Spiele und Lernprotokolle, oder die Abgaben einer Übung."));
    // The item's data is the assignment's id to show; none shows every row.
    rows_->addItem(tr("alle Übungen und freien Spiele"));
    // An empty string is still a valid QVariant, unlike the missing data of the item above. The
    // filter and ShownReading therefore take it as a choice of its own: the rows with an empty
    // assignment id.
    rows_->addItem(tr("nur freie Spiele und Lernprotokolle"), QString());
    for (const reading::AssignmentChoice& assignment : assignments)
        rows_->addItem(tr("Übung „%1“").arg(QString::fromStdString(assignment.Label)),
                       QString::fromStdString(assignment.Id));
    label->setBuddy(rows_);
    connect(rows_, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant assignment = rows_->currentData();
        // Escaped and anchored, the id matches literally and as a whole: choosing 3.1 shows
        // neither 3x1 nor 13.1. Without valid data the empty expression lets each row pass again.
        sorted_->setFilterRegularExpression(
            assignment.isValid() ? QRegularExpression(QRegularExpression::anchoredPattern(
                                       QRegularExpression::escape(assignment.toString())))
                                 : QRegularExpression());
    });
    layout->addWidget(label);
    layout->addWidget(rows_);
    layout->addStretch(1);
    return box;
}

// Copies the reading cut down to the chosen rows. It compares the same ids as the table's filter
// but keeps the order of the reading, whatever column the table is sorted by.
reading::ClassReading ResultsWindow::ShownReading() const {
    const QVariant assignment = rows_ ? rows_->currentData() : QVariant();
    if (!assignment.isValid()) return reading_;
    reading::ClassReading shown;
    // The notes stay whole under any choice, since they belong to files and not to the rows
    // chosen.
    shown.Notes = reading_.Notes;
    const std::string id = assignment.toString().toStdString();
    for (const reading::PupilEntry& pupil : reading_.Pupils)
        if (pupil.Figures.AssignmentId == id) shown.Pupils.push_back(pupil);
    return shown;
}

QWidget* ResultsWindow::NotesList(QWidget* parent) const {
    if (reading_.Notes.empty()) return nullptr;
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(tr("Nicht oder mit Vorbehalt gezeigte Dateien:"), box);
    auto* list = new QListWidget(box);
    list->setObjectName(QStringLiteral("notes"));
    list->setAccessibleName(heading->text());
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heading->setBuddy(list);
    for (const reading::FileNote& note : reading_.Notes) {
        const QFileInfo file(note.Path);
        auto* item = new QListWidgetItem(
            (note.LeftOut ? tr("%1 – nicht gezeigt: %2") : tr("%1 – gezeigt, aber: %2"))
                .arg(file.fileName(), note.Reason),
            list);
        item->setToolTip(QDir::toNativeSeparators(note.Path));
    }
    constexpr int LinesInSight = 3;
    // Three text lines, the frame above and below, and 8 pixels to spare: a line spacing of 17 and
    // a frame of 1 make 51 + 2 + 8 = 61.
    list->setMinimumHeight(list->fontMetrics().lineSpacing() * LinesInSight +
                           2 * list->frameWidth() + 8);
    layout->addWidget(heading);
    layout->addWidget(list, 1);
    return box;
}

void ResultsWindow::AddMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Datei"));
    file->addAction(tr("Ö&ffnen …"), QKeySequence::Open, this, &ResultsWindow::ChooseFiles);
    file->addAction(tr("&Ordner öffnen …"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), this,
                    &ResultsWindow::ChooseFolder);
    recent_ = file->addMenu(tr("&Zuletzt geöffnet"));
    FillRecentMenu();
    file->addSeparator();
    classActions_ = {file->addAction(tr("Als &CSV speichern …"), QKeySequence::Save, this,
                                     &ResultsWindow::SaveCsv),
                     file->addAction(tr("Als &PDF speichern …"), this, &ResultsWindow::SavePdf),
                     file->addAction(tr("&Drucken …"), QKeySequence::Print, this,
                                     &ResultsWindow::PrintWithPreview)};
    practice_ = file->addAction(tr("Ü&bungsblatt …"), this, &ResultsWindow::MakePracticeSheet);
    file->addSeparator();
    file->addAction(tr("&Schließen"), QKeySequence::Close, this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(tr("&Hilfe"));
    help->addAction(handbook::HandbookAction(*this, handbook::EvaluationChapter));
}

void ResultsWindow::FillRecentMenu() {
    recent_->clear();
    const QStringList folders = RecentFolders();
    for (const QString& folder : folders)
        recent_->addAction(QDir::toNativeSeparators(folder), this,
                           [this, folder] { OpenRecords({folder}); });
    recent_->setEnabled(!folders.isEmpty());
}

// Shows the named records as a class, even when the window held a pupil's own record before. The
// result tells whether a pupil was read: with notes alone the page is replaced and the answer is
// still false. An empty list, as from a cancelled dialog, changes nothing; so does a search
// without pupils or notes, apart from its message.
bool ResultsWindow::OpenRecords(const QStringList& filesAndFolders) {
    if (filesAndFolders.isEmpty()) return false;
    reading::ClassReading classReading =
        reading::ReadClass(reading::FindRecordFiles(filesAndFolders));
    if (classReading.Pupils.empty() && classReading.Notes.empty()) {
        QMessageBox::information(
            this, windowTitle(),
            tr("In %1 ist kein Lernprotokoll (*.sqlite, *.sqlite3, *.db).")
                .arg(QDir::toNativeSeparators(filesAndFolders.join(QStringLiteral(", ")))));
        return false;
    }
    RememberOpened(filesAndFolders);
    // Later: the entry of the menu that may have asked for this is still at work.
    QMetaObject::invokeMethod(this, &ResultsWindow::FillRecentMenu, Qt::QueuedConnection);
    reading_ = std::move(classReading);
    audience_ = Audience::Teacher;
    ShowReading();
    return !reading_.Pupils.empty();
}

void ResultsWindow::ChooseFiles() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Lernprotokolle öffnen"), RecentFolders().value(0),
        tr("Lernprotokolle und Abgaben (*.sqlite *.sqlite3 *.db);;Alle Dateien (*)"));
    OpenRecords(files);
}

void ResultsWindow::ChooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Ordner mit Lernprotokollen öffnen"), RecentFolders().value(0));
    // A cancelled dialog gives an empty string. It is tested here because a list holding that
    // string is not empty and would pass the test in OpenRecords.
    if (!folder.isEmpty()) OpenRecords({folder});
}

void ResultsWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without this acceptance Qt delivers no drop; a drag of web addresses alone is turned away
    // here.
    if (!LocalPaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ResultsWindow::dropEvent(QDropEvent* event) {
    // Copied out now, since the event's data need not outlive this handler, while the queued call
    // runs after it.
    const QStringList paths = LocalPaths(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    // The dialog that may follow must not block the desktop's drag.
    QMetaObject::invokeMethod(
        this, [this, paths] { OpenRecords(paths); }, Qt::QueuedConnection);
}

// Opens the pupil of a table row in a new tab, or brings forward the tab already open. Tabs are
// told apart by the record's path, since two files may hold the same login.
void ResultsWindow::OpenPupil(const QModelIndex& index) {
    if (!index.isValid() || !model_) return;
    // The row on screen depends on sorting and filter: with model row 0 filtered out and the order
    // otherwise kept, screen row 0 is model row 1.
    const reading::PupilEntry& pupil = model_->Pupil(sorted_->mapToSource(index).row());
    const QString login = QString::fromStdString(pupil.Figures.Login);
    for (int tab = fixedTabs_; tab < tabs_->count(); ++tab)
        if (tabs_->widget(tab)->property("path").toString() == pupil.Path) {
            tabs_->setCurrentIndex(tab);
            return;
        }
    QWidget* view = PupilView(pupil.Figures, pupil.Path, Reader::Teacher, tabs_);
    view->setProperty("path", pupil.Path);
    view->setAccessibleName(tr("Schüler %1").arg(login));
    tabs_->setCurrentIndex(tabs_->addTab(view, login));
}

// Empty for the whole reading as well as for the free games; ShownReading tells those two apart,
// while this id serves the heading of the paper.
std::string ResultsWindow::ChosenAssignment() const {
    return rows_ ? rows_->currentData().toString().toStdString() : std::string();
}

void ResultsWindow::SaveCsv() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Als CSV speichern"), tr("auswertung.csv"), tr("CSV-Dateien (*.csv)"));
    if (path.isEmpty()) return;
    QString problem;
    if (!WriteOverviewCsv(path, ShownReading().Figures(), problem))
        QMessageBox::warning(this, windowTitle(),
                             tr("%1 ließ sich nicht schreiben: %2").arg(path, problem));
}

void ResultsWindow::SavePdf() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Als PDF speichern"), tr("auswertung.pdf"), tr("PDF-Dateien (*.pdf)"));
    if (path.isEmpty()) return;
    QString problem;
    if (!WriteOverviewPdf(path, ShownReading(), ChosenAssignment(), problem))
        QMessageBox::warning(this, windowTitle(),
                             tr("%1 ließ sich nicht schreiben: %2").arg(path, problem));
}

void ResultsWindow::PrintWithPreview() {
    QPrinter printer;
    // The printer's own paper is its driver's guess; the user's country knows better.
    printer.setPageSize(language::UsersPaper());
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Druckvorschau: Klassenübersicht"));
    // The preview asks for painting whenever it needs its pages anew, so the overview is drawn
    // again onto the printer it passes. The connection must stand before exec, which shows the
    // first pages.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        PrintOverview(ShownReading(), ChosenAssignment(), *target);
    });
    preview.exec();
}

// Plans for one pupil when their tab is in front or the record is the user's own, else for the
// class. The class plan covers the whole reading, not just the rows chosen above the table.
void ResultsWindow::MakePracticeSheet() {
    if (reading_.Pupils.empty()) return;
    // The pointer leads into reading_ and holds until that is replaced; the plan is made from it
    // before OpenPracticeSheet starts.
    const auto shown = [this]() -> const reading::PupilEntry* {
        if (audience_ == Audience::Pupil) return &reading_.Pupils.front();
        if (!tabs_ || tabs_->currentIndex() < fixedTabs_) return nullptr;
        const QString path = tabs_->currentWidget()->property("path").toString();
        const auto pupil =
            std::find_if(reading_.Pupils.begin(), reading_.Pupils.end(),
                         [&](const reading::PupilEntry& entry) { return entry.Path == path; });
        return pupil == reading_.Pupils.end() ? nullptr : &*pupil;
    }();
    worksheet::OpenPracticeSheet(
        shown ? worksheet::PlanForPupil(shown->Figures, language::Translated())
              : worksheet::PlanForClass(reading_.Figures(), language::Translated()),
        this);
}

}  // namespace results
