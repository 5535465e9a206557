#include "QtPrinters.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace scrivix;

namespace {

// Page number all the helpers in this file use, unlike the ruletests versions, which take the page
// as an argument.
constexpr int kPage = 33;

using ruletests::Answers;
using ruletests::s;

// Writes text without setting override flags. Tests layer calls, kFamily first and then their own
// answers, so a later fill replaces an earlier one's text for the same answer.
void fill(TAnswer& store, const Answers& answers)
{
    for (const auto& [answerNo, text] : answers)
        store.setText(kPage, answerNo, s(text));
}

void expectAnswers(const TAnswer& store, const Answers& expected, const char* name)
{
    for (const auto& [answerNo, text] : expected)
        EXPECT_EQ(store.text(kPage, answerNo), s(text)) << name << ": answer " << answerNo;
}

// Snapshot of every answer's text on the page in store order, compared whole to catch any change
// on a second run.
QStringList pageTexts(const TAnswer& store)
{
    QStringList texts;
    for (const auto& entry : store.answers(kPage))
        texts.append(entry.text);
    return texts;
}

// A married testator with two children, the spouse listed alone.
const Answers kFamily = {
    {150, "John Doe"},
    {151, "M"},
    {153, "Mary Doe"},
    {154, "wife"},
    {8, "Mary Doe"},
    {183, "Ann Doe"},
    {186, "Bob Doe"},
    {13, "Ann Doe and Bob Doe"},
    {11, "thirty (30)"},
};

} // namespace

