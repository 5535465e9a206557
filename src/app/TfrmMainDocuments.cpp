/*
 * Lets the main window send documents out and work on their templates: Preview & Print, template
 * editing and checking, and the search for Word. selectForm runs the selected-forms dialog and
 * keeps both the single page chosen and every checked page, which the other commands read.
 * PreviewPrint assembles the page's document into the document buffer, writes it to the temporary
 * folder and launches it, then noticeBlanks reports in the notice bar what the document leaves
 * blank. FindWordClick works as a toggle: a known Word path is forgotten, otherwise the search
 * roots are searched.
 */
#include "app/TfrmMain.h"

#include "app/NoticeBar.h"
#include "app/UserPrompts.h"
#include "check/PrintBlanks.h"
#include "convert/ExportNames.h"
#include "core/DocumentPages.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmProgress.h"
#include "dialogs/TfrmSelectedForms.h"
#include "platform/DocumentLauncher.h"
#include "platform/WordProcessor.h"
#include "template/DocumentAssembly.h"
#include "template/DocumentWriter.h"
#include "template/TemplateFile.h"
#include "template/TemplateRepair.h"
#include "text/Messages.h"

#include <QApplication>
#include <QCheckBox>

namespace scrivix {

// ---------------------------------------------------------------------------
// Documents and templates

std::optional<int> TfrmMain::selectForm(int mode)
{
    // When Word is forced but was not found, message 11500 is shown first; the dialog still opens.
    if (m_settings.forceWord && !m_wordPresent)
        ShowNumberedMessage(11500);
    // The dialog starts from the page on screen and the last single choice.
    TfrmSelectedForms dialog(TfrmSelectedForms::Mode(mode), m_currentPageNo, m_selectedForm, this);
    if (m_prompts->exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    m_selectedForm = dialog.selectedPage();
    // Preview and export take every document checked, not only the last.
    m_selectedForms.clear();
    // Pages are walked in documentPages order, so m_selectedForms comes out in page order; a page
    // with no box is skipped.
    for (const DocumentPage& page : documentPages()) {
        const QCheckBox* box = dialog.boxForPage(page.number);
        if (box && box->isChecked())
            m_selectedForms.append(page.number);
    }
    // With nothing checked, the single selected page stands in, so an accepted dialog never leaves
    // the list empty.
    if (m_selectedForms.isEmpty())
        m_selectedForms.append(m_selectedForm);
    return m_selectedForm;
}

// True when the word processor was started on the file; otherwise message 11500 is shown and false
// returned.
bool TfrmMain::launch(const QString& folder, const QString& file)
{
    if (WordProcessor::LaunchWordProcessor(*m_launcher, m_settings, m_wordPresent, folder, file))
        return true;
    ShowNumberedMessage(11500);
    return false;
}

void TfrmMain::PreviewPrint()
{
    // With no page on screen the dialog picks one, and that page becomes the current page number
    // for this and later commands.
    if (m_currentPageNo == NoPage) {
        const std::optional<int> page = selectForm(TfrmSelectedForms::PreviewPrint);
        if (!page)
            return;
        m_currentPageNo = *page;
    }
    m_documentBuffer = assembleDocument(*m_store, m_currentPageNo, m_settings.templatesFolder, m_merge);
    const QString output = DocumentWriter::write(m_settings.tempFolder, m_documentBuffer);
    launch(m_settings.tempFolder, output);
    // The blanks are reported after the launch, whether it succeeded or not; nothing is held back.
    noticeBlanks({m_currentPageNo});
}

// The documents go out all the same; the preparer hears what they leave blank.
void TfrmMain::noticeBlanks(const QList<int>& pages)
{
    QStringList blanks;
    for (const int pageNo : pages) {
        const QString blank =
            PrintBlanks::sentenceFor(*m_store, pageNo, m_settings.templatesFolder, m_folders.screens);
        // A single page's sentence stands alone; with several pages each gets its export title in
        // front, as "Title: sentence".
        if (!blank.isEmpty())
            blanks.append(pages.size() == 1 ? blank
                                            : ExportNames::title(pageNo) + QStringLiteral(": ") + blank);
    }
    // With no blanks the bar is hidden, so an earlier notice does not linger.
    if (blanks.isEmpty())
        m_notice->hide();
    else if (pages.size() == 1)
        m_notice->showNotice(QStringLiteral("Before this document goes out: %1.").arg(blanks.first()));
    else
        m_notice->showNotice(
            QStringLiteral("Before these documents go out: %1.").arg(blanks.join(QStringLiteral("; "))));
}

QString TfrmMain::notice() const
{
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void TfrmMain::ModifyTemplates()
{
    const std::optional<int> page = selectForm(TfrmSelectedForms::ModifyTemplate);
    if (page)
        launch(m_settings.templatesFolder, TemplateFile::path(m_settings.templatesFolder, *page));
}

void TfrmMain::mnuCheckTemplateClick()
{
    const std::optional<int> page = selectForm(TfrmSelectedForms::CheckTemplate);
    if (!page)
        return;
    // Once repairFile returns for the chosen page's template, the preparer is told it is complete.
    TemplateRepair::repairFile(TemplateFile::path(m_settings.templatesFolder, *page));
    m_prompts->inform(this, QStringLiteral("Check and fix complete."));
}

void TfrmMain::FindWordClick()
{
    // A known Word path makes this command forget it rather than search again.
    if (!m_settings.wordPath.isEmpty()) {
        m_settings.wordPath.clear();
        UpdateMenuItems();
        return;
    }
    TfrmProgress progress(QStringLiteral("Please Wait. Searching for MS Word."), this);
    progress.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the progress window paint before the search blocks.
    QApplication::processEvents();
    m_settings.wordPath =
        WordProcessor::searchForOffice(m_wordSearchRoots, [] { QApplication::processEvents(); });
    progress.close();
    QApplication::restoreOverrideCursor();
    m_prompts->inform(this,
                      m_settings.wordPath.isEmpty() ? QStringLiteral("Did not find Word installation.")
                                                    : QStringLiteral("Found Word installation."));
    UpdateMenuItems();
}

} // namespace scrivix
