/*
 * Tests how screen fields behave for the preparer: the Options-menu inserts, help callouts,
 * scrolling by keys and by focus, day ordinals, memos that survive commands, which field commands
 * act on, Ctrl+E and Ctrl+U overrides, Tab order around calculated fields, and where group frames
 * are drawn. Edit tags carry the answer number in their last three digits, so edit 1009 stores
 * into answer 9 of page 0 and edit 1020 into answer 20. Helpers find commands by their visible
 * text, in the Options menu or in the caption toolbar only. `enter` reactivates the window before
 * focusing, which matters right after a dialog has closed.
 */
#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "dialogs/DialogDriver.h"
#include "dialogs/TfrmPartyID.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include <functional>

using namespace scrivix;

namespace {

// The menu title is matched with its mnemonic ampersand. The first entry whose text matches
// exactly is returned; null means no such entry.
QAction* optionsEntry(QMainWindow* window, const QString& text)
{
    for (QAction* menu : window->menuBar()->actions()) {
        if (menu->text() == QLatin1String("&Options")) {
            for (QAction* entry : menu->menu()->actions()) {
                if (entry->text() == text)
                    return entry;
            }
        }
    }
    return nullptr;
}

} // namespace

TEST_F(MainWindowTest, InsertUnderlineAndToday)
{
    showPage(0);
    QLineEdit* day = edit(1009);
    ASSERT_NE(day, nullptr);
    day->setFocus();
    QApplication::processEvents();
    QAction* underline = optionsEntry(window.get(), QStringLiteral("Insert Underline"));
    QAction* today = optionsEntry(window.get(), QStringLiteral("Insert Today"));
    ASSERT_TRUE(underline && today);
    EXPECT_TRUE(underline->isVisible());

    underline->trigger();
    // An empty field receives five underscores, and a second trigger appends five more, making
    // ten. A field that already holds text is left alone.
    EXPECT_EQ(day->text(), QStringLiteral("_____"));
    underline->trigger();
    EXPECT_EQ(day->text(), QStringLiteral("__________"));
    day->setText(QStringLiteral("11th"));
    underline->trigger();
    EXPECT_EQ(day->text(), QStringLiteral("11th"));

    today->trigger();
    // Insert Today writes the current date through `ShortDate::format` and `ConvertDate`, and
    // marks the client as modified.
    EXPECT_EQ(day->text(), ConvertDate(ShortDate::format(QDate::currentDate())));
    EXPECT_TRUE(window->isModified());
}

