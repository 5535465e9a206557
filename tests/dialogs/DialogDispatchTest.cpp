/*
 * Tests DialogDispatch::run, which reads the "Tag" property of a button, opens the dialog that tag
 * selects over the answer store and the given page, and returns whether that dialog was confirmed.
 * Each case first arms DialogDriver::whenModal with an action that drives whatever dialog opens,
 * then calls run and checks the return value, the answers written and the button caption. The
 * cases cover tags that open nothing, a party-list tag whose TfrmPartyID writes only the current
 * page and only on Ok, and a bequest tag whose TfrmSpecBeqDlg writes to the will page and renames
 * its button. The last case checks, for every tag from 200 to 327, that each party list's answer
 * block fits on a page and leaves out its own joined answer.
 */
#include "screens/DialogDispatch.h"
#include "DialogDriver.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmPartyID.h"
#include "dialogs/TfrmSpecBeqDlg.h"
#include "rules/PartyLists.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace scrivix;
using namespace DialogDriver;

namespace {

// The page where the bequest answers are expected, whatever page the dispatch is given.
constexpr int kWillPage = 44;

// Runs the dispatch for a button with the Tag; the action answers the dialog
// that opens (it receives null when none does).
bool dispatch(QAbstractButton& button, TAnswer& store, int page, std::function<void(QWidget*)> action)
{
    // The action must be armed before run, because the dialog it answers opens inside run.
    whenModal(std::move(action));
    const bool confirmed = DialogDispatch::run(&button, store, page, nullptr);
    QApplication::processEvents(); // a dialog that never opened still gets its timer
    return confirmed;
}

TEST(DialogDispatchTest, TagsWithoutADialogOpenNothing)
{
    // Tags just outside 200–327 and the gaps 249 and 292–299 inside it, which have no party list
    // in the last test.
    for (const int tag : {0, 1, 199, 249, 292, 299, 328, 1001}) {
        SCOPED_TRACE(tag);
        TAnswer store;
        QPushButton button(QStringLiteral("caption"));
        button.setProperty("Tag", tag);
        QWidget* opened = nullptr;
        // If a dialog did open, it is closed so that run can return; the recorded pointer then
        // fails the check below.
        EXPECT_FALSE(dispatch(button, store, 1, [&opened](QWidget* modal) {
            opened = modal;
            if (modal)
                modal->close();
        }));
        EXPECT_EQ(opened, nullptr);
        EXPECT_EQ(button.text(), QStringLiteral("caption"));
    }
    TAnswer store;
    EXPECT_FALSE(DialogDispatch::run(nullptr, store, 1, nullptr));
}

// Tag 206 on page 1 is the fiduciary list: ten rows from answer 70, joined into answer 1.
TEST(DialogDispatchTest, PartyListButtonWritesThePageOnScreenOnOkOnly)
{
    TAnswer store;
    store.setText(1, 70, QStringLiteral("Ann Able"));
    // An answer on another page proves that only the page on screen is written.
    store.setText(2, 70, QStringLiteral("another page"));
    QPushButton button(QStringLiteral("Grantors"));
    button.setProperty("Tag", 206);

    const bool confirmed = dispatch(button, store, 1, [](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmPartyID*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->cell(0, 0), QStringLiteral("Ann Able"));
        EXPECT_EQ(dialog->grid()->rowCount(), 10);
        typeIntoCell(dialog->grid(), 1, 0, QStringLiteral("Bob Baker"));
        dialog->findChild<QPushButton*>(QStringLiteral("crnbtnOk"))->click();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(store.text(1, 1), QStringLiteral("Ann Able and Bob Baker"));
    // Row 1 starts at 70 + 3 × 1 = 73, so the second name lands there.
    EXPECT_EQ(store.text(1, 73), QStringLiteral("Bob Baker"));
    EXPECT_EQ(store.text(2, 70), QStringLiteral("another page"));
    // A party-list button keeps its caption, unlike the bequest button below.
    EXPECT_EQ(button.text(), QStringLiteral("Grantors"));

    // Rejecting returns false, and the typed "Zed" never reaches answer 70.
    EXPECT_FALSE(dispatch(button, store, 1, [](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmPartyID*>(modal);
        ASSERT_NE(dialog, nullptr);
        typeIntoCell(dialog->grid(), 0, 0, QStringLiteral("Zed"));
        dialog->reject();
    }));
    EXPECT_EQ(store.text(1, 70), QStringLiteral("Ann Able"));
}

TEST(DialogDispatchTest, BequestButtonEditsItsAnswersOfTheWillAndShowsTheName)
{
    TAnswer store;
    QPushButton button(QStringLiteral("Specific Bequest 5"));
    button.setProperty("Tag", 305);
    // Builds an action that selects all of the name field, then deletes it or types the name, then
    // presses Ok.
    const auto nameTheBeneficiary = [](const QString& name) {
        return [name](QWidget* modal) {
            ASSERT_NE(qobject_cast<TfrmSpecBeqDlg*>(modal), nullptr);
            auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("edtName"));
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (name.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                QTest::keyClicks(edit, name);
            modal->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        };
    };

    // From any page: the bequests belong to the generic will.
    EXPECT_TRUE(dispatch(button, store, 3, nameTheBeneficiary(QStringLiteral("Carl Cole"))));
    // Only the name is typed, yet 115 gets the stock phrase and 111 stays empty.
    EXPECT_EQ(store.text(kWillPage, 112), QStringLiteral("Carl Cole"));
    EXPECT_EQ(store.text(kWillPage, 115), QStringLiteral("absolutely and in fee simple"));
    EXPECT_EQ(store.text(kWillPage, 111), QString());
    EXPECT_EQ(store.text(kWillPage, 120), QString()) << "bequest 6 is untouched";
    EXPECT_EQ(store.text(3, 112), QString());
    EXPECT_EQ(button.text(), QStringLiteral("Carl Cole"));

    // With the name cleared, the caption falls back to the button's own bequest title.
    EXPECT_TRUE(dispatch(button, store, kWillPage, nameTheBeneficiary(QString())));
    EXPECT_EQ(button.text(), QStringLiteral("Specific Bequest 5"));

    store.setText(kWillPage, 112, QStringLiteral("Dee Dunn"));
    // The caption is rebuilt from the stored name even when the dialog is closed without Ok.
    EXPECT_FALSE(dispatch(button, store, kWillPage, [](QWidget* modal) { modal->close(); }));
    EXPECT_EQ(button.text(), QStringLiteral("Dee Dunn"));
}

// A tag has a party list unless it is 249, one of 292–299, or a bequest tag.
TEST(DialogDispatchTest, EveryPartyListStaysOffItsOwnJoinedAnswer)
{
    for (int tag = 200; tag <= 327; ++tag) {
        const PartyListParams* list = PartyLists::partyListFor(tag);
        const bool none = tag == 249 || (tag >= 292 && tag <= 299) || PartyLists::bequestFor(tag) != 0;
        EXPECT_EQ(list == nullptr, none) << tag;
        if (!list)
            continue;
        // The last answer of the block; for tag 206, 70 + 3 × 10 − 1 = 99.
        const int last = list->TheFirstPartyTag + 3 * list->MaxParties - 1;
        EXPECT_LE(last, TAnswer::AnswersPerPage - 1) << tag;
        // The joined answer must lie outside the block, so that writing it on Ok cannot overwrite
        // a party cell.
        EXPECT_FALSE(list->TheEditTag >= list->TheFirstPartyTag && list->TheEditTag <= last) << tag;
        EXPECT_TRUE(list->partyKind >= 0 && list->partyKind <= 11) << tag;
    }
}

} // namespace
