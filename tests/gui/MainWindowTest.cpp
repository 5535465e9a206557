/*
 * Drives the main window through its fixture the way a user would: clicking tree items and Display
 * menu entries, typing into fields, double-clicking to override, triggering Options actions and
 * closing. The helpers in the anonymous namespace find tree items and menu actions by their
 * visible text, so a changed caption makes them return null and the test's ASSERT_NE stops there.
 * Each test reads its result back from the widgets of the current page, from the window's answers
 * indexed by page and answer number, or from the fixture's recorded messages and save prompts. The
 * scripted values in prompts decide what each dialog and save question returns.
 */
#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "app/DocumentPreview.h"
#include "core/AnswerFile.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmGlobalsDlg.h"
#include "dialogs/TfrmWindowScale.h"
#include "text/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace scrivix;

namespace {

// Searches every level of the tree for an exact text match and returns the first hit, or null when
// nothing matches.
QTreeWidgetItem* treeItem(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Walks three levels by exact text, ampersands included: the "&Display" bar menu, then the
// category submenu, then the entry. Returns null when any level is missing.
QAction* displayMenuEntry(QMainWindow* window, const QString& category, const QString& text)
{
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text() != QLatin1String("&Display"))
            continue;
        for (QAction* sub : menu->menu()->actions()) {
            if (sub->text() != category)
                continue;
            for (QAction* entry : sub->menu()->actions()) {
                if (entry->text() == text)
                    return entry;
            }
        }
    }
    return nullptr;
}

// Like displayMenuEntry but one level shallower: an entry directly under the named bar menu.
QAction* menuEntry(QMainWindow* window, const QString& menuText, const QString& text)
{
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text() != menuText)
            continue;
        for (QAction* entry : menu->menu()->actions()) {
            if (entry->text() == text)
                return entry;
        }
    }
    return nullptr;
}

// processEvents lets the focus-in handling run before the check. A failed ASSERT_TRUE here only
// returns from this helper, so the calling test carries on.
void focus(QWidget* field)
{
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
}

} // namespace

