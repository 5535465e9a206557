/*
 * Tests TfrmPartyID, the grid dialog that edits a block of party answers, three per row from a
 * first answer. On Ok it writes the rows back and writes the parties' names, joined into one
 * sentence, to one separate answer. The fixture builds each dialog over its own store and replaces
 * the delete-row question with a callback that records the text and answers with deleteAnswer.
 * MessageRecorder collects the messages the dialog shows. Dialogs are built either from the
 * PartyLists table by tag, or from hand-made parameters given as rows, kind, joined answer, first
 * answer and joining.
 */
#include "DialogDriver.h"
#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "dialogs/TfrmPartyID.h"
#include "rules/PartyLists.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace scrivix;
using namespace DialogDriver;

namespace {

constexpr int kFiduciaryDeedPage = 1;
constexpr int kFiduciariesTag = 206; // ten rows of name and gender from 70, joined into 1

// One party row: the name, then two cells whose meaning depends on the party kind, such as gender,
// address, status or relationship.
struct Row
{
    const char* name;
    const char* second;
    const char* third;
};

class PartyListTest : public ::testing::Test
{
protected:
    // The question callback answers any confirmation with deleteAnswer, so no message box blocks
    // the test, and it keeps the asked texts in questions.
    std::unique_ptr<TfrmPartyID> open(const PartyListParams& params, int page = kFiduciaryDeedPage)
    {
        auto dialog = std::make_unique<TfrmPartyID>(store, page, params);
        dialog->setQuestion([this](QWidget*, const QString& text) {
            questions.append(text);
            return deleteAnswer;
        });
        return dialog;
    }
    std::unique_ptr<TfrmPartyID> openTag(int tag, int page = kFiduciaryDeedPage)
    {
        const PartyListParams* params = PartyLists::partyListFor(tag);
        EXPECT_NE(params, nullptr) << tag;
        return open(*params, page);
    }
    // Row r is written to answers first + 3r to first + 3r + 2; with first 70, row 1 fills 73, 74
    // and 75.
    void storeRows(int page, int first, const std::vector<Row>& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            store.setText(page, first + 3 * int(r), QString::fromUtf8(rows[r].name));
            store.setText(page, first + 3 * int(r) + 1, QString::fromUtf8(rows[r].second));
            store.setText(page, first + 3 * int(r) + 2, QString::fromUtf8(rows[r].third));
        }
    }
    QString answer(int n, int page = kFiduciaryDeedPage) const { return store.text(page, n); }
    // Reads every grid row, empty ones included, so callers cut with mid.
    QStringList column(const TfrmPartyID& dialog, int column) const
    {
        QStringList cells;
        for (int row = 0; row < dialog.grid()->rowCount(); ++row)
            cells.append(dialog.cell(row, column));
        return cells;
    }

    TAnswer store;
    MessageRecorder messages;
    QStringList questions;
    // Yes by default; a test sets it to false to decline a delete.
    bool deleteAnswer = true;
};

