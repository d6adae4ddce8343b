/*
 * Typing in the search field rebuilds the chapter list with hit counts, and picking an entry sets
 * the page's source. The page's sourceChanged signal then moves the list's selection, names the
 * page for screen readers and fits the pictures. The page's source is the one record of which
 * chapter is shown, so a link followed in the page and a call of ShowChapter update the rest
 * alike. OpenHandbook looks for an existing window among its caller's direct children before it
 * makes one.
 */
#include "handbook/handbook_window.h"

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include "product/facts.h"

namespace handbook {
namespace {

// Where a list item keeps its chapter's file name; the row that reports no hits has none.
constexpr int FileRole = Qt::UserRole;

QString FileOf(const QUrl& source) {
    return source.isLocalFile() ? QFileInfo(source.toLocalFile()).fileName() : QString();
}

}  // namespace

HandbookWindow::HandbookWindow(Handbook book, QWidget* parent)
    : QMainWindow(parent), book_(std::move(book)) {
    setWindowTitle(tr("Handbuch – %1").arg(QStringLiteral(PRODUCT_NAME)));
    setAccessibleName(windowTitle());
    resize(1000, 720);

    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("In allen Kapiteln suchen"));
    search_->setAccessibleName(tr("Suchen"));
    search_->setClearButtonEnabled(true);
    auto* searchLabel = new QLabel(tr("&Suchen:"));
    searchLabel->setBuddy(search_);
    contents_ = new QListWidget;
    contents_->setAccessibleName(tr("Inhalt"));
    contents_->setWordWrap(true);
    auto* contentsLabel = new QLabel(tr("&Inhalt:"));
    contentsLabel->setBuddy(contents_);
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(contentsLabel);
    sideLayout->addWidget(contents_, 1);

    page_ = new QTextBrowser;
    page_->setAccessibleDescription(tr("Kapitel"));
    // Only addresses outside the file system go to the desktop's browser; a link to another
    // chapter loads in the page and emits sourceChanged.
    page_->setOpenExternalLinks(true);
    // Pictures fit to the page's width would change it, and so themselves, as a
    // scroll bar came and went.
    page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* splitter = new QSplitter;
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    splitter->setContentsMargins(margin, margin, margin, margin);
    splitter->addWidget(side);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    // Together the 1000 pixels the window starts with; the splitter scales them to the room inside
    // its margins.
    splitter->setSizes({260, 740});
    setCentralWidget(splitter);

    connect(search_, &QLineEdit::textChanged, this, &HandbookWindow::ListChapters);
    connect(search_, &QLineEdit::returnPressed, this, &HandbookWindow::FindNext);
    // Enter activates an item, but whether a single click does too depends on the style, so clicks
    // are connected as well.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](const QListWidgetItem* item) { ShowChapter(item->data(FileRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { ShowChapter(item->data(FileRole).toString()); });
    // Emitted once the new document is loaded, which FitPictures needs, as it walks that document.
    connect(page_, &QTextBrowser::sourceChanged, this, &HandbookWindow::FollowSource);
    connect(page_, &QTextBrowser::sourceChanged, this, &HandbookWindow::FitPictures);
    // Dragging the splitter changes the page's width without resizing the window, so the viewport
    // itself is watched.
    page_->viewport()->installEventFilter(this);
    // A screen reader reads on where the window opens: the chapter asked for.
    page_->setFocus();
    ListChapters();
    if (!book_.IsFound()) {
        page_->setPlainText(
            tr("Das Handbuch wurde nicht gefunden. Es wird mit %1 installiert, in den Ordner %2. "
               "Installieren Sie das Paket neu oder fragen Sie die Person, die die Rechner "
               "betreut.")
                .arg(QStringLiteral(PRODUCT_NAME), QDir::toNativeSeparators(book_.Folder())));
    }
}

void HandbookWindow::ShowChapter(const QString& file) {
    // Keeps the constructor's message on the page, and front() below from an empty list.
    if (!book_.IsFound()) return;
    const QString shown = book_.Has(file) ? file : book_.Chapters().front().File;
    // Loads before it returns, so the pictures have their final heights when the search below
    // scrolls to a hit.
    page_->setSource(QUrl::fromLocalFile(book_.FilePath(shown)), QTextDocument::MarkdownResource);
    if (const QString term = search_->text().trimmed(); !term.isEmpty()) page_->find(term);
}

QString HandbookWindow::ShownChapter() const { return FileOf(page_->source()); }

void HandbookWindow::ListChapters() {
    const QString term = search_->text().trimmed();
    contents_->clear();
    for (const Chapter& chapter : book_.Chapters()) {
        QString title = chapter.Title;
        if (!term.isEmpty()) {
            // Counted in the text without its marks, so a term that stands only in a link's
            // address is no hit.
            const int found = Occurrences(book_.Text(chapter.File), term);
            if (found == 0) continue;
            // tr() fills in %n and arg() the title after it: "Start" with 3 hits becomes "Start (3
            // Treffer)".
            title = tr("%1 (%n Treffer)", nullptr, found).arg(chapter.Title);
        }
        auto* item = new QListWidgetItem(title, contents_);
        item->setData(FileRole, chapter.File);
    }
    if (!term.isEmpty() && contents_->count() == 0) {
        auto* none = new QListWidgetItem(tr("„%1“ steht in keinem Kapitel.").arg(term), contents_);
        // Not selectable, so the notice cannot be highlighted like a chapter.
        none->setFlags(Qt::ItemIsEnabled);
    }
    // clear() dropped the selection; this restores it if the chapter shown is still listed.
    FollowSource(page_->source());
}

