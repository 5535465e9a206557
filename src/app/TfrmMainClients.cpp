#include "app/TfrmMain.h"

#include "app/UserPrompts.h"
#include "app/WaitCursor.h"
#include "core/AnswerFile.h"
#include "core/DocumentPages.h"
#include "core/FileError.h"
#include "core/TAnswer.h"
#include "rules/PageRules.h"
#include "text/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace scrivix {

void TfrmMain::fillRecentFiles()
{
    while (m_settings.recentFiles.size() > Settings::MaxRecentFiles)
        m_settings.recentFiles.removeLast();
    m_recentSeparator->setVisible(!m_settings.recentFiles.isEmpty());
    for (int i = 0; i < Settings::MaxRecentFiles; ++i) {
        QAction* entry = m_recentEntries.at(i);
        entry->setVisible(i < m_settings.recentFiles.size());
        if (entry->isVisible())
            entry->setText(QFileInfo(m_settings.recentFiles.at(i)).fileName());
    }
}

// ---------------------------------------------------------------------------
// Client files

// Leaves the field in focus, so what it holds is stored and calculated.
void TfrmMain::leaveCurrentField()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && m_screen && m_screen->isAncestorOf(focused))
        CalcOnExit(focused);
}

bool TfrmMain::askToSave()
{
    if (!m_modified)
        return true;
    switch (m_prompts->askSaveChanges(this)) {
    case QMessageBox::Cancel:
        return false;
    case QMessageBox::Yes:
        SaveFile();
        return !m_modified; // a failed or cancelled save keeps the client open
    default:
        return true;
    }
}

void TfrmMain::showStartPicture()
{
    m_currentPageNo = NoPage;
    ClearPage();
    m_picture->show();
}

// A fresh store preset from the default answer file. A damaged default is
// reported and leaves the store empty rather than half read.
void TfrmMain::readDefaultAnswers()
{
    m_store = std::make_unique<TAnswer>(ruleSetFor);
    m_store->setScreen(this);
    const QString defaultFile = QDir(m_settings.clientFilesFolder).filePath(QStringLiteral("default.scx"));
    if (!QFileInfo::exists(defaultFile))
        return;
    auto preset = std::make_unique<TAnswer>(ruleSetFor);
    try {
        AnswerFile::load(defaultFile, *preset);
    } catch (const FileError& e) {
        ShowError(e.message());
        return;
    }
    preset->setScreen(this);
    m_store = std::move(preset);
}

// A fresh, untitled client. Open and Re-open keep the screen cleared for the
// page they show next; New shows the start picture.
void TfrmMain::newClient(bool fromOpen)
{
    ClearPage();
    m_currentPageNo = NoPage;
    m_currentFile = UntitledFile;
    m_modified = false;
    readDefaultAnswers();
    if (fromOpen)
        return;
    showStartPicture();
    UpdateMenuItems();
}

void TfrmMain::NewClick()
{
    leaveCurrentField();
    if (!askToSave())
        return;
    newClient(false);
}

void TfrmMain::OpenClick()
{
    leaveCurrentField();
    if (!askToSave())
        return;
    const QString folder =
        m_settings.clientFilesFolder.isEmpty() ? m_folders.maker : m_settings.clientFilesFolder;
    const QString path = m_prompts->chooseOpenFile(this, folder);
    if (path.isEmpty())
        return;
    openClient(path);
}

void TfrmMain::ReOpenClick(int position)
{
    leaveCurrentField();
    if (position < 0 || position >= m_settings.recentFiles.size())
        return;
    const QString path = m_settings.recentFiles.at(position);
    if (m_modified) {
        Components2Answers();
        if (!askToSave())
            return;
    }
    openClient(path);
}