TEST_F(PartyListTest, LoadsItsRowsAndStoresEditsAndJoinedNamesOnOk)
{
    storeRows(
        kFiduciaryDeedPage, 70, {{"Ann Able", "F", "kept"}, {"Bob Baker", "M", ""}, {"Cy Cole", "", ""}});
    // Answer 100 lies just past the ten-row block 70–99 and must survive Ok.
    store.setText(kFiduciaryDeedPage, 100, QStringLiteral("next block"));
    auto dialog = openTag(kFiduciariesTag);
    ASSERT_TRUE(showActive(dialog.get()));

    EXPECT_EQ(dialog->grid()->rowCount(), 10);
    EXPECT_EQ(
        column(*dialog, 0).mid(0, 4),
        (QStringList{
            QStringLiteral("Ann Able"), QStringLiteral("Bob Baker"), QStringLiteral("Cy Cole"), QString()}));
    EXPECT_EQ(dialog->cell(0, 1), QStringLiteral("F"));
    EXPECT_TRUE(dialog->grid()->isColumnHidden(2));
    // The hidden marital-status column is loaded, and it is also written back below.
    EXPECT_EQ(dialog->cell(0, 2), QStringLiteral("kept")) << "a hidden column is still read";

    typeIntoCell(dialog->grid(), 1, 0, QStringLiteral("Bob B. Baker"));
    typeIntoCell(dialog->grid(), 3, 0, QStringLiteral("Dee Dunn"));
    // Tab leaves the name cell of row 3 for its gender cell, where "F" is typed.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClicks(focused(), QStringLiteral("F"));
    dialog->findChild<QPushButton*>(QStringLiteral("crnbtnOk"))->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The marital-status column is hidden for this kind: "kept" adds nothing.
    EXPECT_EQ(answer(1), QStringLiteral("Ann Able, Bob B. Baker, Cy Cole and Dee Dunn"));
    const QStringList expected = {QStringLiteral("Ann Able"),
                                  QStringLiteral("F"),
                                  QStringLiteral("kept"),
                                  QStringLiteral("Bob B. Baker"),
                                  QStringLiteral("M"),
                                  QString(),
                                  QStringLiteral("Cy Cole"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("Dee Dunn"),
                                  QStringLiteral("F"),
                                  QString()};
    // QStringList::value returns an empty string past the twelve listed cells, so rows 4–9 must be
    // stored empty.
    for (int n = 70; n < 100; ++n)
        EXPECT_EQ(answer(n), expected.value(n - 70)) << "answer " << n;
    EXPECT_EQ(answer(100), QStringLiteral("next block"));
}

TEST_F(PartyListTest, CancelWritesNothing)
{
    storeRows(kFiduciaryDeedPage, 70, {{"Ann Able", "F", ""}, {"Bob Baker", "M", ""}});
    store.setText(kFiduciaryDeedPage, 1, QStringLiteral("Ann Able and Bob Baker"));
    auto dialog = openTag(kFiduciariesTag);
    ASSERT_TRUE(showActive(dialog.get()));

    // Edits and a row deletion that Cancel must all throw away.
    typeIntoCell(dialog->grid(), 0, 0, QStringLiteral("Zed"));
    typeIntoCell(dialog->grid(), 2, 0, QStringLiteral("Yan"));
    dialog->DeleteRow();
    dialog->findChild<QPushButton*>(QStringLiteral("crnbtnCancel"))->click();

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(answer(1), QStringLiteral("Ann Able and Bob Baker"));
    EXPECT_EQ(answer(70), QStringLiteral("Ann Able"));
    EXPECT_EQ(answer(73), QStringLiteral("Bob Baker"));
    // "Yan" typed into row 2 never reaches 76.
    EXPECT_EQ(answer(76), QString());
}

// Tab and Enter both walk the cells, so Enter never closes the list by
// surprise; Ok keeps the cell still being typed in, Escape cancels the list.
TEST_F(PartyListTest, TabAndEnterWalkTheCellsOkConfirmsEscapeCancels)
{
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "Ok" : "Escape");
        TAnswer fresh;
        auto dialog =
            std::make_unique<TfrmPartyID>(fresh, kFiduciaryDeedPage, *PartyLists::partyListFor(200));
        ASSERT_TRUE(showActive(dialog.get()));
        typeIntoCell(dialog->grid(), 0, 0, QStringLiteral("James J. Smith"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        // Tab moves from the name to the gender column.
        EXPECT_EQ(dialog->grid()->currentColumn(), 1);
        QTest::keyClicks(focused(), QStringLiteral("m"));
        // Return inside the cell editor moves on one column instead of closing the dialog.
        QTest::keyClick(focused(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->grid()->currentColumn(), 2);
        QTest::keyClicks(focused(), QStringLiteral("Husband"));
        // Enter on the last column wraps to the name of the next row.
        QTest::keyClick(focused(), Qt::Key_Enter);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->grid()->currentRow(), 1);
        EXPECT_EQ(dialog->grid()->currentColumn(), 0);
        QTest::keyClicks(focused(), QStringLiteral("Mary J. Smith"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClicks(focused(), QStringLiteral("F"));
        // Enter reaching the grid itself, past the cell editor, moves on too.
        QTest::keyClick(dialog->grid(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->grid()->currentColumn(), 2);
        // The last cell is still being edited when the list is closed.
        QTest::keyClicks(focused(), QStringLiteral("Wife"));
        // "Wife" is still uncommitted in its editor: Ok must keep it, and Escape must drop
        // everything.
        if (confirm)
            dialog->findChild<QPushButton*>(QStringLiteral("crnbtnOk"))->click();
        else
            QTest::keyClick(focused(), Qt::Key_Escape);

        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), confirm ? QDialog::Accepted : QDialog::Rejected);
        // Kind 0 follows each name with its status after a comma and joins two parties with "and".
        EXPECT_EQ(fresh.text(kFiduciaryDeedPage, 1),
                  confirm ? QStringLiteral("James J. Smith, Husband and Mary J. Smith, Wife") : QString());
        // The lower-case "m" typed earlier is stored as its capital letter.
        EXPECT_EQ(fresh.text(kFiduciaryDeedPage, 71), confirm ? QStringLiteral("M") : QString());
        EXPECT_EQ(fresh.text(kFiduciaryDeedPage, 72), confirm ? QStringLiteral("Husband") : QString());
        EXPECT_EQ(fresh.text(kFiduciaryDeedPage, 74), confirm ? QStringLiteral("F") : QString());
    }
}

TEST_F(PartyListTest, DeedGenderIsShortenedToItsLetterOrReported)
{
    // Each case gives what is typed into the gender cell, what the cell holds after Tab, and
    // whether message 1601 is shown.
    const struct
    {
        const char* typed;
        const char* kept;
        bool reported;
    } cases[] = {
        {"m", "M", false},
        {"Male", "M", false},
        {"m.", "M", false},
        {"female", "F", false},
        {"F", "F", false},
        {" f", "F", false},
        {"", "", false},
        {"Q", "Q", true},
        {"X", "X", true},
        {"unknown", "unknown", true},
    };
    auto dialog = openTag(200); // deed grantors: kind 0
    ASSERT_TRUE(showActive(dialog.get()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Counting the messages first lets each case prove that exactly one or no new message
        // appears.
        const qsizetype before = messages.texts().size();
        typeIntoCell(dialog->grid(), 0, 1, QString::fromUtf8(c.typed));
        // Leaving the cell commits the edit, which shortens or reports the gender.
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(dialog->cell(0, 1), QString::fromUtf8(c.kept));
        if (c.reported) {
            ASSERT_EQ(messages.texts().size(), before + 1);
            EXPECT_EQ(messages.texts().last(),
                      QStringLiteral(
                          "1601-The gender column can only have 3 values: \"M\", \"F\" or empty. Remove: ") +
                          QString::fromUtf8(c.typed));
        } else {
            EXPECT_EQ(messages.texts().size(), before);
        }
    }
}

// Every list whose second column is a gender ("M/F or blank") shortens it as
// the deeds do, also when Ok is pressed while the gender is being typed; the
// other lists keep their second column as typed.
TEST_F(PartyListTest, GenderColumnsAreShortenedForEveryKindThatHasOne)
{
    // Whether each of the twelve kinds treats its second column as a gender: kinds 0, 3, 4, 5, 6
    // and 10.
    const struct
    {
        int kind;
        bool gender;
    } kinds[] = {
        {0, true},
        {1, false},
        {2, false},
        {3, true},
        {4, true},
        {5, true},
        {6, true},
        {7, false},
        {8, false},
        {9, false},
        {10, true},
        {11, false},
    };
    for (const auto& k : kinds) {
        for (const bool leftByTab : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << (leftByTab ? ", Tab" : ", Ok"));
            TAnswer fresh;
            // Ten rows from answer 70 on page 3, joined into answer 1.
            TfrmPartyID dialog(fresh, 3, {10, k.kind, 1, 70, Joining::Plain});
            ASSERT_TRUE(showActive(&dialog));
            typeIntoCell(dialog.grid(), 0, 0, QStringLiteral("Mary A. Smith"));
            // A hidden column cannot be typed into, so the cell is set directly and made current.
            if (dialog.grid()->isColumnHidden(1)) {
                dialog.setCell(0, 1, QStringLiteral("female"));
                dialog.grid()->setCurrentCell(0, 1);
            } else {
                typeIntoCell(dialog.grid(), 0, 1, QStringLiteral("female"));
            }
            // With leftByTab the gender cell is left before Ok; otherwise Ok arrives while that
            // cell is current.
            if (leftByTab)
                dialog.grid()->setCurrentCell(1, 0);
            dialog.OKBtnClick();
            // Answer 71 is row 0, column 1.
            EXPECT_EQ(fresh.text(3, 71), k.gender ? QStringLiteral("F") : QStringLiteral("female"));
        }
    }
    // "female" is an accepted gender, so no kind may report it.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PartyListTest, AGenderStillBeingTypedIsShortenedOnOk)
{
    auto dialog = openTag(200);
    ASSERT_TRUE(showActive(dialog.get()));
    typeIntoCell(dialog->grid(), 0, 0, QStringLiteral("Mary J. Smith"));
    typeIntoCell(dialog->grid(), 0, 1, QStringLiteral("female"));
    // Ok comes while "female" is still being edited.
    dialog->OKBtnClick();
    EXPECT_EQ(answer(71), QStringLiteral("F"));
}

TEST_F(PartyListTest, DeleteRowMovesTheRowsBelowUpAfterYes)
{
    storeRows(
        kFiduciaryDeedPage, 70, {{"Ann", "F", ""}, {"Bob", "M", ""}, {"Cy", "M", ""}, {"Dee", "F", ""}});
    auto dialog = openTag(kFiduciariesTag);
    ASSERT_TRUE(showActive(dialog.get()));

    // Makes row 1 ("Bob") the row to delete.
    dialog->grid()->setCurrentCell(1, 1);
    // Declining must still ask the question exactly once, and it must leave the rows as they were.
    deleteAnswer = false;
    dialog->findChild<QPushButton*>(QStringLiteral("crnbtnDeleteRow"))->click();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Do you want to delete/clear the selected row?")});
    EXPECT_EQ(
        column(*dialog, 0).mid(0, 4),
        (QStringList{
            QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Dee")}));

    // After Yes the rows below move up and the last row is cleared; the grid keeps ten rows and
    // the current row stays 1.
    deleteAnswer = true;
    dialog->findChild<QPushButton*>(QStringLiteral("crnbtnDeleteRow"))->click();
    EXPECT_EQ(column(*dialog, 0).mid(0, 4),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Cy"), QStringLiteral("Dee"), QString()}));
    EXPECT_EQ(column(*dialog, 1).mid(0, 4),
              (QStringList{QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("F"), QString()}));
    EXPECT_EQ(dialog->grid()->rowCount(), 10) << "the list can still hold ten parties";
    EXPECT_EQ(dialog->grid()->currentRow(), 1);
    EXPECT_EQ(answer(73), QStringLiteral("Bob")) << "nothing is stored before OK";

    // Dee has moved from row 3 to row 2, so 79 and 80, the name and gender of row 3, are now
    // empty.
    dialog->OKBtnClick();
    EXPECT_EQ(answer(1), QStringLiteral("Ann, Cy and Dee"));
    EXPECT_EQ(answer(73), QStringLiteral("Cy"));
    EXPECT_EQ(answer(79), QString());
    EXPECT_EQ(answer(80), QString());
}

TEST_F(PartyListTest, DeletingTheOnlyRowOfAOneRowListClearsIt)
{
    storeRows(kFiduciaryDeedPage, 70, {{"Ann", "F", ""}});
    // Tag 230 is a one-row list of kind 5 joined into answer 1.
    auto dialog = openTag(230);
    ASSERT_TRUE(showActive(dialog.get()));
    dialog->DeleteRow();
    dialog->OKBtnClick();
    // Deleting the only row clears the row instead of removing it, and Ok then writes the empty
    // row and an empty joined answer.
    EXPECT_EQ(answer(70), QString());
    EXPECT_EQ(answer(71), QString());
    EXPECT_EQ(answer(1), QString());
}

TEST_F(PartyListTest, JoinsTheNamesByKindAndJoining)
{
    using J = Joining;
    // Each case gives the party kind, the joining style, the rows stored from answer 130 on page
    // 2, and the text expected in answer 9.
    const struct
    {
        const char* title;
        int kind;
        Joining joining;
        std::vector<Row> rows;
        const char* joined;
    } cases[] = {
        {"one deed party with status",
         0,
         J::Plain,
         {{"James J. Smith", "M", "Husband"}},
         "James J. Smith, Husband"},
        {"two deed parties with status",
         0,
         J::Plain,
         {{"James J. Smith", "M", "Husband"}, {"Mary J. Smith", "F", "Wife"}},
         "James J. Smith, Husband and Mary J. Smith, Wife"},
        {"three without status", 0, J::Plain, {{"A", "", ""}, {"B", "", ""}, {"C", "", ""}}, "A, B and C"},
        {"status only for deeds", 3, J::Plain, {{"A", "M", "A"}, {"B", "F", ""}}, "A and B"},
        {"an empty row between", 5, J::Plain, {{"A", "", ""}, {"", "", ""}, {"C", "", ""}}, "A and C"},
        {"nobody", 7, J::Plain, {}, ""},
        {"relationships",
         9,
         J::RelationshipList,
         {{"John", "brother", ""}, {"Ann", "sister", ""}},
         "my brother, \\b John\\b0 , and my sister, \\b Ann\\b0 "},
        {"relationship in the third column",
         10,
         J::RelationshipList,
         {{"John", "M", "son"}},
         "my son, \\b John\\b0 "},
        {"three relationships",
         9,
         J::RelationshipList,
         {{"John", "brother", ""}, {"Ann", "sister", ""}, {"Bob", "friend", ""}},
         "my brother, \\b John\\b0 , my sister, \\b Ann\\b0 , and my friend, \\b Bob\\b0 "},
        {"a name without relationship",
         9,
         J::RelationshipList,
         {{"John", "brother", ""}, {"Ann", "", ""}, {"Bob", "", ""}},
         "my brother, \\b John\\b0 , \\b Ann\\b0 , and \\b Bob\\b0 "},
        {"one name without relationship", 9, J::RelationshipList, {{"Ann", "", ""}}, "\\b Ann\\b0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TAnswer fresh;
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            for (int col = 0; col < 3; ++col) {
                const char* text = col == 0 ? c.rows[r].name : col == 1 ? c.rows[r].second : c.rows[r].third;
                fresh.setText(2, 130 + 3 * int(r) + col, QString::fromUtf8(text));
            }
        }
        // A stale value in answer 9 shows that Ok always overwrites it, even with the empty text
        // of "nobody".
        fresh.setText(2, 9, QStringLiteral("stale"));
        TfrmPartyID dialog(fresh, 2, {10, c.kind, 9, 130, c.joining});
        // The dialog is never shown; Ok alone reads the grid and writes the answers.
        dialog.OKBtnClick();
        // Plain joining puts commas between the names and "and" before the last one, adds the
        // status only for kind 0, and skips empty rows. RelationshipList puts each name between \b
        // and \b0, which is RTF bold, after "my <relationship>, ", and uses ", and" before the
        // last item. The relationship comes from the second column for kind 9 and from the third
        // for kind 10. A name without a relationship gets no "my".
        EXPECT_EQ(fresh.text(2, 9), QString::fromUtf8(c.joined));
    }
}

TEST_F(PartyListTest, AOneRowListReadsAndWritesOnlyItsRow)
{
    // Each answer of the ten-row area holds its own number, so any stray read or write shows.
    for (int n = 70; n < 100; ++n)
        store.setText(kFiduciaryDeedPage, n, QStringLiteral("answer %1").arg(n));
    auto dialog = openTag(230); // one row, kind 5, joined into 1
    ASSERT_TRUE(showActive(dialog.get()));
    EXPECT_EQ(dialog->grid()->rowCount(), 1);
    EXPECT_EQ(dialog->cell(0, 0), QStringLiteral("answer 70"));

    typeIntoCell(dialog->grid(), 0, 0, QStringLiteral("Ann Able"));
    dialog->OKBtnClick();
    EXPECT_EQ(answer(1), QStringLiteral("Ann Able"));
    EXPECT_EQ(answer(70), QStringLiteral("Ann Able"));
    // The hidden 71 and 72 keep their stored values.
    EXPECT_EQ(answer(71), QStringLiteral("answer 71"));
    EXPECT_EQ(answer(72), QStringLiteral("answer 72"));
    // Nothing past the single row is read or written.
    for (int n = 73; n < 100; ++n)
        EXPECT_EQ(answer(n), QStringLiteral("answer %1").arg(n));
}

TEST_F(PartyListTest, ColumnsAndHelpFollowThePartyKind)
{
    const struct
    {
        int kind;
        // A null heading marks a column that is hidden for that kind.
        const char* headings[3]; // null: hidden
        const char* helpStart;
    } cases[] = {
        {0,
         {"Name", "Gender (M/F or blank)", "Marital Status"},
         "These three fields are typically used in deeds"},
        {2, {"Name", "Address", nullptr}, "These two fields are self explanatory."},
        {7, {"Name", nullptr, nullptr}, "This name field is in any document"},
        {10,
         {"Name", "M/F or blank", "Relationship (use lower case)"},
         "These three fields are used to obtain name, gender and relationship."},
        {11, {"Survivor's Name", "\"A\" or blank", nullptr}, "Enter the complete name in the first field."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TfrmPartyID dialog(store, 3, {10, c.kind, 1, 70, Joining::Plain});
        ASSERT_TRUE(showActive(&dialog));
        for (int col = 0; col < 3; ++col) {
            EXPECT_EQ(dialog.grid()->isColumnHidden(col), c.headings[col] == nullptr) << col;
            if (c.headings[col]) {
                EXPECT_EQ(dialog.grid()->horizontalHeaderItem(col)->text(),
                          QString::fromUtf8(c.headings[col]));
            }
        }
        // No horizontal scrolling: the visible columns fill the grid.
        EXPECT_FALSE(dialog.grid()->horizontalScrollBar()->isVisible());

        auto* callout = dialog.findChild<QWidget*>(QStringLiteral("CalloutPanel"));
        auto* help = dialog.findChild<QPushButton*>(QStringLiteral("HelpButton13"));
        ASSERT_TRUE(callout && help);
        // The help callout starts hidden, and each press of the help button toggles it.
        EXPECT_FALSE(callout->isVisible());
        help->click();
        EXPECT_TRUE(callout->isVisible());
        auto* text = callout->findChild<QLabel*>(QStringLiteral("CalloutLabel"));
        EXPECT_TRUE(text->text().startsWith(QString::fromUtf8(c.helpStart)));
        // The label must be at least as tall as its wrapped text needs at its width.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the whole help text shows";
        EXPECT_TRUE(dialog.rect().contains(callout->geometry()));
        help->click();
        EXPECT_FALSE(callout->isVisible());
    }
}

} // namespace