TEST_F(MainWindowTest, HelpButtonsShowAndHideTheirCallout)
{
    showPage(0);
    QPushButton* help = nullptr;
    // A help button is any button whose object name contains "help" in any case and that carries
    // non-empty `HelpText`.
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->objectName().contains(QLatin1String("help"), Qt::CaseInsensitive) &&
            !button->property("HelpText").toString().isEmpty()) {
            help = button;
            break;
        }
    }
    ASSERT_NE(help, nullptr);
    help->click();
    // The callout is reached through the button's `callout` property; a second click on the button
    // hides it again.
    auto* callout = help->property("callout").value<QWidget*>();
    ASSERT_NE(callout, nullptr);
    EXPECT_TRUE(callout->isVisible());
    auto* label = callout->findChild<QLabel*>(QStringLiteral("CalloutLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), help->property("HelpText").toString());
    help->click();
    EXPECT_FALSE(callout->isVisible());
}

TEST_F(MainWindowTest, PagingKeysAndEnteringAFieldScrollTheScreen)
{
    showPage(0);
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("VertScrollBox1"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    QTest::qWait(20); // the layouts settle
    ASSERT_GT(bar->maximum(), 0) << "the screen should be taller than the window";
    // PageDown moves by half the viewport, clamped to the scroll maximum; a 600-pixel viewport
    // gives 300.
    const int half = scroll->viewport()->height() / 2;

    QLineEdit* first = edit(1001);
    first->setFocus();
    QApplication::processEvents();
    QTest::keyClick(first, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), std::min(half, bar->maximum()));
    QTest::keyClick(first, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(first, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(first, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);

    // A field far below the visible part is scrolled to the middle when entered.
    QLineEdit* preparer = edit(1064);
    ASSERT_NE(preparer, nullptr);
    preparer->setFocus();
    QApplication::processEvents();
    EXPECT_GT(bar->value(), 0);
    // This is the field's top relative to the visible area, which must lie inside the viewport
    // after focus scrolled to it.
    const int top = preparer->mapTo(scroll->widget(), QPoint(0, 0)).y() - bar->value();
    EXPECT_GE(top, 0);
    EXPECT_LT(top, scroll->viewport()->height());
}

TEST_F(MainWindowTest, DayFieldsGainTheirOrdinalWhenLeft)
{
    showPage(0);
    QLineEdit* day = edit(1009);
    QLineEdit* probateCase = edit(1005);
    ASSERT_TRUE(day && probateCase);
    day->setFocus();
    QTest::keyClicks(day, QStringLiteral("22"));
    probateCase->setFocus();
    QApplication::processEvents();
    // Leaving the day field turns "22" into "22nd", both in the field and in answer 9.
    EXPECT_EQ(day->text(), QStringLiteral("22nd"));
    EXPECT_EQ(window->answers().text(0, 9), QStringLiteral("22nd"));
    // A field without the property keeps a bare number.
    probateCase->setText(QStringLiteral("22"));
    day->setFocus();
    QApplication::processEvents();
    // The probate case field has no ordinal property, so its stored answer 5 stays "22" after
    // focus leaves it.
    EXPECT_EQ(window->answers().text(0, 5), QStringLiteral("22"));
}

namespace {

// 34 is used both as the memo's control number and as its answer number.
constexpr int kLegalDescription = 34;     // the memo of the executor's deed
// Tag 1020 stores into answer 20, which is why its override is read as `ovRide(0, 20)`.
constexpr int kConsiderationWords = 1020; // a calculated edit
constexpr int kDay = 1009;

QAction* toolBarCommand(QMainWindow* window, const QString& label)
{
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        // Only the caption button bar is searched, so same-named actions on other toolbars are
        // ignored.
        if (bar->objectName() != QLatin1String("pnlCaptionButtonBar"))
            continue;
        for (QAction* action : bar->actions()) {
            if (action->text() == label)
                return action;
        }
    }
    return nullptr;
}

// Enters the field as a click would, with its window active again after a dialog.
void enter(QWidget* field)
{
    // The window is made active first because focus cannot be given to a widget in an inactive
    // window.
    QApplication::setActiveWindow(field->window());
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
}

} // namespace

// Whatever recalculates the page, or writes the client out, first takes in
// what was typed, also in a memo, which is stored only then.
TEST_F(MainWindowTest, WhatIsTypedInAMemoSurvivesEveryCommand)
{
    const auto partyList = [this](bool confirm) {
        return [this, confirm] {
            // The handler is armed before the click, because the click opens the modal dialog on
            // button 205.
            DialogDriver::whenModal([confirm](QWidget* modal) {
                ASSERT_NE(modal, nullptr);
                if (confirm)
                    static_cast<TfrmPartyID*>(modal)->OKBtnClick();
                else
                    static_cast<QDialog*>(modal)->reject();
            });
            auto* grantees = control<QPushButton>(205);
            ASSERT_NE(grantees, nullptr);
            QTest::mouseClick(grantees, Qt::LeftButton);
        };
    };
    const auto toolBar = [this](const char* label) {
        return [this, label] {
            QAction* command = toolBarCommand(window.get(), QString::fromLatin1(label));
            ASSERT_NE(command, nullptr) << label;
            command->trigger();
        };
    };
    const struct
    {
        const char* path;
        std::function<void()> run;
    } paths[] = {
        {"Grantees... Ok", partyList(true)},
        {"Grantees... Cancel", partyList(false)},
        {"Ctrl+G", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier); }},
        {"Paste Globals", toolBar("Paste Globals")},
        {"Print", toolBar("Print")},
        {"Save", toolBar("Save")},
        {"Refresh", toolBar("Refresh")},
    };
    // A preset save path lets the Save command write the client without a file dialog.
    prompts.saveFile = QDir(window->settings().clientFilesFolder).filePath(QStringLiteral("Memo.scx"));
    for (const auto& path : paths) {
        SCOPED_TRACE(path.path);
        showPage(0);
        auto* memo = control<QPlainTextEdit>(kLegalDescription);
        ASSERT_NE(memo, nullptr);
        enter(memo);
        memo->clear();
        // The path name in the text keeps each round distinct, so leftovers from an earlier
        // command cannot pass the check.
        const QString typed =
            QStringLiteral("Lot 27 of Maple Ridge, before %1.").arg(QString::fromLatin1(path.path));
        QTest::keyClicks(memo, typed);

        path.run();
        QApplication::processEvents();

        // The memo is looked up again rather than reused, so the check still holds if the command
        // rebuilt the screen.
        memo = control<QPlainTextEdit>(kLegalDescription);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->toPlainText(), typed);
        EXPECT_EQ(window->answers().text(0, kLegalDescription), typed);
    }
}