// Reads a client into a fresh store and shows the page that was on screen
// when it was saved. A file that cannot be read leaves a new, empty client.
void TfrmMain::openClient(const QString& path)
{
    const WaitCursor wait;
    newClient(true);
    m_currentFile = path;
    try {
        AnswerFile::load(path, *m_store);
    } catch (const std::exception&) {
        newClient(false);
        throw;
    }
    m_modified = false;
    rememberRecentFile(path);
    if (QFileInfo(path).fileName().toUpper() == QLatin1String("DEFAULT.SCX")) {
        showStartPicture();
    } else {
        m_currentPageNo = m_store->LastDocNo;
        if (m_currentPageNo != NoPage)
            DisplayAPage(m_currentPageNo);
        else
            showStartPicture();
    }
    m_store->Calculate(m_currentPageNo, false);
    UpdateMenuItems();
}

// Puts the path at the front of the recent files and shows the list in the
// File menu, so that each entry re-opens the file it names.
void TfrmMain::rememberRecentFile(const QString& path)
{
    if (!updateRecentFiles(path))
        m_settings.recentFiles.prepend(path);
    fillRecentFiles();
}

// Moves a path already in the list to the front; false when it is not there.
bool TfrmMain::updateRecentFiles(const QString& path)
{
    if (QFileInfo(path).fileName().toUpper() == QLatin1String("UNTITLED.SCX"))
        return true;
    for (int i = 0; i < m_settings.recentFiles.size(); ++i) {
        if (m_settings.recentFiles.at(i).compare(path, Qt::CaseInsensitive) == 0) {
            m_settings.recentFiles.move(i, 0);
            return true;
        }
    }
    return false;
}

void TfrmMain::SaveFile()
{
    Components2Answers();
    if (QFileInfo(m_currentFile).fileName().toUpper() == QLatin1String("UNTITLED.SCX")) {
        SaveAsClick();
        return;
    }
    // Characters the answer file cannot hold would be saved as "?": say which first.
    const QList<AnswerFile::Position> lossy = AnswerFile::unencodableAnswers(*m_store);
    if (!lossy.isEmpty()) {
        QStringList details;
        for (const AnswerFile::Position& at : lossy) {
            const DocumentPage* page = documentPage(at.pageNo);
            details.append(
                QStringLiteral("%1, answer %2: %3")
                    .arg(page ? QString::fromUtf8(page->name) : QStringLiteral("Page %1").arg(at.pageNo))
                    .arg(at.answerNo)
                    .arg(m_store->text(at.pageNo, at.answerNo)));
        }
        if (!m_prompts->confirmLossySave(this, details.join(QLatin1Char('\n'))))
            return;
    }
    try {
        const WaitCursor wait;
        AnswerFile::save(m_currentFile, *m_store, m_currentPageNo);
    } catch (const FileError& e) {
        ShowError(e.message());
        return;
    }
    m_modified = false;
    UpdateMenuItems();
}

void TfrmMain::SaveAsClick()
{
    leaveCurrentField();
    const bool untitled = QFileInfo(m_currentFile).fileName().toUpper() == QLatin1String("UNTITLED.SCX");
    const QString suggestion =
        untitled && !m_store->text(1, 9).isEmpty() ? m_store->text(1, 9) + QStringLiteral(".scx") : QString();
    QString path = m_prompts->chooseSaveFile(this, m_settings.clientFilesFolder, suggestion);
    if (!path.isEmpty()) {
        if (!path.right(3).toUpper().endsWith(QLatin1String("SCX"))) {
            ShowNumberedMessage(11010);
            // "Smith.doc" becomes "Smith.scx"; a name with a full stop of its
            // own ("Smith, Robert A. estate") keeps all its words.
            const QString name = QFileInfo(path).fileName();
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            const QString extension = dot >= 0 ? name.mid(dot + 1) : QString();
            static const QRegularExpression looksLikeExtension(QStringLiteral("^[A-Za-z0-9]{1,4}$"));
            const QString stem = looksLikeExtension.match(extension).hasMatch() ? name.left(dot) : name;
            path = QFileInfo(path).dir().filePath(stem + QStringLiteral(".scx"));
        }
        rememberRecentFile(path);
        m_currentFile = path;
        SaveFile();
    }
    UpdateMenuItems();
}

void TfrmMain::DuplicateClick()
{
    m_currentFile = UntitledFile;
    if (m_currentPageNo != NoPage)
        DisplayPage(m_currentPageNo);
    UpdateMenuItems();
}

} // namespace scrivix
