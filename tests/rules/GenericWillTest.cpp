// The generic will: its numbered articles (specific bequests, residue,
// guardian, executors), the executors' and testator's words, and the one
// answer the rules leave to the preparer once overridden.

#include "QtPrinters.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PartyLists.h"
#include "rules/RuleTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace scrivix;

namespace {

// Every helper in this file reads and writes page 44 only.
constexpr int kPage = 44;

using ruletests::Answers;
using ruletests::s;

// The answers typed, and the party lists' names joined as their dialogs join
// them on OK (each name in bold after "my" and its relationship).
void fill(TAnswer& store, const Answers& answers)
{
    // Typed answers go in first, so the joined names written next are built from the names just
    // set.
    for (const auto& [answerNo, text] : answers)
        store.setText(kPage, answerNo, s(text));
    // Rewrites the joined text for each of these seven party-list tags. Tests that change a name
    // directly call fill(store, {}) to rebuild these joins before running the rules.
    for (const int tag : {300, 322, 323, 324, 325, 326, 327})
        PartyLists::writeJoinedNames(store, kPage, *PartyLists::partyListFor(tag));
}

// A bequest as the specific bequest dialog writes it: nine answers from
// 75 + 9(k - 1) for bequest k.
struct Bequest
{
    const char* description;
    const char* name;
    const char* relationship;
    const char* interest = "";
    const char* ownership = "absolutely and in fee simple";
    const char* terms = "";
    const char* perStirpes = "";
    const char* perCapita = "";
    const char* contingent = "";
};

void setBequest(TAnswer& store, int k, const Bequest& bequest)
{
    // Bequest 1 occupies answers 75 to 83, bequest 3 occupies 93 to 101, and bequest 21, the last,
    // occupies 255 to 263.
    const int b = 75 + 9 * (k - 1);
    // Index i in this array lands at answer b + i: description at b, name at b + 1, through
    // contingent at b + 8.
    const char* fields[] = {bequest.description,
                            bequest.name,
                            bequest.relationship,
                            bequest.interest,
                            bequest.ownership,
                            bequest.terms,
                            bequest.perStirpes,
                            bequest.perCapita,
                            bequest.contingent};
    for (int i = 0; i < 9; ++i)
        store.setText(kPage, b + i, s(fields[i]));
}

// Runs the rule set twice: the second run must change nothing.
void runTwice(TAnswer& store, const char* name)
{
    // Wraps the shared helper with the page-44 rule set, so each test needs only the store and a
    // case name.
    ruletests::runTwice(Calc44, store, kPage, name);
}

void expectAnswers(const TAnswer& store, const Answers& expected, const char* name = "")
{
    for (const auto& [answerNo, text] : expected)
        EXPECT_EQ(store.text(kPage, answerNo), s(text)) << name << ": answer " << answerNo;
}

QStringList texts(const std::vector<const char*>& list)
{
    QStringList result;
    for (const char* text : list)
        result.append(s(text));
    return result;
}

// The headings "ITEM I", "ITEM II" ... of a text, in order.
QStringList items(const QString& text)
{
    // The pattern matches a literal backslash followed by "b0", so "ITEM III\b0" yields "III". It
    // is built once and reused by every call.
    static const QRegularExpression heading(QStringLiteral(R"(ITEM ([IVXL]+)\\b0)"));
    QStringList numbers;
    for (const QRegularExpressionMatch& match : heading.globalMatch(text))
        numbers.append(match.captured(1));
    return numbers;
}

// Bold switched on ("\b" not followed by a letter or digit) and off ("\b0").
int boldOn(const QString& text)
{
    // Counts a literal "\b" not followed by a lower-case letter or digit, so "\b " and "\b\qc"
    // count while "\b0" does not.
    return int(text.count(QRegularExpression(QStringLiteral(R"(\\b(?![a-z0-9]))"))));
}
int boldOff(const QString& text)
{
    // Counts "\b0" not followed by another digit. Each article is expected to switch bold on and
    // off equally often.
    return int(text.count(QRegularExpression(QStringLiteral(R"(\\b0(?![0-9]))"))));
}

// The residuary beneficiary goes in rows 273 (name) and 274 (relationship), and the first executor
// in rows 351 to 353 (name, gender, relationship).
const Answers kResiduaryDaughter = {{273, "Ana Ruiz"}, {274, "daughter"}};
const Answers kExecutrix = {{351, "Ana Ruiz"}, {352, "F"}, {353, "daughter"}};

// Takes answers by value, so the caller's map is left unchanged and the merged copy is returned.
Answers with(Answers answers, const Answers& more)
{
    answers.insert(more.begin(), more.end());
    return answers;
}

} // namespace

