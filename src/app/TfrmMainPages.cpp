/*
 * Shows a chosen document screen in the main window's panel and keeps the answer store and the
 * menus in step with it. DisplayAPage writes the current screen's controls back to the store, then
 * DisplayPage clears the old screen, loads the new one from the screens folder, binds its
 * controls, recalculates and fades it in. Components2Answers and Answer2Components move values
 * between the screen's controls and m_store for the current page, and UpdateMenuItems refreshes
 * the menus from m_settings. While m_currentPageNo is NoPage no screen is shown, and several
 * methods here then do nothing.
 */
#include "app/TfrmMain.h"

#include "app/DocumentMenus.h"
#include "core/TAnswer.h"
#include "screens/ScreenBinding.h"
#include "screens/ScreenControls.h"
#include "screens/ScreenEventFilter.h"
#include "screens/ScreenLoader.h"
#include "screens/ScreenZoom.h"
#include "text/Messages.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSequentialAnimationGroup>
#include <QToolBar>
#include <QTreeWidget>

#include <exception>

namespace scrivix {

// ---------------------------------------------------------------------------
// Showing a page

void TfrmMain::treeItemClicked(QTreeWidgetItem* item)
{
    // Values of 0 or more are pages; any other value is compared with the PreviewPrintItem and
    // NoPage sentinels, and one matching neither does nothing.
    const int page = item->data(0, PageRole).toInt();
    if (page >= 0)
        DisplayAPage(page);
    else if (page == PreviewPrintItem)
        guarded([this] { PreviewClick(); });
    else if (page == NoPage)
        item->setExpanded(!item->isExpanded());
}

void TfrmMain::DisplayAPage(int pageNo)
{
    // The answers on the screen being left are saved first, because DisplayPage deletes that
    // screen.
    if (m_currentPageNo != NoPage)
        Components2Answers();
    m_picture->hide();
    DisplayPage(pageNo);
    // Refreshing with no sender offers no field's override commands.
    UpdateMenuItems();
}

void TfrmMain::DisplayPage(int pageNo)
{
    showWaitCursor();
    // The static_cast relies on buildWindow having set a QGraphicsOpacityEffect on m_panel.
    auto* effect = static_cast<QGraphicsOpacityEffect*>(m_panel->graphicsEffect());
    // Stopping any running fade and setting opacity 0 keeps the new screen invisible while it is
    // built; the fade started at the end reveals it.
    m_fadeIn->stop();
    effect->setEnabled(true);
    effect->setOpacity(0.0);
    m_currentPageNo = pageNo;
    // The modified flag is saved here and restored after loading, so filling the controls does not
    // leave the file marked as changed.
    const bool modified = m_modified;
    try {
        m_iconBar->setVisible(true);
        // The focus tag is looked up before the old screen is torn down; 0 means no field gets
        // focus.
        const int firstTag = ScreenControls::firstFocusTag(pageNo);
        ClearPage();
        // The new screen starts scrolled to the top-left at the base zoom, and applyZoom then sets
        // m_zoom again once the controls exist.
        m_scroll->verticalScrollBar()->setValue(0);
        m_scroll->horizontalScrollBar()->setValue(0);
        ScreenZoom::reset(m_panel);
        m_screen = ScreenLoader::load(ScreenLoader::path(m_folders.screens, pageNo), m_panel);
        m_panel->layout()->addWidget(m_screen);
        ScreenControls::DisplayControls(
            m_screen, *this, *m_screenEvents, {m_settings.ghostPrompts, m_settings.shrinkFonts}, *m_store);
        applyZoom();
        m_store->Calculate(m_currentPageNo, false);
        if (firstTag != 0)
            ScreenControls::FocusControlByTag(m_screen, firstTag);
    } catch (const std::exception&) {
        ShowNumberedMessage(16020);
    }
    setWindowTitle(QFileInfo(m_currentFile).fileName());
    m_tree->clearSelection();
    SelectPageTreeItem(pageNo);
    m_modified = modified;
    m_fadeIn->start();
    showDefaultCursor();
}

// Jumps a running fade to its end, 2000 ms in total, and drops the effect, so the screen shows
// fully at once.
void TfrmMain::finishFadeIn()
{
    if (m_fadeIn->state() == QAbstractAnimation::Running)
        m_fadeIn->setCurrentTime(m_fadeIn->totalDuration());
    m_panel->graphicsEffect()->setEnabled(false);
}

void TfrmMain::ClearPage()
{
    leavePreview(); // whatever comes on screen next, the screen side shows it
    // The event filter is off while the old screen is destroyed and back on before the next one is
    // loaded.
    m_screenEvents->setEnabled(false);
    m_currentField = nullptr;
    if (m_screen) {
        // If focus is inside the screen it moves to the panel first, so it does not rest on a
        // widget that is about to be deleted.
        if (m_screen->isAncestorOf(QApplication::focusWidget()))
            m_panel->setFocus(Qt::OtherFocusReason);
        delete m_screen;
    }
    m_screenEvents->setEnabled(true);
}

void TfrmMain::SelectPageTreeItem(int pageNo)
{
    // Pages for which selectsTreeItem is false leave the tree without a selection, as DisplayPage
    // cleared it.
    if (!DocumentMenus::selectsTreeItem(pageNo))
        return;
    // The first item in tree order whose PageRole holds that page is selected.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, PageRole).toInt() == pageNo) {
            m_tree->setCurrentItem(*it);
            (*it)->setSelected(true);
            return;
        }
    }
}

