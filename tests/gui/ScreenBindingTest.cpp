/*
 * Checks ScreenBinding in both directions between a widget tree and one page of a TAnswer store.
 * Answer2Components fills each control under the root from the answer its Tag selects, formatted
 * by the control's kind. Components2Answers reads the controls back into the store. Both calls
 * take the page number, here 3. Some controls sit inside a group box, so the binding must reach
 * controls below the root's direct children. A MessageRecorder confirms that showing well-formed
 * answers reports nothing to the user.
 */
#include "screens/ScreenBinding.h"
#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "core/TAnswer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

// Creates a control owned by parent, with the integer Tag property the binding reads and, when
// style is given, a StyleLookup string; the tests expect that style to change once the control's
// answer is overridden.
template <typename Control> Control* add(QWidget* parent, int tag, const char* style = nullptr)
{
    auto* control = new Control(parent);
    control->setProperty("Tag", tag);
    if (style)
        control->setProperty("StyleLookup", QString::fromLatin1(style));
    return control;
}

// A small screen with one control of each bound kind, some inside a group.
struct Screen
{
    // root is declared before the pointer fields and is built before this body runs, so every
    // control can be parented to it; destroying root deletes them all, and the pointers never own
    // anything.
    Screen()
    {
        auto* group = new QGroupBox(&root);
        caption = add<QLabel>(&root, 0);
        caption->setText(QStringLiteral("Grantor:"));
        names = add<QLabel>(group, 12);
        text = add<QLineEdit>(group, 1007);
        money = add<QLineEdit>(&root, 2015);
        decimal = add<QLineEdit>(&root, 3020);
        whole = add<QLineEdit>(&root, 4003);
        // Tag 999 on an edit is expected to stay unbound: its prefilled text must survive showing
        // a page where answer 999 holds text.
        unbound = add<QLineEdit>(&root, 999);
        // The tests expect this edit, tagged 1999, to show and to write answer 999.
        last = add<QLineEdit>(&root, 1999);
        unbound->setText(QStringLiteral("left alone"));
        // Starts as EDITOVERRIDEABLE; the first test expects the field to be read-only until
        // answer 30 is overridden, after which the style reads EDITOVERRIDDEN.
        calculated = add<QLineEdit>(group, 1030, "EDITOVERRIDEABLE");
        memo = add<QPlainTextEdit>(&root, 34);
        box = add<QCheckBox>(&root, 48, "CHECKBOXOVERRIDEABLE");
        est = add<QCheckBox>(&root, 1040);
        radio = add<QRadioButton>(&root, 41);
    }
    QWidget root;
    QLabel* caption;
    QLabel* names;
    QLineEdit* text;
    QLineEdit* money;
    QLineEdit* decimal;
    QLineEdit* whole;
    QLineEdit* unbound;
    QLineEdit* last;
    QLineEdit* calculated;
    QPlainTextEdit* memo;
    QCheckBox* box;
    QCheckBox* est;
    QRadioButton* radio;
};

} // namespace