// The current field is the one entered last, whatever its kind: a command
// never acts on a field the user has left.
TEST_F(MainWindowTest, CommandsActOnTheFieldEnteredLast)
{
    showPage(0);
    QLineEdit* day = edit(kDay);
    QLineEdit* words = edit(kConsiderationWords);
    auto* memo = control<QPlainTextEdit>(kLegalDescription);
    auto* grantees = control<QPushButton>(205);
    ASSERT_TRUE(day && words && memo && grantees);
    QAction* today = optionsEntry(window.get(), QStringLiteral("Insert Today"));
    QAction* underline = optionsEntry(window.get(), QStringLiteral("Insert Underline"));
    QAction* override = toolBarCommand(window.get(), QStringLiteral("Override"));
    ASSERT_TRUE(today && underline && override);
    const QString date = ConvertDate(ShortDate::format(QDate::currentDate()));

    // Insert Today goes into the memo, at its cursor.
    enter(day);
    // The day field is entered first so that the memo, entered last, must win as the current
    // field.
    enter(memo);
    EXPECT_EQ(window->currentField(), memo);
    QTest::keyClicks(memo, QStringLiteral("Surveyed , by"));
    // Four Left presses from the end of "Surveyed , by" place the cursor before ", by", so the
    // date lands after "Surveyed ".
    QTest::keyClick(memo, Qt::Key_Left);
    QTest::keyClick(memo, Qt::Key_Left);
    QTest::keyClick(memo, Qt::Key_Left);
    QTest::keyClick(memo, Qt::Key_Left);
    today->trigger();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Surveyed ") + date + QStringLiteral(", by"));
    EXPECT_TRUE(day->text().isEmpty());

    // Insert Underline and Override need a field of their kind.
    underline->trigger();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Surveyed ") + date + QStringLiteral(", by"));
    enter(words);
    // Override shows only while the calculated field is current.
    EXPECT_TRUE(override->isVisible());
    enter(memo);
    EXPECT_FALSE(override->isVisible());
    // Triggered with the memo current, Override leaves answer 20 unoverridden and the words field
    // read-only.
    override->trigger();
    EXPECT_FALSE(window->answers().ovRide(0, 20));
    EXPECT_TRUE(words->isReadOnly());

    // A button entered last takes nothing either.
    enter(day);
    // With a button current, neither insert command reaches the day field that was entered
    // earlier.
    enter(grantees);
    EXPECT_EQ(window->currentField(), grantees);
    today->trigger();
    underline->trigger();
    EXPECT_TRUE(day->text().isEmpty());
}

// Ctrl+E and Ctrl+U, as the popup shows them, work from the keyboard, and only
// for the command the field offers.
TEST_F(MainWindowTest, CtrlEOverridesAndCtrlUCancelsFromTheKeyboard)
{
    showPage(0);
    QLineEdit* words = edit(kConsiderationWords);
    QLineEdit* decedent = edit(1007);
    ASSERT_TRUE(words && decedent);
    const struct
    {
        Qt::Key key;
        bool overridden;
    } steps[] = {
        {Qt::Key_U, false}, // nothing to cancel yet
        {Qt::Key_E, true},
        {Qt::Key_E, true}, // already overridden
        {Qt::Key_U, false},
    };
    enter(words);
    ASSERT_EQ(window->currentField(), words);
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key | Qt::ControlModifier).toString().toStdString());
        QTest::keyClick(QApplication::focusWidget(), step.key, Qt::ControlModifier);
        EXPECT_EQ(window->answers().ovRide(0, 20), step.overridden);
        EXPECT_EQ(words->isReadOnly(), !step.overridden);
    }

    // In a plain field the keys change nothing, the text included.
    enter(decedent);
    QTest::keyClicks(decedent, QStringLiteral("Robert A. Smith"));
    for (const Qt::Key key : {Qt::Key_E, Qt::Key_U})
        QTest::keyClick(decedent, key, Qt::ControlModifier);
    EXPECT_EQ(decedent->text(), QStringLiteral("Robert A. Smith"));
}

// Tab goes from question to question: a calculated field is no Tab stop
// until it is overridden, and can still be clicked and double-clicked.
TEST_F(MainWindowTest, TabSkipsCalculatedFieldsUntilOverridden)
{
    showPage(0);
    QLineEdit* figures = edit(2021);
    QLineEdit* words = edit(kConsiderationWords);
    ASSERT_TRUE(figures && words);
    enter(figures);
    // From the figures field, Tab must skip the calculated words field yet still land on another
    // line edit.
    QTest::keyClick(figures, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), words);
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);

    QTest::mouseClick(words, Qt::LeftButton);
    EXPECT_TRUE(words->hasFocus());
    // A double-click overrides the calculated field, after which it becomes a Tab stop again.
    QTest::mouseDClick(words, Qt::LeftButton);
    ASSERT_TRUE(window->answers().ovRide(0, 20));
    enter(figures);
    QTest::keyClick(figures, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), words);
}

// The frame of a group of questions runs above its first row, never through
// it: seen as drawn, left of the title, where no field lies.
TEST_F(MainWindowTest, GroupFramesRunAboveTheirFirstRow)
{
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        showPage(page);
        QTest::qWait(20); // the layouts settle
        const QList<QGroupBox*> groups = window->findChildren<QGroupBox*>();
        ASSERT_FALSE(groups.isEmpty());
        for (QGroupBox* group : groups) {
            SCOPED_TRACE(group->objectName().toStdString());
            const QImage drawn = group->grab().toImage();
            int line = -1;
            for (int y = 0; y < drawn.height() && line < 0; ++y) {
                // Column 6 lies left of the group's title, so the first pixel darker than gray
                // 230, scanning down from the top, is the frame line itself.
                if (qGray(drawn.pixel(6, y)) < 230)
                    line = y;
            }
            ASSERT_GE(line, 0) << "no frame drawn";
            for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible()) {
                    // Each visible direct child must start below that line, so the frame never
                    // cuts through the first row.
                    EXPECT_GT(child->geometry().top(), line) << child->objectName().toStdString();
                }
            }
        }
    }
}