// Testator gender at 151 drives the wording. "M" gives wife, her, she, Testator and his; "f" gives
// husband, his, he, Testatrix and her; an empty gender clears every one of these answers.
TEST(TestamentaryTrust, WordsTheSpouseAndTestatorByTheTestatorsGender)
{
    const struct
    {
        const char* name;
        const char* gender;
        Answers expected;
    } cases[] = {
        {"a testator",
         "M",
         {{7, "wife"},
          {9, "wife"},
          {14, "wife"},
          {20, "wife"},
          {79, "wife"},
          {16, "her"},
          {78, "her"},
          {19, "she"},
          {52, "Testator"},
          {53, "his"},
          {56, "Testator"}}},
        {"a testatrix (lower-case f)",
         "f",
         {{7, "husband"},
          {15, "husband"},
          {77, "husband"},
          {17, "his"},
          {19, "he"},
          {52, "Testatrix"},
          {54, "her"},
          {55, "Testatrix"}}},
        {"no gender",
         "",
         {{7, ""}, {18, ""}, {16, ""}, {19, ""}, {52, ""}, {53, ""}, {54, ""}, {55, ""}, {56, ""}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // The "stale" seeds in 7 and 52 show the calculation overwrites these answers rather than
        // only filling empty ones.
        fill(store, {{150, "Pat Doe"}, {151, c.gender}, {7, "stale"}, {52, "stale"}});
        Calc33(store);
        expectAnswers(store, c.expected, c.name);
    }
}

TEST(TestamentaryTrust, NumbersTheArticlesAfterTheSpouseItems)
{
    const struct
    {
        const char* name;
        const char* spouseItems;
        Answers expected;
    } cases[] = {
        {"without Items I and II",
         "",
         {{89, ""},
          {103, "Not Used"},
          {104, "Not Used"},
          {90, "I"},
          {91, "II"},
          {93, "III"},
          {94, "IV"},
          {98, "VIII"},
          {99, "IX"}}},
        {"with Items I and II",
         "X",
         {{103, "I"}, {104, "II"}, {90, "III"}, {91, "IV"}, {93, "V"}, {96, "VIII"}, {99, "XI"}}},
        // A tick is exactly "X".
        {"a lower-case x", "x", {{89, ""}, {90, "I"}, {103, "Not Used"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kFamily);
        fill(store, {{88, c.spouseItems}, {89, "stale"}});
        Calc33(store);
        expectAnswers(store, c.expected, c.name);
    }
}

TEST(TestamentaryTrust, ItemsOneAndTwoGiveToTheSpouseThenToTheChildren)
{
    TAnswer store;
    fill(store, kFamily);
    fill(store, {{88, "X"}});
    Calc33(store);
    EXPECT_EQ(
        store.text(kPage, 89),
        s("\\par\\qc\\b Item I\\b0\\par\\par \\ql\\tab I give, devise and bequeath /+6/ to my wife, "
          "\\b Mary Doe\\b0 , absolutely and in fee simple.\\par\\par "
          "\\qc\\b Item II\\b0\\par\\par \\ql\\tab However, should my said wife, \\b Mary Doe\\b0 , "
          "predecease me or fail to survive me by thirty (30) days, I give, devise and bequeath the "
          "property described in Item I above to my children, \\b Ann Doe and Bob Doe\\b0 , including "
          "any subsequently born or adopted children, equally, share and share alike, absolutely and in "
          "fee simple.\\par "));
}

TEST(TestamentaryTrust, ItemOneSharesEquallyOnlyWhenSomeoneIsListedBesideTheSpouse)
{
    const struct
    {
        const char* name;
        Answers input;
        const char* shares;
        const char* itemOne;
    } cases[] = {
        // Two children do not make the spouse's own gift a shared one.
        {"the spouse alone", {}, "", "\\b Mary Doe\\b0 , absolutely"},
        {"the spouse and a son",
         {{156, "Carl Doe"}, {157, "son"}, {8, "Mary Doe and Carl Doe"}},
         "equally, share and share alike, ",
         "\\b Mary Doe and Carl Doe\\b0 , equally, share and share alike, absolutely"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kFamily);
        fill(store, {{88, "X"}});
        fill(store, c.input);
        Calc33(store);
        EXPECT_EQ(store.text(kPage, 100), s(c.shares)) << c.name;
        EXPECT_TRUE(store.text(kPage, 89).contains(s(c.itemOne))) << c.name;
        EXPECT_FALSE(store.text(kPage, 89).contains(QStringLiteral(", ,"))) << c.name;
    }
}

// A trailing period on the relationship at 154 is dropped wherever the word is printed.
TEST(TestamentaryTrust, ARelationshipTypedWithAPeriodPrintsWithoutIt)
{
    TAnswer store;
    fill(store, kFamily);
    fill(store, {{88, "X"}, {154, "wife."}});
    Calc33(store);
    EXPECT_EQ(store.text(kPage, 7), s("wife"));
    EXPECT_EQ(store.text(kPage, 9), s("wife"));
    EXPECT_TRUE(store.text(kPage, 89).contains(s("to my wife, \\b Mary Doe")));
    EXPECT_TRUE(store.text(kPage, 89).contains(s("should my said wife, \\b Mary Doe")));
    EXPECT_FALSE(store.text(kPage, 89).contains(s("wife.")));
}

// The preparer's own wording stands through every calculation, and the
// computed wording returns when the override is cancelled.
TEST(TestamentaryTrust, AnOverriddenAnswerKeepsThePreparersText)
{
    const struct
    {
        const char* name;
        int answer;
        Answers input;
        const char* typed;
        const char* computed;
        Answers copiesOfTyped;
    } cases[] = {
        {"the spouse word",
         7,
         {{151, "F"}},
         "spouse",
         "husband",
         {{9, "spouse"}, {14, "spouse"}, {79, "spouse"}}},
        {"the first guardian's relationship",
         69,
         {{213, "Ann Roe"}, {214, "sister"}},
         "sister and brother-in-law",
         "sister",
         {{72, "sister and brother-in-law"}}},
        {"a grandchild's age", 101, {{131, "twenty-five (25)"}}, "twenty-one (21)", "twenty-five (25)", {}},
        {"the first executor's relationship",
         27,
         {{258, "Mary Doe"}, {259, "F"}, {260, "wife"}},
         "wife and son",
         "wife",
         {{40, "wife and son"}}},
        {"the first successor executor's relationship",
         42,
         {{273, "Carl Doe"}, {274, "M"}, {275, "son"}},
         "nephew",
         "son",
         {}},
    };
    // The override is set before two calculations, then cancelled before a third, which must bring
    // back the computed wording.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, {{150, "John Doe"}, {151, "M"}});
        fill(store, c.input);
        store.setText(kPage, c.answer, s(c.typed));
        store.setOvRide(kPage, c.answer, true);
        Calc33(store);
        Calc33(store);
        EXPECT_EQ(store.text(kPage, c.answer), s(c.typed)) << c.name;
        // Answers that copy the overridden one carry the typed text, for example 9, 14 and 79 from
        // 7.
        expectAnswers(store, c.copiesOfTyped, c.name);

        store.setOvRide(kPage, c.answer, false);
        Calc33(store);
        EXPECT_EQ(store.text(kPage, c.answer), s(c.computed)) << c.name << " after Cancel Override";
    }
}

// With the spouse items ticked, answer 7 takes "husband" from 154 despite its override, and so
// does 9.
TEST(TestamentaryTrust, TheSpouseItemsReplaceEvenAnOverriddenSpouseWord)
{
    TAnswer store;
    fill(store, kFamily);
    fill(store, {{88, "X"}, {154, "husband"}});
    store.setText(kPage, 7, s("spouse"));
    store.setOvRide(kPage, 7, true);
    Calc33(store);
    EXPECT_EQ(store.text(kPage, 7), s("husband"));
    // The trust articles keep the word the preparer typed.
    EXPECT_EQ(store.text(kPage, 14), s("spouse"));
    EXPECT_EQ(store.text(kPage, 9), s("husband"));
}

// Executor rows start at 258 and successor rows at 273, three answers apart: name, gender,
// relationship. An empty gender is read as an entity, giving Executor and it/its. Any man among
// them gives Executors. Names in rows 1 and 3 with row 2 empty stay singular, Executrix and she,
// from the first row, and the third row's "M" has no effect.
TEST(TestamentaryTrust, WordsTheExecutorsAndTheirSuccessors)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one executrix",
         {{258, "Mary Doe"}, {259, "F"}, {273, "Carl Doe"}, {274, "M"}},
         {{29, "Executrix"},
          {39, "Executrix"},
          {30, "her"},
          {33, "she"},
          {38, "her"},
          {44, "her"},
          {45, "him"}}},
        {"a trust company",
         {{258, "Ohio Trust Co."}, {273, "Ann Roe"}, {274, "F"}},
         {{29, "Executor"}, {31, "it"}, {37, "it"}, {44, "its"}, {45, "her"}}},
        {"two executrixes",
         {{258, "Mary Doe"}, {259, "F"}, {261, "Ann Roe"}, {262, "f"}, {273, "A"}, {276, "B"}},
         {{29, "Executrixes"}, {32, "Executrixes"}, {34, "them"}, {37, "they"}, {44, "their"}, {45, "them"}}},
        // A man among them makes them Executors, whoever is named first.
        {"an executrix and an executor",
         {{258, "Mary Doe"}, {259, "F"}, {261, "Carl Doe"}, {262, "M"}},
         {{29, "Executors"}, {35, "Executors"}, {36, "Executors"}, {30, "them"}}},
        {"executors in rows one and three only",
         {{258, "Mary Doe"}, {259, "F"}, {264, "Carl Doe"}, {265, "M"}},
         {{29, "Executrix"}, {33, "she"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.input);
        Calc33(store);
        expectAnswers(store, c.expected, c.name);
    }
}

// Children start at 183, guardians at 213, a second party at 228 and trustees at 243, in rows
// three answers apart. With one of each the wording is singular and relationships copy through (69
// to 72). With two of each, 12, 71 and 76 turn plural and 102 takes the "both individually and
// jointly" phrase.
TEST(TestamentaryTrust, WordsTheChildrenGuardiansAndTrustees)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one of each",
         {{183, "Ann Doe"},
          {213, "Ann Roe"},
          {214, "sister"},
          {228, "Sam Poe"},
          {229, "friend"},
          {243, "Tom Doe"}},
         {{12, "child"},
          {71, "Guardian"},
          {76, "Guardian"},
          {69, "sister"},
          {72, "sister"},
          {74, "friend"},
          {102, "referred to herein as"}}},
        {"two of each",
         {{183, "Ann Doe"},
          {186, "Bob Doe"},
          {213, "Ann Roe"},
          {216, "Ben Roe"},
          {228, "Sam Poe"},
          {231, "Sue Poe"},
          {243, "Tom Doe"},
          {246, "Ohio Trust Co."}},
         {{12, "children"},
          {71, "Guardians"},
          {76, "Guardians"},
          {102, "referred to herein both individually and jointly as"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.input);
        Calc33(store);
        expectAnswers(store, c.expected, c.name);
    }
}

// The residue tick is what the screen's check box shows: it must still be
// "X" after the calculation, or the next one would take the tick away.
TEST(TestamentaryTrust, TheResidueTickStaysATickBesideItsWording)
{
    // Older files stored the wording itself at 92. "the residue of my" is read as ticked and "my
    // entire estate" as not ticked, and both come out as the plain tick after two runs.
    const struct
    {
        const char* name;
        const char* stored;
        const char* tick;
        const char* wording;
    } cases[] = {
        {"ticked", "X", "X", "the residue of my estate"},
        {"not ticked", "", "", "my entire estate"},
        {"an older file, ticked", "the residue of my", "X", "the residue of my estate"},
        {"an older file, not ticked", "my entire estate", "", "my entire estate"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, {{92, c.stored}});
        Calc33(store);
        Calc33(store);
        EXPECT_EQ(store.text(kPage, 92), s(c.tick)) << c.name;
        EXPECT_EQ(store.text(kPage, 105), s(c.wording)) << c.name;
    }
}

TEST(TestamentaryTrust, TheTestatorSignsWithTheCapacityUnderTheName)
{
    TAnswer store;
    fill(store, kFamily);
    fill(store, {{2, "John Doe"}, {63, "Laura Benson"}, {66, "Marcus Hale"}});
    Calc33(store);
    expectAnswers(store,
                  {{106, "_________________________________\\line /*50/\\line /*52/"},
                   {50, "JOHN DOE"},
                   {1, "John Doe"},
                   {51, "John Doe"},
                   {87, "John Doe"},
                   {63, "LAURA BENSON"},
                   {66, "MARCUS HALE"}},
                  "signing");

    TAnswer nobody;
    // With nothing typed there is no signer, so 106 stays empty.
    Calc33(nobody);
    EXPECT_EQ(nobody.text(kPage, 106), QString());
}

TEST(TestamentaryTrust, ASecondCalculationChangesNothing)
{
    TAnswer store;
    fill(store, kFamily);
    // The broadest input here combines spouse items, residue tick, a period on the relationship
    // and an executor, so every branch writes something before the snapshot.
    fill(store, {{88, "X"}, {92, "X"}, {154, "wife."}, {258, "Mary Doe"}, {259, "F"}, {260, "wife"}});
    Calc33(store);
    const QStringList first = pageTexts(store);
    Calc33(store);
    EXPECT_EQ(pageTexts(store), first);
}

TEST(TestamentaryTrust, DefaultsFillOnlyEmptyAnswers)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::PoliticalSubdivision, s("City"));
    globals.setValue(GlobalDefault::County, s("Franklin"));
    globals.setValue(GlobalDefault::Month, s("March"));
    globals.setValue(GlobalDefault::AttorneyName, s("Daniel Castellano"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, s("0081234"));
    TAnswer store;
    fill(store, {{59, "Delaware"}});
    // Answer 59 was typed and keeps "Delaware". The other answers take their globals: 3 and 57 the
    // subdivision, 5 the county, 48 and 61 the month, 80 the attorney name and 86 the registration
    // number.
    Defaults33(store, globals);
    expectAnswers(store,
                  {{3, "City"},
                   {57, "City"},
                   {5, "Franklin"},
                   {59, "Delaware"},
                   {48, "March"},
                   {61, "March"},
                   {80, "Daniel Castellano"},
                   {86, "0081234"}},
                  "defaults");
}