void HandbookWindow::FollowSource(const QUrl& source) {
    const QString file = FileOf(source);
    // Said by a screen reader when the chapter gets the focus.
    for (const Chapter& chapter : book_.Chapters())
        if (chapter.File == file) page_->setAccessibleName(chapter.Title);
    for (int row = 0; row < contents_->count(); ++row) {
        if (contents_->item(row)->data(FileRole).toString() == file) {
            // Loads nothing: only clicks and activation are connected to ShowChapter, so following
            // the source cannot loop back into setting it.
            contents_->setCurrentRow(row);
            return;
        }
    }
    // The search may have filtered out the chapter shown; no other row may then look current.
    contents_->setCurrentRow(-1);
}

bool HandbookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_->viewport() && event->type() == QEvent::Resize) FitPictures();
    return QMainWindow::eventFilter(watched, event);
}

void HandbookWindow::FitPictures() {
    QTextDocument* document = page_->document();
    // The margin lies on both sides: a viewport of 700 with a margin of 4 leaves 692. At least 1,
    // so that no picture gets a width of zero.
    const qreal room =
        std::max<qreal>(page_->viewport()->width() - 2 * document->documentMargin(), 1);
    // Found first and changed after, as a change of format may split the fragments.
    QList<std::pair<QTextFragment, QTextImageFormat>> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator piece = block.begin(); !piece.atEnd(); ++piece)
            if (const QTextImageFormat picture = piece.fragment().charFormat().toImageFormat();
                picture.isValid())
                pictures.append({piece.fragment(), picture});
    for (auto& [fragment, picture] : pictures) {
        const QString file = page_->source().resolved(QUrl(picture.name())).toLocalFile();
        // Taken from the file, not from the format, which may hold an earlier, narrower width; so
        // a picture grows back when the page widens.
        const QSize size = QImageReader(file).size();
        if (!size.isValid()) continue;
        const qreal width = std::min<qreal>(size.width(), room);
        // Spares decoding and scaling again while a resize leaves the width as it was. A picture
        // not yet fitted has width 0 and goes on.
        if (qFuzzyCompare(picture.width(), width)) continue;
        // Scaled smoothly here: the page would shrink it pixel by pixel, and the
        // text in the window it shows would turn unreadable.
        const qreal ratio = page_->devicePixelRatioF();
        // In device pixels: a width of 692 at a ratio of 2 needs 1384.
        QImage shown = QImage(file).scaledToWidth(qRound(width * ratio), Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        // The document looks its pictures up by their address from its own.
        document->addResource(QTextDocument::ImageResource,
                              document->baseUrl().resolved(QUrl(picture.name())), shown);
        picture.setWidth(width);
        picture.setHeight(width * size.height() / size.width());
        // Setting a format leaves the text's length alone, so the positions of the fragments still
        // to come stay valid.
        QTextCursor cursor(document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture);
    }
}

void HandbookWindow::FindNext() {
    const QString term = search_->text().trimmed();
    if (term.isEmpty() || page_->find(term)) return;
    // Not further on in this chapter: the next chapter that has it, round to
    // the first, and this one again from its start.
    const QList<Chapter>& chapters = book_.Chapters();
    qsizetype shown = 0;
    while (shown < chapters.size() && chapters[shown].File != ShownChapter()) ++shown;
    // Ends on the chapter shown itself: of five with index 3 shown, it tries 4, 0, 1, 2, 3.
    // Without chapters the loop never runs, nor its modulo by zero.
    for (qsizetype step = 1; step <= chapters.size(); ++step) {
        const Chapter& next = chapters[(shown + step) % chapters.size()];
        if (Occurrences(book_.Text(next.File), term) > 0) {
            ShowChapter(next.File);
            return;
        }
    }
}

// Closing only hides the window, so its search term and size are kept, and the files are read just
// once for each `from`.
void OpenHandbook(QWidget& from, const QString& chapter) {
    auto* window = from.findChild<HandbookWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window =
            new HandbookWindow(Handbook::Load(HandbookFolders(), SpokenHandbookLanguage()), &from);
    window->ShowChapter(chapter);
    window->show();
    window->raise();
    window->activateWindow();
}

QAction* HandbookAction(QWidget& from, const QString& chapter) {
    auto* action = new QAction(HandbookWindow::tr("&Handbuch"), &from);
    action->setShortcut(QKeySequence::HelpContents);
    action->setShortcutContext(Qt::WindowShortcut);
    // With `from` as context the connection ends when it is destroyed, so the captured reference
    // cannot outlive it; the chapter is copied.
    QObject::connect(action, &QAction::triggered, &from,
                     [&from, chapter] { OpenHandbook(from, chapter); });
    return action;
}

}  // namespace handbook
