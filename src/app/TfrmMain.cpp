/*
 * Start-up, shut-down and several menu commands of the main window. The constructor supplies
 * dialog prompts and a desktop launcher when none are passed in, builds the window, and calls
 * FormCreate, which makes the answer store, reads or creates the settings and prepares the
 * folders. The first showEvent runs FormShow once to fit the window to the screen. closeEvent
 * offers to save changes and then writes the settings. guarded runs commands after moving the
 * widgets' text into the store, and shows any exception as an error.
 */
#include "app/TfrmMain.h"

#include "app/OutputPrompts.h"
#include "app/ProgramPicture.h"
#include "app/UserPrompts.h"
#include "convert/DocumentConverter.h"
#include "core/FileError.h"
#include "core/SettingsFile.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmAboutDlg.h"
#include "dialogs/TfrmGlobalsDlg.h"
#include "dialogs/TfrmWindowScale.h"
#include "platform/DocumentLauncher.h"
#include "platform/WordProcessor.h"
#include "rules/PageRules.h"
#include "rules/TransferGlobals.h"
#include "screens/ScreenEventFilter.h"
#include "text/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>
#include <QUrl>

#include <exception>

namespace scrivix {

namespace {

// How the window fits the screen, by the screen's width.
struct ScreenFit
{
    // The narrowest screen width that selects this row.
    int minWidth;
    int treeWidth; // -1: as designed
    // When set, FormShow makes the tree font 12 pixels.
    bool scaleTree;
    int windowWidth;
    double zoom;
};
// Rows run from wide to narrow, and FormShow takes the first row whose minWidth the screen
// reaches. A 2560 px screen skips the 10000 row and gets the 1920 row: a 400 px tree in a 1435 px
// window. The last row, at 0, catches everything narrower than 1024.
constexpr ScreenFit kScreenFits[] = {
    {10000, -1, false, 800, 1.0},
    {1920, 400, false, 1435, 1.0},
    {1400, 376, false, 1400, 1.0},
    {1366, 330, false, 1366, 1.0},
    {1280, 244, true, 1280, 1.0},
    {1176, 140, true, 1100, 1.0},
    {1152, 116, true, 1100, 1.0},
    {1024, 0, true, 1024, 1.0},
    {0, 0, false, 800, 0.9},
};

} // namespace

TfrmMain::TfrmMain(const Folders& folders, UserPrompts* prompts, DocumentLauncher* launcher, QWidget* parent)
    : QMainWindow(parent), m_folders(folders), m_prompts(prompts), m_launcher(launcher),
      m_wordSearchRoots(WordProcessor::searchRoots())
{
    // When no prompts are passed in, the window owns dialog prompts through m_ownPrompts, which
    // keeps them alive for as long as m_prompts points at them.
    if (!m_prompts) {
        m_ownPrompts = std::make_unique<DialogPrompts>();
        m_prompts = m_ownPrompts.get();
    }
    if (!m_launcher) {
        m_ownLauncher = std::make_unique<DesktopLauncher>();
        m_launcher = m_ownLauncher.get();
    }
    // Output prompts are always the dialog ones, held the same way.
    m_ownOutputPrompts = std::make_unique<DialogOutputPrompts>();
    m_outputPrompts = m_ownOutputPrompts.get();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Scrivix"));
    resize(800, 636);
    buildWindow();
    // The application-wide event filter is installed here and removed again in the destructor.
    qApp->installEventFilter(this);
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    qApp->removeEventFilter(this);
    // Turns off the screen event filter and detaches the store from this window before the members
    // are destroyed.
    if (m_screenEvents)
        m_screenEvents->setEnabled(false);
    if (m_store)
        m_store->setScreen(nullptr);
}

// ---------------------------------------------------------------------------
// Start-up and shut-down

void TfrmMain::FormCreate()
{
    // Any std::exception during setup shows message 16040 and leaves later steps undone. The title
    // is still set afterwards.
    try {
        m_store = std::make_unique<TAnswer>(ruleSetFor);
        m_store->setScreen(this);
        // The folders given to the window are placed in the settings before they are read, so they
        // are the values readOrCreate starts from.
        m_settings.clientFilesFolder = m_folders.clientFiles;
        m_settings.tempFolder = m_folders.temp;
        m_settings.templatesFolder = m_folders.templates;
        m_wordPresent = WordProcessor::WordInstalled();
        SettingsFile::readOrCreate(m_folders.settingsFile(), m_settings);
        // From here on the settings hold the user's folders.
        Folders prepared = m_folders;
        // Only the client-files and temp folders are taken from the settings for preparation.
        // m_folders itself keeps the values it was given.
        prepared.clientFiles = m_settings.clientFilesFolder;
        prepared.temp = m_settings.tempFolder;
        Folders::prepare(prepared);
        m_currentPageNo = NoPage;
        m_zoom = 1.0;
        m_currentFile = UntitledFile;
        readDefaultAnswers();
    } catch (const std::exception&) {
        ShowNumberedMessage(16040);
    }
    setWindowTitle(QFileInfo(m_currentFile).fileName());
}

void TfrmMain::openClientFile(const QString& path)
{
    // The path is made absolute against the current directory before the client is opened.
    guarded([this, &path] { openClient(QFileInfo(path).absoluteFilePath()); });
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // m_shown limits FormShow to the first show, so later show events do not refit the window.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    try {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int width = screen.width();
        // Leaves 7.5% of the height free: on a 1080 px screen that is 1080 - 81 = 999.
        const int height = screen.height() - int(screen.height() * 0.075);
        // Falls back to the last row when no row's minWidth is reached.
        const ScreenFit* fit = &kScreenFits[std::size(kScreenFits) - 1];
        for (const ScreenFit& candidate : kScreenFits) {
            if (width >= candidate.minWidth) {
                fit = &candidate;
                break;
            }
        }
        if (fit->treeWidth >= 0)
            m_treePanel->setFixedWidth(fit->treeWidth);
        m_treePanel->setVisible(fit->treeWidth != 0);
        if (fit->scaleTree) {
            QFont font = m_tree->font();
            font.setPixelSize(12);
            m_tree->setFont(font);
        }
        resize(fit->windowWidth, height);
        // Centres the window horizontally at the top of the screen. A 1920 px screen with a 1435
        // px window puts it 242 px from the left.
        move(screen.left() + (width - fit->windowWidth) / 2, screen.top());
        m_zoom = fit->zoom;
        // Screens narrower than 1024 px get message 11080 and a minimized window.
        if (width < 1024) {
            ShowNumberedMessage(11080);
            showMinimized();
        }
        m_tree->expandItem(m_treeRoot);
        m_treeRoot->setSelected(true);
        fillRecentFiles();
        // The picture is at least 300 px wide and twice as wide as it is tall.
        const int pictureWidth = std::max(300, m_scroll->viewport()->width() - 50);
        m_picture->setPixmap(programPicture(QSize(pictureWidth, pictureWidth / 2)));
        applyZoom();
        UpdateMenuItems();
    } catch (const std::exception&) {
        ShowNumberedMessage(16050);
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The field being edited is finished before m_modified is checked.
    leaveCurrentField();
    if (m_modified) {
        switch (m_prompts->askSaveChanges(this)) {
        case QMessageBox::Cancel:
            event->ignore();
            return;
        case QMessageBox::Yes:
            SaveFile();
            if (m_modified) { // the save failed or was cancelled: nothing is lost
                event->ignore();
                return;
            }
            break;
        // Any other answer, such as No, closes without saving.
        default:
            break;
        }
    }
    // The settings are written on every close that goes ahead. A failure is shown by guarded but
    // does not stop the close.
    guarded([this] { SettingsFile::save(m_folders.settingsFile(), m_settings); });
    event->accept();
}

void TfrmMain::guarded(const std::function<void()>& command)
{
    try {
        // What the user typed last, in a memo too, is in the store before
        // any command recalculates the page or writes the client out.
        Components2Answers();
        command();
    } catch (const FileError& e) {
        ShowError(e.message());
    } catch (const std::exception& e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
}

void TfrmMain::TransferGlobalsClick()
{
    // With no current page, the globals are transferred without comparing the page or refreshing
    // it.
    if (m_currentPageNo == NoPage) {
        TransferGlobals(*m_store, m_currentPageNo, m_settings.globals);
        return;
    }
    // Snapshots the page's texts before and after the transfer, so m_modified is set only when the
    // transfer changed at least one of them.
    const auto texts = [this] {
        QStringList page;
        for (const TAnswer::Entry& entry : m_store->answers(m_currentPageNo))
            page.append(entry.text);
        return page;
    };
    const QStringList before = texts();
    TransferGlobals(*m_store, m_currentPageNo, m_settings.globals);
    if (texts() != before)
        m_modified = true;
    Answer2Components();
    RefreshClick();
}

void TfrmMain::DefaultFileLocation(int which)
{
    // which selects the title and setting together: 0 is client files, 1 is templates and 2 is
    // temp. It must be in 0 to 2.
    static const char* const titles[] = {"Select client answer file folder",
                                         "Select Template file folder",
                                         "Select temporary send to word processor folder"};
    QString* folders[] = {&m_settings.clientFilesFolder, &m_settings.templatesFolder, &m_settings.tempFolder};
    const QString chosen = m_prompts->chooseFolder(this, QString::fromUtf8(titles[which]), *folders[which]);
    // Cancelling leaves the setting unchanged. A chosen folder is stored with cleanPath, which
    // removes redundant separators and "." parts.
    if (chosen.isEmpty())
        return;
    *folders[which] = QDir::cleanPath(chosen);
}

void TfrmMain::ExpandTreeViewClick()
{
    m_tree->expandAll();
}

void TfrmMain::CollapseTreeViewClick()
{
    m_tree->collapseAll();
}

// ---------------------------------------------------------------------------
// Window, help and global defaults

void TfrmMain::ZoomClick()
{
    TfrmWindowScale dialog(m_zoom, this);
    // The dialog runs through m_prompts, and its value is applied only when accepted.
    if (m_prompts->exec(dialog) == QDialog::Accepted)
        applyWindowScale(dialog.value());
}

// The screen panel takes the factor; the tree panel and the window grow or
// shrink by the change of factor, so choosing the same zoom twice changes
// nothing and the window never outgrows the screen.
void TfrmMain::applyWindowScale(double factor)
{
    // Going from 1.0 to 1.25 gives a change of 1.25, so a 300 px tree becomes 375 px, capped at
    // half the screen width. Choosing 1.25 again gives a change of 1.0, which leaves everything as
    // it is.
    const double change = factor / m_zoom;
    m_zoom = factor;
    applyZoom();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_treePanel->setFixedWidth(std::min(int(m_treePanel->width() * change), screen.width() / 2));
    resize(std::min(int(width() * change), screen.width()), height());
    // Re-centres the window horizontally after the resize and keeps its vertical position.
    move(screen.left() + (screen.width() - width()) / 2, y());
}

void TfrmMain::AboutBoxClick()
{
    TfrmAboutDlg dialog(this);
    m_prompts->exec(dialog);
}

void TfrmMain::TableofContentsClick()
{
    m_launcher->openUrl(
        QUrl::fromLocalFile(QDir(m_folders.program).filePath(QStringLiteral("help/scrivix/default.htm"))));
}

void TfrmMain::ManualClick()
{
    const QString manual = QDir(m_folders.program).filePath(QStringLiteral("scrivix.pdf"));
    // A missing manual gets its own message before opening is even tried.
    if (!QFileInfo::exists(manual))
        ShowError(QStringLiteral("The specified file was not found."));
    else if (!m_launcher->openUrl(QUrl::fromLocalFile(manual)))
        ShowError(QStringLiteral("There is no application associated with the given filename extension."));
}

void TfrmMain::SetGlobalDefaults()
{
    TfrmGlobalsDlg dialog(m_settings.globals, this);
    // The globals are replaced only when the dialog is accepted.
    if (m_prompts->exec(dialog) == QDialog::Accepted)
        m_settings.globals = dialog.globals();
}

} // namespace scrivix
