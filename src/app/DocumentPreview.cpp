/*
 * Shows the assembled documents as PDF pages under a toolbar. Page, zoom and chooser commands act
 * inside the widget, while print, save, open and back are only forwarded as signals for the window
 * to carry out. setDocuments replaces the list, keeps the document that shared the earlier page
 * number, and goes through setCurrentIndex. That in turn calls showCurrent, which reloads the
 * QPdfDocument and jumps to the first page. The page label follows the view's page navigator, and
 * print draws every page of the loaded PDF onto the printer from images of at most 300 dpi.
 */
#include "app/DocumentPreview.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace scrivix {

namespace {

// Zoom In multiplies by this and Zoom Out divides by it. Two Zoom Ins from 1.0 give 1.5625.
constexpr double kZoomStep = 1.25;
// zoomBy clamps every factor into the range kMinZoom to kMaxZoom.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
// The highest resolution print renders a page at, whatever the printer's own resolution.
constexpr int kMaxPrintDpi = 300;

} // namespace

// Every widget is parented to this, so Qt deletes them with it. The commands are added to the
// toolbar in the order they appear.
DocumentPreview::DocumentPreview(QWidget* parent)
    : QWidget(parent), m_bar(new QToolBar(this)), m_chooser(new QComboBox(this)),
      m_pageLabel(new QLabel(this)), m_pdf(new QPdfDocument(this)), m_view(new QPdfView(this))
{
    setObjectName(QStringLiteral("pnlPreview"));
    m_bar->setObjectName(QStringLiteral("pnlPreviewBar"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_bar->setIconSize(QSize(20, 20));

    connect(addCommand(QStringLiteral("Back to the Screen"), "actPreviewBack", "go-previous"),
            &QAction::triggered,
            this,
            &DocumentPreview::backRequested);
    m_bar->addSeparator();
    m_chooser->setObjectName(QStringLiteral("cboPreviewDocument"));
    m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Keeps the action that carries the chooser, because a widget on a toolbar is hidden through
    // its action. setDocuments does this when there is only one document.
    m_chooserAction = m_bar->addWidget(m_chooser);
    // activated fires only on a user's choice, not when setCurrentIndex sets the combo box from
    // code, so the two do not call each other in a loop.
    connect(m_chooser, &QComboBox::activated, this, &DocumentPreview::setCurrentIndex);

    connect(addCommand(QStringLiteral("Previous Page"), "actPreviewPreviousPage", "go-up"),
            &QAction::triggered,
            this,
            [this] { goToPage(currentPage() - 1); });
    m_pageLabel->setObjectName(QStringLiteral("lblPreviewPage"));
    m_bar->addWidget(m_pageLabel);
    connect(addCommand(QStringLiteral("Next Page"), "actPreviewNextPage", "go-down"),
            &QAction::triggered,
            this,
            [this] { goToPage(currentPage() + 1); });
    m_bar->addSeparator();
    connect(addCommand(QStringLiteral("Zoom Out"), "actPreviewZoomOut", "zoom-out"),
            &QAction::triggered,
            this,
            [this] { zoomBy(1 / kZoomStep); });
    connect(addCommand(QStringLiteral("Zoom In"), "actPreviewZoomIn", "zoom-in"),
            &QAction::triggered,
            this,
            [this] { zoomBy(kZoomStep); });
    connect(addCommand(QStringLiteral("Fit Width"), "actPreviewFitWidth", "zoom-fit-best"),
            &QAction::triggered,
            this,
            &DocumentPreview::fitWidth);
    m_bar->addSeparator();
    connect(addCommand(QStringLiteral("Print..."), "actPreviewPrint", "document-print"),
            &QAction::triggered,
            this,
            &DocumentPreview::printRequested);
    connect(addCommand(QStringLiteral("Save as PDF..."), "actPreviewSavePdf", "document-save-as"),
            &QAction::triggered,
            this,
            &DocumentPreview::savePdfRequested);
    connect(addCommand(QStringLiteral("Save as Word (DOCX)..."), "actPreviewSaveDocx", "x-office-document"),
            &QAction::triggered,
            this,
            &DocumentPreview::saveDocxRequested);
    connect(addCommand(QStringLiteral("Open in Writer"),
                       "actPreviewOpenInWriter",
                       "accessories-text-editor",
                       QStringLiteral("Open the document in LibreOffice Writer to change or print it there")),
            &QAction::triggered,
            this,
            &DocumentPreview::openInWriterRequested);

    m_view->setObjectName(QStringLiteral("pdfPreview"));
    m_view->setDocument(m_pdf);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocumentMargins(QMargins(24, 24, 24, 24));
    m_view->setPageSpacing(16);
    // Keeps the label current when the user scrolls through the pages, not only when the buttons
    // are used.
    connect(
        m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] { updatePageLabel(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    // Stretch 1 gives the view all the height the toolbar does not need.
    layout->addWidget(m_view, 1);
}

DocumentPreview::~DocumentPreview() = default;

QAction*
DocumentPreview::addCommand(const QString& text, const char* name, const char* icon, const QString& toolTip)
{
    QAction* action = m_bar->addAction(QIcon::fromTheme(QLatin1String(icon)), text);
    action->setObjectName(QLatin1String(name));
    // A command given no tooltip uses its text instead.
    action->setToolTip(toolTip.isEmpty() ? text : toolTip);
    return action;
}

void DocumentPreview::setDocuments(const QList<Document>& documents)
{
    // Remembers the shown document by its page number rather than its index, so it is found again
    // in the new list. When nothing matches, the first document is shown.
    const int shownPage = currentDocument() ? currentDocument()->pageNo : -1;
    m_documents = documents;
    m_chooser->clear();
    int current = 0;
    for (int i = 0; i < m_documents.size(); ++i) {
        m_chooser->addItem(m_documents[i].title);
        if (m_documents[i].pageNo == shownPage)
            current = i;
    }
    m_chooserAction->setVisible(m_documents.size() > 1);
    // Resetting m_current to -1 makes sure setCurrentIndex reloads, even when the index matches
    // but the files behind it are new.
    m_current = -1;
    // An empty list passes -1, which currentDocument turns into null, so nothing is loaded.
    setCurrentIndex(m_documents.isEmpty() ? -1 : current);
    Q_EMIT documentsShown();
}

void DocumentPreview::release()
{
    m_pdf->close();
}

void DocumentPreview::setCurrentIndex(int index)
{
    // Skips the reload only for the same index with a PDF already loaded. After release() the
    // status is no longer Ready, so choosing the same document loads it again.
    if (index == m_current && m_pdf->status() == QPdfDocument::Status::Ready)
        return;
    m_current = index;
    m_chooser->setCurrentIndex(index);
    showCurrent();
}

const DocumentPreview::Document* DocumentPreview::currentDocument() const
{
    return m_current >= 0 && m_current < m_documents.size() ? &m_documents[m_current] : nullptr;
}

void DocumentPreview::showCurrent()
{
    // Closing first means an index without a document shows an empty view, not the previous PDF.
    m_pdf->close();
    if (const Document* document = currentDocument())
        m_pdf->load(document->pdfPath);
    goToPage(0);
}

int DocumentPreview::currentPage() const
{
    return m_view->pageNavigator()->currentPage();
}

void DocumentPreview::goToPage(int page)
{
    // With no pages the jump is skipped, and updatePageLabel then clears the label. Otherwise the
    // page is clamped, so asking for page 5 of a 3-page PDF shows page 2, counting from 0.
    if (m_pdf->pageCount() > 0)
        m_view->pageNavigator()->jump(std::clamp(page, 0, m_pdf->pageCount() - 1), {});
    updatePageLabel();
}

void DocumentPreview::zoomBy(double factor)
{
    // From fitting the width, the zoom starts at what that shows.
    const double from =
        m_view->zoomMode() == QPdfView::ZoomMode::Custom
            ? m_view->zoomFactor()
            : (m_pdf->pageCount() > 0
                   ? m_view->viewport()->width() / (m_pdf->pagePointSize(0).width() * logicalDpiX() / 72.0)
                   : 1.0);
    // The mode is switched before the factor is set, because the view keeps a custom factor only
    // in Custom mode.
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(std::clamp(from * factor, kMinZoom, kMaxZoom));
}

void DocumentPreview::fitWidth()
{
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
}

void DocumentPreview::updatePageLabel()
{
    const int pages = m_pdf->pageCount();
    // Pages are shown counting from 1, as "Page 1 of 3".
    m_pageLabel->setText(pages > 0 ? QStringLiteral(" Page %1 of %2 ").arg(currentPage() + 1).arg(pages)
                                   : QString());
}

void DocumentPreview::print(QPrinter& printer) const
{
    // With full page set, the painter's coordinates cover the whole sheet rather than only the
    // printable area, which matches the paper rectangle used below.
    printer.setFullPage(true);
    QPainter painter;
    // If the painter cannot start on the printer, nothing is printed.
    if (!painter.begin(&printer))
        return;
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int page = 0; page < m_pdf->pageCount(); ++page) {
        if (page > 0)
            printer.newPage();
        // The page as large as the paper allows, its proportions kept, drawn
        // from a picture of at most 300 dpi: type prints sharp, and a
        // 1200 dpi printer does not cost half a gigabyte a page.
        const QSize size = (m_pdf->pagePointSize(page) * printer.resolution() / 72.0)
                               .toSize()
                               .scaled(paper.size(), Qt::KeepAspectRatio);
        // min with 1.0 keeps printers below 300 dpi rendering at their own resolution rather than
        // above it.
        const double scale = std::min(1.0, double(kMaxPrintDpi) / printer.resolution());
        painter.drawImage(QRect(paper.topLeft(), size), m_pdf->render(page, size * scale));
    }
    painter.end();
}

} // namespace scrivix