void TfrmMain::RefreshClick()
{
    if (m_currentPageNo == NoPage)
        return;
    // Recalculates with true before redisplaying; DisplayAPage then saves the screen's answers and
    // reloads the same page.
    m_store->Calculate(m_currentPageNo, true);
    DisplayAPage(m_currentPageNo);
}

void TfrmMain::applyZoom()
{
    ScreenZoom::apply(m_panel, m_zoom);
}

// ---------------------------------------------------------------------------
// The calculation cycle's view of the screen

void TfrmMain::Components2Answers()
{
    if (m_screen && m_currentPageNo != NoPage)
        ScreenBinding::Components2Answers(m_screen, *m_store, m_currentPageNo);
}

void TfrmMain::Answer2Components()
{
    if (!m_screen || m_currentPageNo == NoPage)
        return;
    // Filling the controls from the answers leaves the modified flag as it was.
    const bool modified = m_modified;
    ScreenBinding::Answer2Components(m_screen, *m_store, m_currentPageNo);
    m_modified = modified;
}

void TfrmMain::showWaitCursor()
{
    // Override cursors stack, so each call here needs a matching showDefaultCursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfrmMain::showDefaultCursor()
{
    QApplication::restoreOverrideCursor();
}

void TfrmMain::UpdateMenuItems()
{
    UpdateMenuItems(nullptr);
}

// The sender is the field whose override commands are offered; any other
// sender (a command, the calculation) offers none in the menus.
void TfrmMain::UpdateMenuItems(QObject* sender)
{
    SetOverride(sender);
    // Insert Underline appears in the menu and the popup only while a page is shown.
    const bool pageShown = m_currentPageNo != NoPage;
    m_mnuInsertUnderline->setVisible(pageShown);
    m_popInsertUnderline->setVisible(pageShown);
    m_popInsertUnderlineSeparator->setVisible(pageShown);
    m_mnuGhostPrompts->setChecked(m_settings.ghostPrompts);
    m_mnuShrinkFonts->setChecked(m_settings.shrinkFonts);
    m_mnuForceWord->setChecked(m_settings.forceWord);
    m_mnuForceWordPad->setChecked(m_settings.forceWordPad);
    m_mnuFindWord->setText(m_settings.wordPath.isEmpty() ? QStringLiteral("Find Word")
                                                         : QStringLiteral("Find Word: FOUND"));
    setWindowTitle(QFileInfo(m_currentFile).fileName());
}

} // namespace scrivix