TEST(ScreenBinding, ShowsEachAnswerByItsControlsKind)
{
    TAnswer store;
    // Answer numbers follow the controls' tags as the expectations below require: tag 1007 shows
    // answer 7, 2015 answer 15, 3020 answer 20, 4003 answer 3, 1030 answer 30, 1040 answer 40 and
    // 1999 answer 999, while tags 12, 34, 48 and 41 use their own number.
    const std::pair<int, const char*> answers[] = {
        {12, "John Smith and Ann Lee"},
        {7, "Robert Smith"},
        {15, "1234.5"},
        {20, "7.5"},
        {3, "1234567"},
        {999, "last answer"},
        {30, "Executrix"},
        {34, "Lot 42 | Riverside Estates"},
        {48, "X"},
        {40, "X"},
        {41, "x"},
    };
    for (const auto& [n, text] : answers)
        store.setText(3, n, QString::fromUtf8(text));
    // Overriding answer 48 is what turns the check box's style to CHECKBOXOVERRIDDEN below.
    store.setOvRide(3, 48, true);

    Screen screen;
    MessageRecorder recorder;
    ScreenBinding::Answer2Components(&screen.root, store, 3);
    EXPECT_EQ(screen.caption->text(), QStringLiteral("Grantor:"));
    EXPECT_EQ(screen.names->text(), QStringLiteral("John Smith and Ann Lee"));
    EXPECT_EQ(screen.text->text(), QStringLiteral("Robert Smith"));
    // Money is grouped with two decimals, so 1234.5 becomes 1,234.50; the decimal field pads 7.5
    // to 7.50; the whole-number field groups 1234567 as 1,234,567 with no decimals.
    EXPECT_EQ(screen.money->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(screen.decimal->text(), QStringLiteral("7.50"));
    EXPECT_EQ(screen.whole->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(screen.unbound->text(), QStringLiteral("left alone"));
    EXPECT_EQ(screen.last->text(), QStringLiteral("last answer"));
    EXPECT_EQ(screen.calculated->text(), QStringLiteral("Executrix"));
    EXPECT_TRUE(screen.calculated->isReadOnly());
    // The stored " | " separator becomes a line break in the memo.
    EXPECT_EQ(screen.memo->toPlainText(), QStringLiteral("Lot 42\nRiverside Estates"));
    EXPECT_TRUE(screen.box->isChecked());
    EXPECT_EQ(screen.box->property("StyleLookup").toString(), QStringLiteral("CHECKBOXOVERRIDDEN"));
    // Answer 40 holding X both checks the box and sets its caption to EST; the lower-case x on
    // answer 41 leaves the radio unchecked.
    EXPECT_TRUE(screen.est->isChecked());
    EXPECT_EQ(screen.est->text(), QStringLiteral("EST"));
    EXPECT_FALSE(screen.radio->isChecked());
    EXPECT_TRUE(recorder.texts().isEmpty());

    // A label shows a relationship list as it reads in print.
    store.setText(3, 12, QStringLiteral("my son, \\b John Smith\\b0 , and my friend, \\b Ann Lee\\b0 "));
    // The label drops the RTF bold words and the space that ends each one, so "\b John Smith\b0 ,
    // and" reads "John Smith, and".
    ScreenBinding::Answer2Components(&screen.root, store, 3);
    EXPECT_EQ(screen.names->text(), QStringLiteral("my son, John Smith, and my friend, Ann Lee"));

    // An empty money answer shows 0.00; an override makes the field editable.
    store.setText(3, 15, QString());
    store.setOvRide(3, 30, true);
    store.setText(3, 40, QString());
    // An empty money answer shows 0.00, overriding answer 30 makes its field editable, and
    // clearing answer 40 empties the EST caption.
    ScreenBinding::Answer2Components(&screen.root, store, 3);
    EXPECT_EQ(screen.money->text(), QStringLiteral("0.00"));
    EXPECT_FALSE(screen.calculated->isReadOnly());
    EXPECT_EQ(screen.calculated->property("StyleLookup").toString(), QStringLiteral("EDITOVERRIDDEN"));
    EXPECT_EQ(screen.est->text(), QString());
}

TEST(ScreenBinding, StoresWhatTheUserTyped)
{
    Screen screen;
    // Leading and trailing spaces are expected to be stored as typed, not trimmed.
    screen.text->setText(QStringLiteral("  Robert Smith "));
    screen.money->setText(QStringLiteral("2,500.00"));
    // Stored as 7.5: the percent sign and the trailing zero are dropped, while the money and
    // whole-number fields keep their commas and decimals.
    screen.decimal->setText(QStringLiteral("7.50%"));
    screen.whole->setText(QStringLiteral("1,234,567"));
    screen.memo->setPlainText(QStringLiteral("Lot 42\nRiverside Estates"));
    screen.box->setChecked(true);
    screen.est->setChecked(false);
    screen.radio->setChecked(true);
    screen.last->setText(QStringLiteral("last answer"));

    TAnswer store;
    // Answer 40 starts as X so that the unchecked box must actively write an empty answer rather
    // than leave the old one.
    store.setText(3, 40, QStringLiteral("X"));
    ScreenBinding::Components2Answers(&screen.root, store, 3);
    EXPECT_EQ(store.text(3, 7), QStringLiteral("  Robert Smith "));
    EXPECT_EQ(store.text(3, 15), QStringLiteral("2,500.00"));
    EXPECT_EQ(store.text(3, 20), QStringLiteral("7.5"));
    EXPECT_EQ(store.text(3, 3), QStringLiteral("1,234,567"));
    EXPECT_EQ(store.text(3, 34), QStringLiteral("Lot 42 | Riverside Estates"));
    EXPECT_EQ(store.text(3, 48), QStringLiteral("X"));
    EXPECT_EQ(store.text(3, 40), QString());
    // A checked radio stores an upper-case X, unlike the lower-case x that showed it unchecked.
    EXPECT_EQ(store.text(3, 41), QStringLiteral("X"));
    EXPECT_EQ(store.text(3, 12), QString()); // labels are never written back
    // Tag 1999 writes answer 999; the unbound edit with Tag 999 writes nothing.
    EXPECT_EQ(store.text(3, 999), QStringLiteral("last answer"));
    // Page 0 stays empty because the call was given page 3.
    EXPECT_TRUE(store.text(0, 7).isEmpty()); // only the page on screen
}