TEST_F(MainWindowTest, FirstStartCreatesTheFoldersSettingsAndTemplates)
{
    const QDir scrivix(QDir(home.path()).filePath(QStringLiteral("Tessivar/Scrivix")));
    EXPECT_TRUE(scrivix.exists(QStringLiteral("Files")));
    EXPECT_TRUE(scrivix.exists(QStringLiteral("Temp")));
    EXPECT_TRUE(scrivix.exists(QStringLiteral("Templates/page0.rtf")));
    EXPECT_TRUE(scrivix.exists(QStringLiteral("Templates/page1.rtf")));
    ASSERT_TRUE(scrivix.exists(QStringLiteral("scrivix.ini")));
    QFile ini(scrivix.filePath(QStringLiteral("scrivix.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The first line of scrivix.ini must be the client Files folder followed by CRLF.
    EXPECT_TRUE(ini.readAll().startsWith(
        (scrivix.filePath(QStringLiteral("Files")) + QStringLiteral("\r\n")).toUtf8()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled.scx"));
    // -1 means no page is shown on a fresh start.
    EXPECT_EQ(window->currentPageNo(), -1);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowTest, TheTreeAndTheDisplayMenuShowPages)
{
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* executors = treeItem(tree, QStringLiteral("Deed, Executor's Under Will"));
    ASSERT_NE(executors, nullptr);
    // Emitting itemClicked directly runs the tree's click handling without a mouse event.
    Q_EMIT tree->itemClicked(executors, 0);
    // The page check comes only after finishFadeIn, so the switch is seen as finished.
    window->finishFadeIn();
    EXPECT_EQ(window->currentPageNo(), 0);
    // The tree's click shows page 0 and puts focus on field 1001.
    ASSERT_NE(edit(1001), nullptr);
    EXPECT_TRUE(edit(1001)->hasFocus());
    EXPECT_TRUE(executors->isSelected());

    QAction* fiduciary = displayMenuEntry(
        window.get(), QStringLiteral("Real Estate"), QStringLiteral("Deed, Fiduciary's Statutory"));
    ASSERT_NE(fiduciary, nullptr);
    fiduciary->trigger();
    window->finishFadeIn();
    EXPECT_EQ(window->currentPageNo(), 1);
    auto* grantors = control<QPushButton>(206);
    ASSERT_NE(grantors, nullptr);
    EXPECT_TRUE(grantors->hasFocus());
    // After moving to page 1 the old page's field 1001 no longer exists, so only the shown page's
    // controls can be found.
    EXPECT_EQ(edit(1001), nullptr);

    // The same document in both places shows the same page.
    for (const auto& [category, menuText, treeText] :
         {std::tuple{"Estate Planning", "Do Not Resuscitate (DNR)", "Do Not Resuscitate"},
          std::tuple{"Estate Planning", "Will, Single, Children", "Will, Single, Children"},
          std::tuple{"Miscellaneous", "Collection Letter", "Collection Letter"}}) {
        QAction* entry =
            displayMenuEntry(window.get(), QString::fromUtf8(category), QString::fromUtf8(menuText));
        QTreeWidgetItem* item = treeItem(tree, QString::fromUtf8(treeText));
        ASSERT_NE(entry, nullptr) << menuText;
        ASSERT_NE(item, nullptr) << treeText;
        // The captions may differ, as "Do Not Resuscitate (DNR)" does from "Do Not Resuscitate",
        // but both must carry the same page number: the action's data and the item's UserRole.
        EXPECT_EQ(entry->data().toInt(), item->data(0, Qt::UserRole).toInt()) << menuText;
    }
}

TEST_F(MainWindowTest, AMoneyFieldReformatsMovesOnAndCalculates)
{
    showPage(0);
    QLineEdit* consideration = edit(2021);
    ASSERT_NE(consideration, nullptr);
    QLineEdit* words = edit(1020);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(consideration->text(), QStringLiteral("0.00"));
    ASSERT_FALSE(window->isModified());

    focus(consideration);
    // Selecting first makes the typed digits replace "0.00" rather than join it.
    consideration->selectAll();
    QTest::keyClicks(consideration, QStringLiteral("2500"));
    QTest::keyClick(consideration, Qt::Key_Return);
    // Return moves focus away, and the events must run before the reformatted text and the words
    // field can be checked.
    QApplication::processEvents();

    // 2500 is shown with a thousands separator and two decimals. The same text is stored in answer
    // 21 of page 0, and field 1020 spells it out.
    EXPECT_EQ(consideration->text(), QStringLiteral("2,500.00"));
    EXPECT_FALSE(consideration->hasFocus());
    EXPECT_EQ(words->text(), QStringLiteral("Two Thousand Five Hundred and 00/100"));
    EXPECT_EQ(window->answers().text(0, 21), QStringLiteral("2,500.00"));
    EXPECT_TRUE(window->isModified());
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowTest, OverrideAndCancelOverride)
{
    showPage(0);
    QLineEdit* words = edit(1020);
    ASSERT_NE(words, nullptr);
    EXPECT_TRUE(words->isReadOnly());
    // The StyleLookup property names the look of the field: EDITOVERRIDEABLE while the field is
    // calculated and read-only, EDITOVERRIDDEN once the preparer has taken it over.
    EXPECT_EQ(words->property("StyleLookup").toString(), QStringLiteral("EDITOVERRIDEABLE"));

    focus(words);
    // Double-clicking a read-only overrideable field opens it for typing and sets the override
    // flag for answer 20 of page 0.
    QTest::mouseDClick(words, Qt::LeftButton);
    EXPECT_FALSE(words->isReadOnly());
    EXPECT_EQ(words->property("StyleLookup").toString(), QStringLiteral("EDITOVERRIDDEN"));
    EXPECT_TRUE(window->answers().ovRide(0, 20));
    EXPECT_TRUE(window->isModified());
    QAction* cancel = menuEntry(window.get(), QStringLiteral("&Options"), QStringLiteral("&Cancel Override"));
    QAction* override = menuEntry(window.get(), QStringLiteral("&Options"), QStringLiteral("&Override"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(override, nullptr);
    // Only one of the two Options entries is visible at a time: Cancel Override while the focused
    // field is overridden, Override otherwise.
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(override->isVisible());

    words->setText(QStringLiteral("Ten Dollars and other good and valuable consideration"));
    // Cancelling throws away the typed text and recalculates it from the consideration, which is
    // still 0.00, giving "No and 00/100".
    cancel->trigger();
    EXPECT_TRUE(words->isReadOnly());
    EXPECT_EQ(words->property("StyleLookup").toString(), QStringLiteral("EDITOVERRIDEABLE"));
    EXPECT_FALSE(window->answers().ovRide(0, 20));
    EXPECT_EQ(words->text(), QStringLiteral("No and 00/100"));
    EXPECT_TRUE(override->isVisible());

    // A plain text field offers no override.
    focus(edit(1007));
    // Field 1007 is plain text, so focusing it hides both entries.
    EXPECT_FALSE(override->isVisible());
    EXPECT_FALSE(cancel->isVisible());
}

TEST_F(MainWindowTest, SwitchingPagesKeepsEachPagesAnswersAndTheModifiedFlag)
{
    showPage(0);
    edit(1007)->setText(QStringLiteral("Robert Smith"));
    showPage(1);
    EXPECT_EQ(window->answers().text(0, 7), QStringLiteral("Robert Smith"));
    edit(1003)->setText(QStringLiteral("Trustee"));
    window->setModified(false);
    showPage(0);
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(edit(1007)->text(), QStringLiteral("Robert Smith"));
    EXPECT_EQ(window->answers().text(1, 3), QStringLiteral("Trustee"));
    window->setModified(true);
    showPage(1);
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(edit(1003)->text(), QStringLiteral("Trustee"));
}

TEST_F(MainWindowTest, GhostPromptsReloadTheScreen)
{
    showPage(0);
    // With ghost prompts on, the field shows a placeholder.
    EXPECT_FALSE(edit(1007)->placeholderText().isEmpty());
    QAction* ghost = menuEntry(window.get(), QStringLiteral("&Options"), QStringLiteral("Ghost Prompts"));
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->isChecked());
    // Each trigger toggles the check and reloads the screen, so the test finishes the fade before
    // reading the fresh field.
    ghost->trigger();
    window->finishFadeIn();
    EXPECT_FALSE(ghost->isChecked());
    EXPECT_TRUE(edit(1007)->placeholderText().isEmpty());
    ghost->trigger();
    window->finishFadeIn();
    EXPECT_FALSE(edit(1007)->placeholderText().isEmpty());
}

TEST_F(MainWindowTest, AMissingScreenFileShowsItsMessageAndAnEmptyPanel)
{
    showPage(0);
    window->setModified(true);
    showPage(76); // the reserved page, which has no screen
    // Exactly one message is recorded, and it is the text for code 16020.
    EXPECT_EQ(messages->texts(), QStringList({CreateErrorString(16020)}));
    // The page number still moves to 76, but the panel has no fields. The modified flag and the
    // title stay as they were.
    EXPECT_EQ(window->currentPageNo(), 76);
    EXPECT_EQ(edit(1007), nullptr);
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled.scx"));
}

TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsks)
{
    showPage(0);
    window->setModified(true);
    // Cancel keeps the window open: close returns false and the flag is untouched.
    prompts.saveAnswer = QMessageBox::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModified());

    prompts.saveAnswer = QMessageBox::No;
    // An answer changed only in memory. The No answer below must close without writing it.
    window->answers().setText(0, 1, QStringLiteral("kept only in memory"));
    EXPECT_TRUE(window->close());
    // saveQuestions counts every save prompt across the test, hence 2.
    EXPECT_EQ(prompts.saveQuestions, 2);
    EXPECT_TRUE(QDir(window->settings().clientFilesFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(MainWindowTest, ClosingWithYesSavesTheClient)
{
    showPage(1);
    edit(1003)->setText(QStringLiteral("Administrator"));
    window->setModified(true);
    prompts.saveAnswer = QMessageBox::Yes;
    prompts.saveFile = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Able.doc"));
    EXPECT_TRUE(window->close());
    // Saving records exactly one message, the text for code 11010.
    EXPECT_EQ(messages->texts(), QStringList({CreateErrorString(11010)}));
    const QString saved = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Able.scx"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    TAnswer store;
    AnswerFile::load(saved, store);
    EXPECT_EQ(store.text(1, 3), QStringLiteral("Administrator"));
    // LastDocNo holds the page shown at close, page 1 here.
    EXPECT_EQ(store.LastDocNo, 1);
}

// A double-click is a click: Preview & Print shows the document once, and
// a category opens and closes as often as it is clicked.
TEST_F(MainWindowTest, DoubleClickingTheTreeRunsItsItemOnce)
{
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    ASSERT_NE(tree, nullptr);
    showPage(0);
    // Sends a click and then a double-click at the centre of the item's rectangle on the viewport,
    // then lets the events run.
    const auto doubleClick = [tree](QTreeWidgetItem* item) {
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    };
    QTreeWidgetItem* preview = treeItem(tree, QStringLiteral("Preview & Print"));
    ASSERT_NE(preview, nullptr);
    // Counts documentsShown so that a double-click running the item twice would show up as 2.
    QSignalSpy shown(window->preview(), &DocumentPreview::documentsShown);
    doubleClick(preview);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(window->isPreviewShown());

    QTreeWidgetItem* estatePlanning = treeItem(tree, QStringLiteral("Estate Planning"));
    ASSERT_NE(estatePlanning, nullptr);
    // The starting state is recorded because a double-click that toggled the category twice would
    // leave it as it was.
    const bool expanded = estatePlanning->isExpanded();
    doubleClick(estatePlanning);
    EXPECT_NE(estatePlanning->isExpanded(), expanded);

    // Enter runs the current item as a click does.
    tree->setFocus();
    tree->setCurrentItem(preview);
    // Return on the current item shows the documents again, taking the count from 1 to 2.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(shown.count(), 2);
}

// Transferring the global defaults marks the client as changed when it
// filled in an answer, so that closing offers to save.
TEST_F(MainWindowTest, TransferringGlobalDefaultsMarksTheClientChanged)
{
    // The scripted dialog types two defaults and presses Ok, and its result becomes the return
    // value. The dynamic_cast on a reference throws if some other dialog opens.
    prompts.onDialog = [](QDialog& dialog) {
        auto& globals = dynamic_cast<TfrmGlobalsDlg&>(dialog);
        globals.field(GlobalDefault::AttorneyName)->setText(QStringLiteral("Alice Attorney"));
        globals.field(GlobalDefault::County)->setText(QStringLiteral("Franklin"));
        globals.btnOkClick();
        return dialog.result();
    };
    window->SetGlobalDefaults();
    showPage(0);
    QAction* transfer =
        menuEntry(window.get(), QStringLiteral("&Options"), QStringLiteral("Transfer Global Defaults"));
    ASSERT_NE(transfer, nullptr);
    // The first transfer fills empty answers and marks the client changed. The second finds
    // nothing left to fill and must leave the flag clear.
    const struct
    {
        const char* when;
        bool modified;
    } transfers[] = {
        {"empty answers to fill", true},
        {"nothing left to fill", false},
    };
    for (const auto& t : transfers) {
        SCOPED_TRACE(t.when);
        // The flag is reset before each transfer so each row checks only its own transfer.
        window->setModified(false);
        transfer->trigger();
        EXPECT_EQ(window->isModified(), t.modified);
    }
    // Field 1064 received the attorney name from the first transfer.
    EXPECT_EQ(edit(1064)->text(), QStringLiteral("Alice Attorney"));
    window->setModified(true);
    prompts.saveAnswer = QMessageBox::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.saveQuestions, 1);
}

// Zoom scales the whole screen, style sheet and all: every font, the title
// too, and the fixed widths, from what the screen file says.
TEST_F(MainWindowTest, ZoomScalesTheScreensFontsAndWidths)
{
    showPage(0);
    QLineEdit* decedent = edit(1007);
    QLineEdit* reference = edit(1001);
    auto* title = window->findChild<QLabel*>(QStringLiteral("lblTitle"));
    ASSERT_TRUE(decedent && reference && title);
    const double field = decedent->font().pointSizeF();
    const double heading = title->font().pointSizeF();
    const int width = reference->maximumWidth();
    ASSERT_LT(width, QWIDGETSIZE_MAX);

    // Each zoom scripts the scale dialog to return the factor and accept, then triggers the action
    // found by its object name.
    const auto zoom = [this](double factor) {
        prompts.onDialog = [factor](QDialog& dialog) {
            static_cast<TfrmWindowScale&>(dialog).setValue(factor);
            return int(QDialog::Accepted);
        };
        window->findChild<QAction*>(QStringLiteral("actZoom"))->trigger();
        QApplication::processEvents();
    };
    zoom(1.5);
    const int windowWidth = window->width();
    EXPECT_DOUBLE_EQ(decedent->font().pointSizeF(), field * 1.5);
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), heading * 1.5);
    EXPECT_TRUE(title->font().bold());
    // The fixed width is scaled and rounded: a width of 200 becomes qRound(300.0) = 300.
    EXPECT_EQ(reference->maximumWidth(), qRound(width * 1.5));

    // The same zoom again changes nothing; a new page comes at the zoom too.
    zoom(1.5);
    EXPECT_EQ(window->width(), windowWidth);
    EXPECT_DOUBLE_EQ(decedent->font().pointSizeF(), field * 1.5);
    // Leaving and coming back builds page 0 again, and it still comes up at the zoom.
    showPage(1);
    showPage(0);
    EXPECT_DOUBLE_EQ(edit(1007)->font().pointSizeF(), field * 1.5);
    // A factor of 1.0 brings back the exact starting font size and width.
    zoom(1.0);
    EXPECT_DOUBLE_EQ(edit(1007)->font().pointSizeF(), field);
    EXPECT_EQ(edit(1001)->maximumWidth(), width);
}

TEST_F(MainWindowTest, AnOverriddenAnswerStandsAcrossCalculationsUntilTheOverrideIsCancelled)
{
    // The single parent's will copies the guardian's relationship unless the
    // preparer has typed over it.
    window->answers().setText(36, 213, QStringLiteral("Ruth Ann Mendel"));
    window->answers().setText(36, 214, QStringLiteral("sister"));
    showPage(36);
    QLineEdit* relationship = edit(1010);
    ASSERT_NE(relationship, nullptr);
    EXPECT_EQ(relationship->text(), QStringLiteral("sister"));

    focus(relationship);
    QTest::mouseDClick(relationship, Qt::LeftButton);
    ASSERT_FALSE(relationship->isReadOnly());
    relationship->setText(QStringLiteral("sister and dear friend"));
    focus(edit(1003)); // leaving the field calculates the page
    window->answers().setText(36, 214, QStringLiteral("aunt"));
    // The source answer changes to "aunt" and the page is refreshed. The overridden answer 10 must
    // keep the typed text.
    window->RefreshClick();
    // The test looks the field up again after the refresh instead of reusing the old pointer.
    relationship = edit(1010);
    EXPECT_EQ(relationship->text(), QStringLiteral("sister and dear friend"));
    EXPECT_EQ(window->answers().text(36, 10), QStringLiteral("sister and dear friend"));

    // Cancelled, the answer is the rules' again.
    focus(relationship);
    QAction* cancel = menuEntry(window.get(), QStringLiteral("&Options"), QStringLiteral("&Cancel Override"));
    ASSERT_NE(cancel, nullptr);
    cancel->trigger();
    // Once the override is cancelled, the rules copy answer 214 again.
    EXPECT_EQ(edit(1010)->text(), QStringLiteral("aunt"));
    EXPECT_FALSE(window->answers().ovRide(36, 10));
}
