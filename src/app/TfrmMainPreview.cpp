/*
 * Turns the current or selected documents into PDF or Word output: a preview inside the window,
 * printing from that preview, and export to files. Each document is assembled from m_store and the
 * templates folder, written as RTF into the temp folder, and converted by a DocumentConverter
 * created on first use. showPreview caches each page's RTF text in m_previewed and converts again
 * only when that text changed or the PDF is gone; previewSave and previewOpenInWriter reuse those
 * preview files. Conversion and copy failures are thrown as FileError.
 */
#include "app/TfrmMain.h"

#include "app/DocumentPreview.h"
#include "app/OutputPrompts.h"
#include "app/UserPrompts.h"
#include "app/WaitCursor.h"
#include "convert/DocumentConverter.h"
#include "convert/ExportNames.h"
#include "core/DocumentPages.h"
#include "core/FileError.h"
#include "template/DocumentAssembly.h"
#include "template/DocumentWriter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QScrollArea>
#include <QStackedWidget>

#include "dialogs/TfrmSelectedForms.h"

namespace scrivix {

// ---------------------------------------------------------------------------
// Preview and export: the assembled documents as PDF in the window, and as
// PDF or Word files for the client.

void TfrmMain::setOutputPrompts(OutputPrompts* prompts)
{
    // A null argument falls back to the window's own prompts, so m_outputPrompts is not left null
    // by this call.
    m_outputPrompts = prompts ? prompts : m_ownOutputPrompts.get();
}

bool TfrmMain::isPreviewShown() const
{
    // The preview counts as shown exactly when it is the stack's current widget.
    return m_screenSide->currentWidget() == m_preview;
}

DocumentConverter& TfrmMain::converter()
{
    // Started on first use: LibreOffice loads once and stays for the session.
    if (!m_converter)
        m_converter = std::make_unique<DocumentConverter>();
    return *m_converter;
}

// An empty optional when selectForm returns false; otherwise the forms stored in m_selectedForms.
std::optional<QList<int>> TfrmMain::selectForms(int mode)
{
    if (!selectForm(mode))
        return std::nullopt;
    return m_selectedForms;
}

// With a page on screen only that page is output and no dialog appears; otherwise the preparer
// picks the forms.
std::optional<QList<int>> TfrmMain::documentsToOutput()
{
    if (m_currentPageNo != NoPage)
        return QList<int>{m_currentPageNo};
    return selectForms(TfrmSelectedForms::PreviewPrint);
}

// Assembles the page's document, writes it under the given name in the temp folder and returns
// that path; the text is also handed back through rtf when it is not null.
QString TfrmMain::writeForConversion(int pageNo, const QString& name, QString* rtf)
{
    const QString document = assembleDocument(*m_store, pageNo, m_settings.templatesFolder, m_merge);
    const QString path = QDir(m_settings.tempFolder).filePath(name);
    DocumentWriter::writeTo(path, document);
    if (rtf)
        *rtf = document;
    return path;
}

void TfrmMain::PreviewClick()
{
    const std::optional<QList<int>> pages = documentsToOutput();
    if (pages)
        showPreview(*pages);
}

void TfrmMain::showPreview(const QList<int>& pages)
{
    const WaitCursor wait;
    QList<DocumentPreview::Document> documents;
    // The preview's documents are released before any of their PDF files is rewritten below.
    m_preview->release();
    for (const int pageNo : pages) {
        // Page 5 uses preview5.rtf and preview5.pdf, so each page overwrites its own files from
        // the last preview.
        const QString base = QStringLiteral("preview%1").arg(pageNo);
        const QString pdf = QDir(m_settings.tempFolder).filePath(base + QStringLiteral(".pdf"));
        QString rtf;
        const QString rtfPath = writeForConversion(pageNo, base + QStringLiteral(".rtf"), &rtf);
        // What the preparer did not change since the last preview is not converted again.
        if (m_previewed.value(pageNo) != rtf || !QFileInfo::exists(pdf)) {
            // The cache entry is dropped before converting, so a failed conversion leaves no
            // record claiming the PDF matches.
            m_previewed.remove(pageNo);
            if (const QString problem = converter().convert(rtfPath, QStringLiteral("pdf"), pdf);
                !problem.isEmpty())
                throw FileError(problem);
            m_previewed.insert(pageNo, rtf);
        }
        documents.append({pageNo, ExportNames::title(pageNo), pdf});
    }
    m_preview->setDocuments(documents);
    m_screenSide->setCurrentWidget(m_preview);
    // Blanks are noticed only after every page converted; a throw above leaves the screen side
    // unchanged.
    noticeBlanks(pages);
}

void TfrmMain::leavePreview()
{
    // The null check covers calls made before buildWindow has created the stack.
    if (m_screenSide)
        m_screenSide->setCurrentWidget(m_scroll);
}

void TfrmMain::previewPrint()
{
    // The document name is the export file name of the preview's current page, when there is one.
    QPrinter printer(QPrinter::HighResolution);
    if (const DocumentPreview::Document* document = m_preview->currentDocument())
        printer.setDocName(ExportNames::fileName(m_currentFile, document->pageNo, QStringLiteral("pdf")));
    // Printing happens only if the preparer confirms the printer choice.
    if (m_outputPrompts->choosePrinter(this, printer)) {
        const WaitCursor wait;
        m_preview->print(printer);
    }
}

QString TfrmMain::exportFilter(const QString& format) const
{
    return format == QLatin1String("pdf") ? QStringLiteral("PDF documents (*.pdf)")
                                          : QStringLiteral("Word documents (*.docx)");
}

void TfrmMain::previewSave(const QString& format)
{
    const DocumentPreview::Document* document = m_preview->currentDocument();
    if (!document)
        return;
    const QString target = m_outputPrompts->chooseExportFile(
        this,
        format == QLatin1String("pdf") ? QStringLiteral("Save as PDF")
                                       : QStringLiteral("Save as Word (DOCX)"),
        QDir(m_settings.clientFilesFolder)
            .filePath(ExportNames::fileName(m_currentFile, document->pageNo, format)),
        exportFilter(format));
    if (target.isEmpty())
        return;
    const WaitCursor wait;
    if (format == QLatin1String("pdf")) {
        // The preview's PDF is the document as it stands: no second conversion.
        QFile::remove(target);
        if (!QFile::copy(document->pdfPath, target))
            throw FileError(QStringLiteral("Cannot write \"%1\".").arg(QDir::toNativeSeparators(target)));
        return;
    }
    // The DOCX is converted from this page's preview RTF, preview<page>.rtf, which showPreview
    // wrote.
    const QString rtf =
        QDir(m_settings.tempFolder).filePath(QStringLiteral("preview%1.rtf").arg(document->pageNo));
    if (const QString problem = converter().convert(rtf, format, target); !problem.isEmpty())
        throw FileError(problem);
}

void TfrmMain::previewOpenInWriter()
{
    const DocumentPreview::Document* document = m_preview->currentDocument();
    if (!document)
        return;
    // As Print does: send_temp.rtf, or another name while Writer holds that one.
    const QString rtf = m_previewed.value(document->pageNo);
    // Writes the RTF text cached for this page into the temp folder and passes the resulting name
    // to launch.
    launch(m_settings.tempFolder, DocumentWriter::write(m_settings.tempFolder, rtf));
}

void TfrmMain::ExportPdfClick()
{
    exportDocuments(QStringLiteral("pdf"));
}

void TfrmMain::ExportDocxClick()
{
    exportDocuments(QStringLiteral("docx"));
}

// One document goes to the file the preparer names; several go into the
// folder the preparer picks, each named after the client and the document.
void TfrmMain::exportDocuments(const QString& format)
{
    const std::optional<QList<int>> pages = documentsToOutput();
    // Either an empty optional or an empty list ends the export before any prompt.
    if (!pages || pages->isEmpty())
        return;
    const QString title =
        format == QLatin1String("pdf") ? QStringLiteral("Export PDF") : QStringLiteral("Export Word (DOCX)");
    QStringList targets;
    if (pages->size() == 1) {
        const QString target = m_outputPrompts->chooseExportFile(
            this,
            title,
            QDir(m_settings.clientFilesFolder)
                .filePath(ExportNames::fileName(m_currentFile, pages->first(), format)),
            exportFilter(format));
        if (target.isEmpty())
            return;
        targets.append(target);
    } else {
        // The folder comes from m_prompts, while a single file is chosen through m_outputPrompts.
        const QString folder = m_prompts->chooseFolder(this, title, m_settings.clientFilesFolder);
        if (folder.isEmpty())
            return;
        for (const int pageNo : *pages)
            targets.append(QDir(folder).filePath(ExportNames::fileName(m_currentFile, pageNo, format)));
    }
    const WaitCursor wait;
    // targets[i] belongs to pages->at(i); each page is written as export<page>.rtf, so the
    // preview's files stay untouched, and the first failure stops the remaining pages.
    for (int i = 0; i < pages->size(); ++i) {
        const QString rtf =
            writeForConversion(pages->at(i), QStringLiteral("export%1.rtf").arg(pages->at(i)));
        if (const QString problem = converter().convert(rtf, format, targets[i]); !problem.isEmpty())
            throw FileError(problem);
    }
    // Blanks are noticed only when every document was converted.
    noticeBlanks(*pages);
}

} // namespace scrivix
