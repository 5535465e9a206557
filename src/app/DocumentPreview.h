#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QPdfDocument;
class QPdfView;
class QPrinter;
class QToolBar;

namespace scrivix {

// The assembled documents shown as pages in the window: one document at a
// time (a chooser when there are several), with page navigation, zoom and
// the commands the window carries out (print, save as PDF or Word, open in
// Writer, back to the screen).
class DocumentPreview : public QWidget
{
    Q_OBJECT

public:
    struct Document
    {
        int pageNo;
        QString title;
        QString pdfPath;
    };

    explicit DocumentPreview(QWidget* parent = nullptr);
    ~DocumentPreview() override;

    // Shows the documents; the one shown before stays chosen when it is among them.
    void setDocuments(const QList<Document>& documents);
    // Lets go of the shown PDF file, so that it can be written anew.
    void release();

    const QList<Document>& documents() const { return m_documents; }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    const Document* currentDocument() const;

    QPdfDocument* pdf() const { return m_pdf; }
    QPdfView* view() const { return m_view; }
    int currentPage() const;
    void goToPage(int page);
    void zoomBy(double factor);
    void fitWidth();

    // Prints every page of the shown document, each filling the paper as the
    // PDF lays it out.
    void print(QPrinter& printer) const;

Q_SIGNALS:
    // New documents are on display (setDocuments).
    void documentsShown();
    void backRequested();
    void printRequested();
    void savePdfRequested();
    void saveDocxRequested();
    void openInWriterRequested();

private:
    QAction* addCommand(const QString& text, const char* name, const char* icon, const QString& toolTip = {});
    void showCurrent();
    void updatePageLabel();

    QToolBar* m_bar;
    QComboBox* m_chooser;
    QAction* m_chooserAction;
    QLabel* m_pageLabel;
    QPdfDocument* m_pdf;
    QPdfView* m_view;
    QList<Document> m_documents;
    int m_current = -1;
};

} // namespace scrivix