// Each case lists which articles are present and the numeral each must carry. Numbering must be
// continuous even when the filled bequest slots are not.
TEST(GenericWill, NumbersTheArticlesWithoutGaps)
{
    const Bequest watch{"gold watch", "Luis Ruiz", "son"};
    const struct
    {
        const char* name;
        std::vector<int> bequests; // which of the 21 bequests hold a description
        bool guardians;
        bool alternates;
        std::vector<const char*> bequestItems;
        const char* residue;
        const char* guardian; // empty: no guardian article
        const char* executor;
    } cases[] = {
        {"nothing but the residue", {}, false, false, {}, "I", "", "II"},
        {"the residue and guardians", {}, true, false, {}, "I", "II", "III"},
        {"bequests 1 and 3 and guardians", {1, 3}, true, false, {"I", "II"}, "III", "IV", "V"},
        {"bequest 21 and alternates", {21}, false, true, {"I"}, "II", "", "III"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        for (const int k : c.bequests)
            setBequest(store, k, watch);
        Answers answers = with(kResiduaryDaughter, kExecutrix);
        // Answer 383 marked "X" turns the guardian article on, with a guardian named in 333/334.
        if (c.guardians)
            answers = with(answers, {{383, "X"}, {333, "Eva Ruiz"}, {334, "sister"}});
        // Answer 392 marked "X" turns the alternates on, with the alternate named in 303.
        if (c.alternates)
            answers = with(answers, {{392, "X"}, {303, "Red Cross"}});
        fill(store, answers);
        runTwice(store, c.name);

        // Answer 5 holds all bequest articles, 6 the residue, 7 the alternates, 8 the guardian,
        // and 10 the executor heading.
        EXPECT_EQ(items(store.text(kPage, 5)), texts(c.bequestItems)) << c.name;
        EXPECT_EQ(items(store.text(kPage, 6)), texts({c.residue})) << c.name;
        EXPECT_TRUE(items(store.text(kPage, 7)).isEmpty())
            << c.name << ": the alternates continue the residue";
        // An empty guardian numeral means answer 8 must carry no heading at all.
        EXPECT_EQ(items(store.text(kPage, 8)), *c.guardian ? texts({c.guardian}) : QStringList()) << c.name;
        // The executor heading is compared exactly: for the residue alone it is ITEM II, and with
        // bequests 1 and 3 plus guardians it is ITEM V.
        EXPECT_EQ(store.text(kPage, 10),
                  s("\\b\\qc\\keepn ITEM ") + s(c.executor) + s("\\b0\\par\\par\\pard\\ql "))
            << c.name;
        // No specific bequest: the residue is the whole estate.
        EXPECT_EQ(store.text(kPage, 6).contains(s("my entire estate")), c.bequests.empty()) << c.name;
        EXPECT_EQ(store.text(kPage, 6).contains(s("the residue and remainder of my estate")),
                  !c.bequests.empty())
            << c.name;
    }
}

// Each case writes bequest 1 only and compares the whole of answer 5 with the expected text.
TEST(GenericWill, WordsEachBequestAndWhatHappensIfItsBeneficiaryDiesFirst)
{
    const QString heading = s("\\b\\qc\\keepn ITEM I\\b0\\par\\par\\pard\\ql\\tab ");
    const QString dies = s("predecease me or fail to survive me by thirty (30) days");
    const struct
    {
        const char* name;
        Bequest bequest;
        QString text;
    } cases[] = {
        {"an interest, with terms, no lapse clause",
         {"cottage at 12 Lake Road",
          "Eva Ruiz",
          "sister",
          "an undivided one-half interest",
          "absolutely and in fee simple",
          "subject to any mortgage on it"},
         heading +
             s("I give, devise and bequeath an undivided one-half interest in my cottage at 12 Lake Road "
               "to my sister, \\b Eva Ruiz\\b0 , absolutely and in fee simple, subject to any mortgage on "
               "it.\\par\\par ")},
        {"a description ending in two full stops keeps one",
         {"piano and bench..", "Eva Ruiz", "sister", "", "absolutely"},
         heading + s("I give, devise and bequeath my piano and bench. to my sister, \\b Eva Ruiz\\b0 , "
                     "absolutely.\\par\\par ")},
        {"an empty ownership still takes its comma",
         {"piano.", "Eva Ruiz", "sister", "", ""},
         heading + s("I give, devise and bequeath my piano to my sister, \\b Eva Ruiz\\b0 , .\\par\\par ")},
        {"per stirpes wins over per capita",
         {"watch", "Luis Ruiz", "son", "", "absolutely", "", "X", "X", ""},
         heading +
             s("I give, devise and bequeath my watch to my son, \\b Luis Ruiz\\b0 , absolutely.\\par\\par "
               "\\tab Should however my said son, \\b Luis Ruiz\\b0 , ") +
             dies +
             s(" leaving child or children surviving, then I give, devise and bequeath the property "
               "described "
               "in this Item to said child or children as if my son had survived me.\\par\\par ")},
        {"per capita alone lapses into the residue",
         {"watch", "Luis Ruiz", "son", "", "absolutely", "", "", "X", ""},
         heading +
             s("I give, devise and bequeath my watch to my son, \\b Luis Ruiz\\b0 , absolutely.\\par\\par "
               "\\tab Should however my said son, \\b Luis Ruiz\\b0 , ") +
             dies +
             s(", then in that event this bequest shall be void and the property described in this Item "
               "shall "
               "pass as part of the residue of my estate.\\par\\par ")},
        {"a contingent beneficiary wins over per capita",
         {"watch", "Luis Ruiz", "son", "", "absolutely", "", "", "X", "Ohio History Connection"},
         heading +
             s("I give, devise and bequeath my watch to my son, \\b Luis Ruiz\\b0 , absolutely.\\par\\par "
               "\\tab Should however my said son, \\b Luis Ruiz\\b0 , ") +
             dies +
             s(", then in that event I give, devise and bequeath the property described in this ITEM to "
               "\\b Ohio History Connection\\b0 , absolutely.\\par\\par ")},
        // Without a relationship there is no "my , " and no appositive comma;
        // the blank after "\b0 " only ends the control word.
        {"a beneficiary named without a relationship",
         {"watch", "Luis Ruiz", "", "", "absolutely", "", "X"},
         heading +
             s("I give, devise and bequeath my watch to \\b Luis Ruiz\\b0 , absolutely.\\par\\par "
               "\\tab Should however \\b Luis Ruiz\\b0  ") +
             dies +
             s(" leaving child or children surviving, then I give, devise and bequeath the property "
               "described "
               "in this Item to said child or children as if Luis Ruiz had survived me.\\par\\par ")},
    };
    for (const auto& c : cases) {
        TAnswer store;
        setBequest(store, 1, c.bequest);
        // The residue beneficiary is filled, so the residue article exists alongside the bequest.
        fill(store, kResiduaryDaughter);
        runTwice(store, c.name);
        EXPECT_EQ(store.text(kPage, 5), c.text) << c.name;
    }
}

// Answer 63 "X" asks for per stirpes and 64 "X" for survivors. A single beneficiary with survivors
// gets no sharing clause, and with two the sharing phrase goes to answer 62.
TEST(GenericWill, TheResidueGoesToItsBeneficiariesOrTheirAlternates)
{
    const Answers two = {{273, "Ana Ruiz"}, {274, "daughter"}, {276, "Luis Ruiz"}, {277, "son"}};
    const struct
    {
        const char* name;
        Answers input;
        std::vector<const char*> inResidue;
        std::vector<const char*> notInResidue;
        // Answer 375 is the relationship and 376 the beneficiaries joined without bold. With
        // alternates on, 63 and 64 are cleared and the alternates' clause moves to answer 7.
        Answers expected;
    } cases[] = {
        {"one daughter, per stirpes",
         with(kResiduaryDaughter, {{63, "X"}}),
         {"to my daughter, \\b Ana Ruiz\\b0 , absolutely and in fee simple.\\par\\par ",
          "wheresoever situated",
          // A comma closes "my daughter, Ana Ruiz" before the verb.
          "\\tab Should however my daughter, \\b Ana Ruiz\\b0 , predecease me or fail to survive me by "
          "thirty (30) "
          "days leaving child or children surviving"},
         {"situation"},
         {{62, ""}, {375, "daughter"}, {376, "my daughter, Ana Ruiz"}, {7, ""}}},
        {"one daughter, survivors: nothing to share, nothing added",
         with(kResiduaryDaughter, {{64, "X"}}),
         {"absolutely and in fee simple.\\par\\par "},
         {"survivor", "\\par\\par \\par\\par "},
         {{62, ""}}},
        {"two children, per stirpes and survivors",
         with(two, {{63, "X"}, {64, "X"}}),
         {"to my daughter, \\b Ana Ruiz\\b0 , and my son, \\b Luis Ruiz\\b0 , equally, share and share "
          "alike, "
          "absolutely and in fee simple.",
          "Should however any of the beneficiaries named in this ITEM predecease me or fail to survive me by "
          "thirty (30) days leaving child or children surviving, then said child or children shall take",
          "then the deceased beneficiary's share shall be divided equally among the survivor(s).\\par\\par "},
         {},
         {{62, ", equally, share and share alike"},
          {376, "my daughter, Ana Ruiz, and my son, Luis Ruiz"},
          {63, "X"},
          {64, "X"}}},
        {"alternates take the place of the lapse clauses",
         with(two,
              {{63, "X"}, {64, "X"}, {392, "X"}, {303, "Nils Berg"}, {304, "friend"}, {306, "Red Cross"}}),
         {"share and share alike, absolutely and in fee simple.\\par\\par "},
         {"Should however"},
         {{63, ""},
          {64, ""},
          {65, ", equally, share and share alike"},
          {381, "my friend, Nils Berg, and Red Cross"},
          {378, "my daughter, \\b Ana Ruiz\\b0 , and my son, \\b Luis Ruiz\\b0 "},
          {7,
           "\\tab Should however all of the beneficiaries named in this ITEM predecease me or fail to "
           "survive "
           "me by thirty (30) days, then I give, devise and bequeath the property described in this ITEM to "
           "my "
           "friend, \\b Nils Berg\\b0 , and \\b Red Cross\\b0 , equally, share and share "
           "alike.\\par\\par "}}},
        {"one daughter, one alternate",
         with(kResiduaryDaughter, {{392, "X"}, {303, "Nils Berg"}, {304, "friend"}}),
         {},
         {},
         {{65, ""},
          {7,
           "\\tab Should however my daughter, \\b Ana Ruiz\\b0 , predecease me or fail to survive me by "
           "thirty "
           "(30) days, then I give, devise and bequeath the property described in this ITEM to my friend, "
           "\\b "
           "Nils Berg\\b0 .\\par\\par "}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.input);
        runTwice(store, c.name);
        const QString residue = store.text(kPage, 6);
        // Only fragments are checked here, so the residue may contain other text. notInResidue
        // rules out the words that must not appear.
        for (const char* text : c.inResidue)
            EXPECT_TRUE(residue.contains(s(text))) << c.name << ": " << text;
        for (const char* text : c.notInResidue)
            EXPECT_FALSE(residue.contains(s(text))) << c.name << ": " << text;
        expectAnswers(store, c.expected, c.name);
    }
}

// A first single run shows what the guardian and alternates articles produce. Clearing both
// switches must then empty every answer derived from them.
TEST(GenericWill, AnArticleTurnedOffLeavesNothingOfItBehind)
{
    TAnswer store;
    fill(store,
         with(kResiduaryDaughter,
              {{383, "X"},
               {333, "Eva Ruiz"},
               {334, "sister"},
               {342, "Tom Berg"},
               {343, "friend"},
               {392, "X"},
               {303, "Red Cross"},
               {306, "Blue Cross"}}));
    Calc44(store);
    // Answer 388, the guardian's plain name, also appears in the successor sentence. Answer 391 is
    // the successor noun, and with the guardian article the executor heading moves to ITEM III.
    expectAnswers(store,
                  {{386, "Guardian"},
                   {388, "my sister, Eva Ruiz"},
                   {390, "my friend, Tom Berg"},
                   {391, "Guardian"},
                   {65, ", equally, share and share alike"},
                   {10, "\\b\\qc\\keepn ITEM III\\b0\\par\\par\\pard\\ql "}});
    EXPECT_EQ(
        store.text(kPage, 8),
        s("\\b\\qc\\keepn ITEM II\\b0\\par\\par\\pard\\ql \\tab I request the appointment of my sister, \\b "
          "Eva Ruiz\\b0 "
          ", "
          "as Guardian of the person and estate of any child of mine who may at the time of my decease be "
          "a minor and without natural parent. Should however my sister, Eva Ruiz, fail to qualify, or "
          "having qualified, fail to fulfill the duties of Guardian, then I nominate and appoint my "
          "friend, \\b Tom Berg\\b0 , as successor Guardian.\\par\\par "));

    // Only the switches are cleared. The names in 333, 342, 303 and 306 stay, so the clearing
    // comes from the switches themselves.
    store.setText(kPage, 383, QString());
    store.setText(kPage, 392, QString());
    runTwice(store, "articles turned off");
    // With both articles off, the executor heading falls back to ITEM II.
    expectAnswers(store,
                  {{8, ""},
                   {386, ""},
                   {388, ""},
                   {391, ""},
                   {7, ""},
                   {65, ""},
                   {378, ""},
                   // The names stay beside their buttons.
                   {385, "my sister, Eva Ruiz"},
                   {390, "my friend, Tom Berg"},
                   {10, "\\b\\qc\\keepn ITEM II\\b0\\par\\par\\pard\\ql "}});

    // The successor guardian taken off the list takes the successor sentence along.
    store.setText(kPage, 383, s("X"));
    // Removing the successor guardian's name and rejoining the lists must drop the successor
    // sentence and clear 388 and 391, even though the guardian article is on again.
    store.setText(kPage, 342, QString());
    fill(store, {});
    runTwice(store, "no successor guardian");
    EXPECT_TRUE(store.text(kPage, 8).endsWith(s("without natural parent. \\par\\par ")))
        << store.text(kPage, 8).toStdString();
    expectAnswers(store, {{388, ""}, {391, ""}});
}

// With two guardians and two successors, the nouns become plural and the lapse sentence speaks of
// "all of the appointees". Kay Berg, who has no relationship, is joined without "my".
TEST(GenericWill, GuardiansAndSuccessorGuardiansInThePlural)
{
    TAnswer store;
    fill(store,
         with(kResiduaryDaughter,
              {{383, "X"},
               {333, "Eva Ruiz"},
               {334, "sister"},
               {336, "Jon Ruiz"},
               {337, "brother-in-law"},
               {342, "Tom Berg"},
               {345, "Kay Berg"}}));
    runTwice(store, "guardians");
    const QString article = store.text(kPage, 8);
    EXPECT_TRUE(article.contains(s("and my brother-in-law, \\b Jon Ruiz\\b0 , as Guardians of the person")));
    EXPECT_TRUE(
        article.contains(s("Should however all of the appointees named in this ITEM fail to qualify")));
    EXPECT_TRUE(article.contains(s("\\b Tom Berg\\b0 , and \\b Kay Berg\\b0 , as successor Guardians.")));
    expectAnswers(store, {{386, "Guardians"}, {391, "Guardians"}});
}

// Executor rows are 351/352, 354/355 and 357/358 (name, gender). Answers 12 to 26 hold the nouns
// and pronouns worded from them.
TEST(GenericWill, WordsTheExecutorsByNumberAndGender)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one executrix",
         {{351, "Ana Ruiz"}, {352, "F"}},
         {{12, "Executrix"}, {13, "her"}, {16, "she"}, {21, "her"}, {23, "Executrix"}, {26, "her"}}},
        {"two women and a man",
         {{351, "Ana Ruiz"}, {352, "F"}, {354, "Eva Ruiz"}, {355, "F"}, {357, "Jon Ruiz"}, {358, "M"}},
         {{12, "Executors"}, {15, "Executors"}, {13, "them"}, {16, "they"}, {21, "their"}, {26, "their"}}},
        {"three women, one in lower case",
         {{351, "Ana Ruiz"}, {352, "F"}, {354, "Eva Ruiz"}, {355, "f"}, {357, "Kay Berg"}, {358, "F"}},
         {{12, "Executrices"},
          {15, "Executrices"},
          {18, "Executrices"},
          {19, "Executrices"},
          {22, "Executrices"},
          {23, "Executrices"},
          {14, "them"},
          {17, "them"},
          {20, "they"}}},
        // Rows 1 and 3: the plural test reads row 2, so one executor is
        // worded, by the first row's gender.
        {"a woman in row 1 and a man in row 3",
         {{351, "Ana Ruiz"}, {352, "F"}, {357, "Jon Ruiz"}, {358, "M"}},
         {{12, "Executrix"}, {13, "her"}, {16, "she"}, {21, "her"}}},
        {"two women in rows 2 and 3",
         {{354, "Eva Ruiz"}, {355, "F"}, {357, "Kay Berg"}, {358, "F"}},
         {{12, "Executrices"}, {13, "them"}, {16, "they"}}},
        {"a trust company",
         {{351, "Lake Erie Trust Company"}},
         {{12, "Executor"}, {13, "it"}, {16, "it"}, {21, "its"}, {26, "its"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, with(kResiduaryDaughter, c.input));
        runTwice(store, c.name);
        expectAnswers(store, c.expected, c.name);
    }
}

// Answer 360 is the first successor executor's name. Answer 11 joins the executors without bold,
// 25 names the successor, 27 is its pronoun, and 28 is the appointment sentence.
TEST(GenericWill, SuccessorExecutorsAreAppointedOnlyWhenNamed)
{
    TAnswer store;
    fill(store,
         with(kResiduaryDaughter,
              {{351, "Ana Ruiz"},
               {352, "F"},
               {353, "daughter"},
               {354, "Eva Ruiz"},
               {355, "F"},
               {356, "sister"},
               {360, "Lake Erie Trust Company"}}));
    runTwice(store, "a trust company succeeds");
    expectAnswers(
        store,
        {{11, "my daughter, Ana Ruiz, and my sister, Eva Ruiz"},
         {25, "Lake Erie Trust Company"},
         {27, "it"},
         {28,
          "\\tab Should my daughter, Ana Ruiz, and my sister, Eva Ruiz, fail to qualify, or having "
          "qualified, die, resign or become unable to serve, I nominate and appoint Lake Erie Trust "
          "Company to serve in their place, with all the powers and discretions that this Will gives "
          "to them, and I direct that no bond or other security be required of it.\\par\\par "}});

    // Moves the successor to row 3 (366 name, 367 gender, 368 relationship) and rejoins the lists,
    // so the sentence must pick up a successor that is not in row 1.
    store.setText(kPage, 360, QString());
    store.setText(kPage, 366, s("Jon Ruiz"));
    store.setText(kPage, 367, s("M"));
    store.setText(kPage, 368, s("brother"));
    fill(store, {});
    Calc44(store);
    EXPECT_TRUE(
        store.text(kPage, 28).contains(s("I nominate and appoint my brother, Jon Ruiz, to serve in their")))
        << "row 3 alone";

    // With no successor name in any row, answer 28 must be empty rather than a sentence naming
    // nobody.
    store.setText(kPage, 366, QString());
    fill(store, {});
    Calc44(store);
    EXPECT_EQ(store.text(kPage, 28), QString()) << "nobody to appoint";
}

// The testator is 369 (name) and 370 (gender). Answer 27 follows the successor's gender, "him",
// while 34 to 38 follow the testator's own.
TEST(GenericWill, TheTestatorsWordsFollowTheTestatorsOwnGender)
{
    TAnswer store;
    // The testator is a woman; her first successor executor is a man.
    fill(store,
         with(kResiduaryDaughter,
              {{369, "Rosa Ruiz"},
               {370, "F"},
               {360, "Jon Ruiz"},
               {361, "M"},
               {45, "Grace Liu"},
               {48, "José Peña"}}));
    runTwice(store, "a testatrix");
    expectAnswers(store,
                  {{1, "Rosa Ruiz"},
                   {32, "Rosa Ruiz"},
                   {33, "Rosa Ruiz"},
                   {34, "Testatrix"},
                   {35, "her"},
                   {36, "her"},
                   {37, "Testatrix"},
                   {38, "Testatrix"},
                   {27, "him"},
                   {45, "GRACE LIU"},
                   {48, "JOSÉ PEÑA"}});
    // The signature line is 33 underscores followed by the text shown.
    EXPECT_EQ(store.text(kPage, 393), QString(33, QLatin1Char('_')) + s("\\line /*33/\\line /*34/"));

    // A gender cleared from the list leaves no "Testatrix" behind.
    store.setText(kPage, 370, QString());
    runTwice(store, "no gender");
    expectAnswers(store,
                  {{34, "Testator"},
                   {35, "the Testator's"},
                   {36, "the Testator's"},
                   {37, "Testator"},
                   {38, "Testator"}});
}

// Answer 375 is computed from 274. The override must keep "children" through runs both before and
// after 274 changes, and the override flag must stay set.
TEST(GenericWill, AnOverriddenRelationshipKeepsThePreparersTextUntilTheOverrideIsCancelled)
{
    TAnswer store;
    fill(store, {{273, "Ana Ruiz"}, {274, "daughter"}, {276, "Luis Ruiz"}, {277, "son"}});
    Calc44(store);
    EXPECT_EQ(store.text(kPage, 375), s("daughter"));

    store.setText(kPage, 375, s("children"));
    store.setOvRide(kPage, 375, true);
    Calc44(store);
    store.setText(kPage, 274, s("stepdaughter"));
    Calc44(store);
    EXPECT_EQ(store.text(kPage, 375), s("children"));
    EXPECT_TRUE(store.ovRide(kPage, 375));

    // No fill runs after 274 changes, so once the override is cleared the rule recomputes 375
    // straight from 274 and gives "stepdaughter".
    store.setOvRide(kPage, 375, false);
    Calc44(store);
    EXPECT_EQ(store.text(kPage, 375), s("stepdaughter"));
}

// Mixes cases that add text around bold names: a bequest with no relationship and a contingent
// beneficiary, a per capita lapse, a guardian without a relationship, and successors.
TEST(GenericWill, EveryArticleSwitchesItsBoldOffAgain)
{
    TAnswer store;
    setBequest(store, 1, {"watch", "Luis Ruiz", "son", "", "absolutely", "", "X"});
    setBequest(store, 2, {"piano", "Eva Ruiz", "", "", "absolutely", "", "", "X", "Ohio History Connection"});
    setBequest(store, 3, {"car", "Jon Ruiz", "nephew", "", "absolutely", "", "", "X"});
    fill(store,
         {{273, "Ana Ruiz"},
          {274, "daughter"},
          {276, "Luis Ruiz"},
          {392, "X"},
          {303, "Red Cross"},
          {383, "X"},
          {333, "Eva Ruiz"},
          {342, "Tom Berg"},
          {343, "friend"},
          {351, "Ana Ruiz"},
          {352, "F"},
          {360, "Jon Ruiz"}});
    Calc44(store);
    // Each of these six articles must be non-empty, so an empty answer cannot pass by having zero
    // switches of either kind.
    for (const int article : {5, 6, 7, 8, 10, 28}) {
        const QString text = store.text(kPage, article);
        EXPECT_FALSE(text.isEmpty()) << article;
        EXPECT_EQ(boldOn(text), boldOff(text)) << article << ": " << text.toStdString();
    }
}

// Every default is set here, unlike the family-will test, so each answer fed from a default has a
// value to receive.
TEST(GenericWill, DefaultsFillOnlyTheEmptyAnswers)
{
    GlobalDefaults globals;
    const std::pair<GlobalDefault, const char*> values[] = {
        {GlobalDefault::AttorneyName, "Alice Attorney"},
        {GlobalDefault::BuildingDesignation, "Suite 200"},
        {GlobalDefault::StreetAddress, "1 Main St"},
        {GlobalDefault::CityStateZip, "Columbus, Ohio 43215"},
        {GlobalDefault::TelephoneFax, "614-555-0100"},
        {GlobalDefault::EMail, "alice@example.com"},
        {GlobalDefault::SupremeCtRegNo, "0012345"},
        {GlobalDefault::PoliticalSubdivision, "City"},
        {GlobalDefault::City, "Columbus"},
        {GlobalDefault::County, "Franklin"},
        {GlobalDefault::Month, "December"},
        {GlobalDefault::Year, "2026"},
    };
    for (const auto& [which, value] : values)
        globals.setValue(which, s(value));

    TAnswer store;
    // Answer 40 is pre-filled and must keep "Bexley", while the empty answers around it take the
    // defaults. Answer 42 stays empty.
    store.setText(kPage, 40, s("Bexley"));
    Defaults44(store, globals);
    expectAnswers(store,
                  {{2, "City"},
                   {3, "Columbus"},
                   {4, "Franklin"},
                   {39, "City"},
                   {40, "Bexley"},
                   {41, "Franklin"},
                   {42, ""},
                   {43, "December"},
                   {44, "2026"},
                   {51, "Alice Attorney"},
                   {52, "0012345"},
                   {53, "Suite 200"},
                   {54, "1 Main St"},
                   {55, "Columbus, Ohio 43215"},
                   {56, "614-555-0100"},
                   {57, "alice@example.com"}});
}
