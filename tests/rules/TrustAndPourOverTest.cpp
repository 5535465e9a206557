// The living trust's papers (the revocable trust agreement and its
// revocation) and the pour-over will that leaves the residue to the trust.

#include "QtPrinters.h"
#include "check/ScreenFile.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PartyLists.h"
#include "rules/RuleTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace scrivix;

namespace {

// The page numbers of the trust agreement, its revocation and the pour-over will in the answer
// store.
constexpr int kTrust = 31;
constexpr int kRevocation = 32;
constexpr int kWill = 34;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

// Thirty-three underscores: the signature line used in the expected signature blocks.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// ---------------------------------------------------------------------------
// Trust, Revocable (page 31)

TEST(RevocableTrust, WordsTheTrustorsAndTrusteesByNumberAndGender)
{
    // Trustors take rows from 70, with gender after each name, and trustees take rows from 130.
    // Answer 16 follows the trustors' number and gender, 24 counts trustors and 25 counts
    // trustees. A blank gender leaves 16 empty rather than "itself".
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one trustor, one trustee",
         {{70, "Thomas Lee"}, {71, "M"}, {130, "Thomas Lee"}},
         {{16, "himself"}, {24, "TRUSTOR"}, {25, "TRUSTEE"}}},
        {"a trustor in lower case, two trustees",
         {{70, "Ann Lee"}, {71, "f"}, {130, "Ann Lee"}, {133, "First Bank"}},
         {{16, "herself"}, {24, "TRUSTOR"}, {25, "TRUSTEES"}}},
        {"a couple",
         {{70, "Thomas Lee"}, {71, "M"}, {73, "Ann Lee"}, {74, "F"}},
         {{16, "themselves"}, {24, "TRUSTORS"}, {25, "TRUSTEE"}}},
        {"one trustor of blank gender", {{70, "Lee Holdings LLC"}, {71, ""}}, {{16, ""}, {24, "TRUSTOR"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // Words of an earlier run never stay behind.
        fill(store, kTrust, {{16, "itself"}, {24, "x"}, {25, "x"}});
        // The case's answers fill the rows only; 16, 24 and 25 keep the stale words until the
        // calculation replaces them.
        fill(store, kTrust, c.input);
        runTwice(Calc31, store, kTrust, c.name);
        expectAnswers(store, kTrust, c.expected, c.name);
    }
}

// With nothing typed, the trustors' names-only block (198) still opens with its paragraph and
// tab-stop codes, while the trustees' block (199) is empty.
TEST(RevocableTrust, NamesOnlySignatureBlocksKeepTheirForm)
{
    TAnswer store;
    Calc31(store);
    EXPECT_EQ(store.text(kTrust, 198), QStringLiteral("\\pard\\tx4680 "));
    EXPECT_EQ(store.text(kTrust, 199), QString());

    // The same store is reused, so the second run must rebuild 198 and 199 rather than add to
    // them.
    fill(store, kTrust, {{70, "Thomas Lee"}, {71, "M"}, {73, "Ann Lee"}, {74, "F"}, {130, "Ann Lee"}});
    Calc31(store);
    EXPECT_EQ(store.text(kTrust, 198),
              QStringLiteral("\\pard\\tx4680 THOMAS LEE\\par\\par\\tab ") + kLine +
                  QStringLiteral("\\par\\tab ANN LEE"));
    EXPECT_EQ(store.text(kTrust, 199), QStringLiteral("ANN LEE"));
}

// Trustors are their own trustees in most trusts: the caption names each
// party once, with capacities in the number of each side.
TEST(RevocableTrust, CaptionNamesEachPartyOnce)
{
    // Names are matched exactly. Trustors come first in row order, followed by the trustees not
    // already named. Answer 27 takes its plural from each side's count: with two trustors and
    // three trustees it is "Trustors and Trustees", even though two of the trustees are the
    // trustors.
    const struct
    {
        const char* name;
        Answers input;
        const char* parties;
        const char* capacities;
    } cases[] = {
        {"a trustor and a bank",
         {{70, "Ann Lee"}, {130, "First Bank"}},
         "Ann Lee and First Bank",
         "Trustor and Trustee"},
        {"a trustor who is the trustee",
         {{70, "Ann Lee"}, {130, "Ann Lee"}},
         "Ann Lee",
         "Trustor and Trustee"},
        {"a couple, their own trustees with a bank",
         {{70, "Tom Lee"}, {73, "Ann Lee"}, {130, "Ann Lee"}, {133, "Tom Lee"}, {136, "First Bank"}},
         "Tom Lee, Ann Lee and First Bank",
         "Trustors and Trustees"},
        {"two trustors, one trustee",
         {{70, "Tom Lee"}, {73, "Ann Lee"}, {130, "First Bank"}},
         "Tom Lee, Ann Lee and First Bank",
         "Trustors and Trustee"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kTrust, c.input);
        runTwice(Calc31, store, kTrust, c.name);
        // The same caption text is expected in 26, 28 and 29.
        expectAnswers(
            store, kTrust, {{26, c.parties}, {28, c.parties}, {29, c.parties}, {27, c.capacities}}, c.name);
    }
}

// The amount in 52 is spelled out into 20 with the cents as a fraction, so 1250.5 gives "One
// Thousand Two Hundred Fifty and 50/100". Answer 17 gains a period, 14 is copied to 18, and 36 and
// 39 come back in capitals.
TEST(RevocableTrust, AmountClausesAndCopies)
{
    TAnswer store;
    fill(store,
         kTrust,
         {{52, "1250.5"},
          {17, "to my children in equal shares"},
          {14, "Renée Lee"},
          {36, "franklin"},
          {39, "Nora Public"}});
    runTwice(Calc31, store, kTrust, "trust");
    expectAnswers(store,
                  kTrust,
                  {{20, "One Thousand Two Hundred Fifty and 50/100"},
                   // The figure prints through an amount variable and stays as typed.
                   {52, "1250.5"},
                   {17, "to my children in equal shares."},
                   {18, "Renée Lee"},
                   {36, "FRANKLIN"},
                   {39, "NORA PUBLIC"}},
                  "trust");
}

// Ticking 50 with "X" builds the release sentence in 51 from the spouse's name (14) and
// relationship (15). It also adds a headed paragraph that prints 51 (196), a spouse signature
// (197) and a spouse clause in the acknowledgment (195).
TEST(RevocableTrust, SpouseReleasesDowerOnlyWhenTicked)
{
    TAnswer store;
    fill(store,
         kTrust,
         {{70, "Thomas Lee"}, {71, "M"}, {130, "Thomas Lee"}, {14, "Ann Lee"}, {15, "wife"}, {50, "X"}});
    runTwice(Calc31, store, kTrust, "released");
    EXPECT_EQ(
        store.text(kTrust, 51),
        QStringLiteral("Ann Lee, wife of the Trustor named herein, expressly releases all right to dower in "
                       "any and all real property transferred to the Trustee, which property is described "
                       "in the attached Schedule \u2018A\u2019"));
    EXPECT_TRUE(store.text(kTrust, 196).contains(QLatin1String("RELEASE OF DOWER")));
    EXPECT_TRUE(store.text(kTrust, 196).contains(QLatin1String("/*51/.")));
    EXPECT_TRUE(
        store.text(kTrust, 197).contains(QLatin1String("{\\caps /*18/}\\line Spouse of the Trustor")));
    EXPECT_EQ(store.text(kTrust, 195),
              QStringLiteral("Thomas Lee, as Trustor and Trustee; and /*18/, spouse of the Trustor"));

    // Unticked, nothing of the release prints, whatever an earlier run wrote.
    store.setText(kTrust, 50, QString());
    // One run after clearing the tick empties 51, 196 and 197 and drops the spouse clause from
    // 195.
    Calc31(store);
    for (const int answer : {51, 196, 197})
        EXPECT_EQ(store.text(kTrust, answer), QString()) << answer;
    EXPECT_EQ(store.text(kTrust, 195), QStringLiteral("Thomas Lee, as Trustor and Trustee"));
}

// Trustors sign in 193 from variable 47 and trustees in 194 from 60, one per row; the trust
// company's row prints with By and Its lines. The acknowledgment (195) names those who are both
// trustor and trustee first, then those who are trustees only. It puts the company last, with
// blank officer and state lines, even though its row comes before Mara Lee's.
TEST(RevocableTrust, EverySignerSignsAndIsAcknowledgedInHisOrHerCapacity)
{
    TAnswer store;
    fill(store,
         kTrust,
         {{70, "Thomas Lee"},
          {71, "M"},
          {73, "Ann Lee"},
          {74, "F"},
          {130, "Thomas Lee"},
          {133, "Ann Lee"},
          {136, "Scioto Trust Company"},
          {139, "Mara Lee"}});
    runTwice(Calc31, store, kTrust, "signers");
    EXPECT_EQ(store.text(kTrust, 193),
              kLine + QStringLiteral("\\line /*47/\\line Trustor\\par ") + kLine +
                  QStringLiteral("\\line /*48/\\line Trustor"));
    EXPECT_EQ(store.text(kTrust, 194),
              kLine + QStringLiteral("\\line /*60/\\line Trustee\\par ") + kLine +
                  QStringLiteral("\\line /*61/\\line Trustee\\par /*62/,\\line Trustee\\line\\line By: ") +
                  QString(29, QLatin1Char('_')) + QStringLiteral("\\line Its: ") +
                  QString(28, QLatin1Char('_')) + QStringLiteral("\\par ") + kLine +
                  QStringLiteral("\\line /*63/\\line Trustee"));
    // Two 20-underscore blanks, joined by a comma, that the acknowledgment leaves for the company
    // officer.
    const QString officer =
        QString(20, QLatin1Char('_')) + QStringLiteral(", ") + QString(20, QLatin1Char('_'));
    EXPECT_EQ(store.text(kTrust, 195),
              QStringLiteral("Thomas Lee and Ann Lee, as Trustors and Trustees; Mara Lee, as Trustee; and ") +
                  officer + QStringLiteral(" of Scioto Trust Company, a ") + QString(12, QLatin1Char('_')) +
                  QStringLiteral(" corporation, on behalf of the corporation, as Trustee"));
}

// Defaults31 fills the county into 8 and 32, the month into 2, 22 and 34, and the e-mail into 191.
// The text typed into 13 beforehand stays.
TEST(RevocableTrust, DefaultsFillOnlyEmptyAnswers)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, QStringLiteral("Franklin"));
    globals.setValue(GlobalDefault::Month, QStringLiteral("March"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("law@example.com"));
    TAnswer store;
    store.setText(kTrust, 13, QStringLiteral("Delaware"));
    Defaults31(store, globals);
    expectAnswers(store,
                  kTrust,
                  {{8, "Franklin"},
                   {13, "Delaware"},
                   {32, "Franklin"},
                   {2, "March"},
                   {22, "March"},
                   {34, "March"},
                   {191, "law@example.com"}},
                  "defaults");
}

// ---------------------------------------------------------------------------
// Trust, Revocation of (page 32)

TEST(TrustRevocation, WordsTheTrustorsInTheFirstAndThirdPerson)
{
    // Trustor rows start at 70. One trustor is worded in the first person singular and a couple as
    // "We" and "our". A blank gender gives "it is" and "its" here, whereas the trust agreement
    // leaves its pronoun empty.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one man",
         {{70, "Thomas Lee"}, {71, "M"}},
         {{2, "Trustor"},
          {16, "TRUSTOR"},
          {18, "he is"},
          {19, "his"},
          {32, "my"},
          {33, "I"},
          {35, "me"},
          {36, "Trustor"},
          {37, "identity is"},
          {38, "I"}}},
        {"one woman", {{70, "Ann Lee"}, {71, "F"}}, {{18, "she is"}, {19, "her"}, {33, "I"}, {2, "Trustor"}}},
        {"a couple",
         {{70, "Thomas Lee"}, {71, "M"}, {73, "Ann Lee"}, {74, "F"}},
         {{2, "Trustors"},
          {16, "TRUSTORS"},
          {18, "they are"},
          {19, "their"},
          {32, "our"},
          {33, "We"},
          {35, "us"},
          {36, "Trustors"},
          {37, "identities are"},
          {38, "we"}}},
        // A trustor of blank gender is "it", not what the last trustor left.
        {"a company",
         {{70, "Lee Holdings LLC"}, {71, ""}},
         {{18, "it is"}, {19, "its"}, {33, "I"}, {2, "Trustor"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // A first run with a man in row 70 leaves his words behind, so each case shows the words
        // are rewritten rather than kept.
        fill(store, kRevocation, {{70, "Someone Else"}, {71, "M"}});
        Calc32(store);
        fill(store, kRevocation, c.input);
        runTwice(Calc32, store, kRevocation, c.name);
        expectAnswers(store, kRevocation, c.expected, c.name);
    }
}

TEST(TrustRevocation, TrusteesCopiesAndSignatures)
{
    TAnswer store;
    fill(store,
         kRevocation,
         {{1, "Thomas Lee and Ann Lee"},
          {23, "Nora Public"},
          {25, "Lee & Lee LLP, Suite 4"},
          {70, "Thomas Lee"},
          {71, "M"},
          {73, "Ann Lee"},
          {74, "F"},
          {130, "Ann Lee"},
          {133, "Heartland Trust Company"}});
    runTwice(Calc32, store, kRevocation, "revocation");
    // Answer 1 is copied to 17, 23 is capitalised, and 25 gains a period. Answers 40 and 41 hold
    // the trustors in capitals, and 42 stays empty for want of a third. Answer 194 holds the
    // marker of 17 rather than the names.
    expectAnswers(store,
                  kRevocation,
                  {{30, "are"},
                   {31, "Trustees"},
                   {34, "Trustees"},
                   {17, "Thomas Lee and Ann Lee"},
                   {23, "NORA PUBLIC"},
                   {25, "Lee & Lee LLP, Suite 4."},
                   {40, "THOMAS LEE"},
                   {41, "ANN LEE"},
                   {42, ""},
                   {194, "/*17/"}},
                  "revocation");
    EXPECT_EQ(store.text(kRevocation, 199),
              QStringLiteral("\\pard\\tx4680 THOMAS LEE\\par\\par\\tab ") + kLine +
                  QStringLiteral("\\par\\tab ANN LEE"));
    EXPECT_EQ(store.text(kRevocation, 193),
              kLine + QStringLiteral("\\line /*40/\\line Trustor\\par ") + kLine +
                  QStringLiteral("\\line /*41/\\line Trustor"));
    // The trust company signs its receipt through its officer.
    EXPECT_EQ(
        store.text(kRevocation, 195),
        kLine + QStringLiteral("\\line /*50/\\line Trustee\\par /*51/,\\line Trustee\\line\\line By: ") +
            QString(29, QLatin1Char('_')) + QStringLiteral("\\line Its: ") + QString(28, QLatin1Char('_')));

    // Emptying the second trustee row and running once more turns 30, 31 and 34 singular.
    store.setText(kRevocation, 133, QString());
    Calc32(store);
    expectAnswers(store, kRevocation, {{30, "is"}, {31, "Trustee"}, {34, "Trustee"}}, "one trustee");
}

// ---------------------------------------------------------------------------
// Will, Pour Over (page 34)

TEST(PourOverWill, TestatorWordsAndSignature)
{
    // Each case starts from a run with gender "F" in 151, so the words shown must follow the
    // changed gender.
    const struct
    {
        const char* name;
        const char* gender;
        const char* title;
        const char* possessive;
        const char* signedAs;
    } cases[] = {
        {"a man", "M", "Testator", "his", "Testator"},
        {"a woman, lower case", "f", "Testatrix", "her", "Testatrix"},
        // Blank empties the five words; the signature still says Testator.
        {"blank gender", "", "", "", "Testator"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // The testator's row is 150 and 151. The name typed in 2 is expected in 1 and 39 as typed
        // and in 38 in capitals.
        fill(store, kWill, {{150, "Ann Lee"}, {151, "F"}, {2, "Ann Lee"}});
        Calc34(store);
        store.setText(kWill, 151, s(c.gender));
        runTwice(Calc34, store, kWill, c.name);
        expectAnswers(store,
                      kWill,
                      {{40, c.title}, {41, c.possessive}, {42, c.possessive}, {43, c.title}, {44, c.title}},
                      c.name);
        // The signature prints the capitalised name through variable 38, with "Testator" as the
        // capacity when the gender is blank.
        EXPECT_EQ(store.text(kWill, 193), kLine + QStringLiteral("\\line /*38/\\line ") + s(c.signedAs))
            << c.name;
        expectAnswers(store, kWill, {{1, "Ann Lee"}, {38, "ANN LEE"}, {39, "Ann Lee"}}, c.name);
    }
}

// Trustees take rows from 243 and trustors from 153. Answers 8 and 14 count trustees, and 58 takes
// the trustees' possessive: "its" for a company with no gender, "their" for two. Answer 12 counts
// trustors, and 7 is copied into 13.
TEST(PourOverWill, WordsTheTrustThatReceivesTheResidue)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one trustee, a man",
         {{243, "Tom Lee"}, {244, "M"}, {153, "Tom Lee"}},
         {{8, "Trustee"}, {14, "Trustee"}, {58, "his"}, {12, "Trustor"}}},
        {"a trust company", {{243, "Scioto Trust Company"}}, {{8, "Trustee"}, {58, "its"}}},
        {"two trustees, two trustors",
         {{243, "Tom Lee"},
          {244, "M"},
          {246, "Ann Lee"},
          {153, "Tom Lee"},
          {156, "Ann Lee"},
          {7, "Tom Lee and Ann Lee"}},
         {{8, "Trustees"}, {14, "Trustees"}, {58, "their"}, {12, "Trustors"}, {13, "Tom Lee and Ann Lee"}}},
    };
    for (const auto& c : cases) {
        expectRulesGive(Calc34, kWill, c.input, c.expected, c.name);
    }
}

// Executors take rows from 258 and successor executors from 273, each a name and gender. The title
// is "Executrixes" only when every executor is a woman. Answer 34 follows the successors, giving
// "it" when their gender is blank or none is named.
TEST(PourOverWill, WordsTheExecutorsInEverySlot)
{
    const struct
    {
        const char* name;
        Answers input;
        const char* title;
        const char* object;
        const char* subject;
        const char* possessive;
        const char* successor;
    } cases[] = {
        {"one executrix, one successor",
         {{258, "Ann Lee"}, {259, "F"}, {273, "Tom Lee"}, {274, "M"}},
         "Executrix",
         "her",
         "she",
         "her",
         "him"},
        {"one executor",
         {{258, "Tom Lee"}, {259, "m"}, {273, "Ann Lee"}, {274, "F"}},
         "Executor",
         "him",
         "he",
         "his",
         "her"},
        {"a trust company",
         {{258, "Scioto Trust Company"}, {273, "Ohio Bank"}},
         "Executor",
         "it",
         "it",
         "its",
         "it"},
        {"two women",
         {{258, "Ann Lee"}, {259, "F"}, {261, "Mara Lee"}, {262, "f"}, {273, "A"}, {276, "B"}},
         "Executrixes",
         "them",
         "they",
         "their",
         "them"},
        // A man among them: "Executors", even with a woman named first.
        {"a woman and a man",
         {{258, "Ann Lee"}, {259, "F"}, {261, "Tom Lee"}, {262, "M"}},
         "Executors",
         "them",
         "they",
         "their",
         "it"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kWill, c.input);
        runTwice(Calc34, store, kWill, c.name);
        // Answers 17, 20, 23, 24 and 27 take the title; 18, 19 and 22 the object pronoun; 21 and
        // 25 the subject; and 26 and 32 the possessive.
        for (const int noun : {17, 20, 23, 24, 27})
            EXPECT_EQ(store.text(kWill, noun), s(c.title)) << c.name << ": answer " << noun;
        for (const int object : {18, 19, 22})
            EXPECT_EQ(store.text(kWill, object), s(c.object)) << c.name << ": answer " << object;
        for (const int subject : {21, 25})
            EXPECT_EQ(store.text(kWill, subject), s(c.subject)) << c.name << ": answer " << subject;
        for (const int possessive : {26, 32})
            EXPECT_EQ(store.text(kWill, possessive), s(c.possessive)) << c.name << ": answer " << possessive;
        EXPECT_EQ(store.text(kWill, 34), s(c.successor)) << c.name;
    }
}

// A relationship the preparer typed over ("sister and brother-in-law" for two
// guardians) stays as typed on every calculation, is what the copies print,
// and gives way to the first row's relationship once the override is
// cancelled.
TEST(PourOverWill, OverriddenRelationshipsKeepThePreparersText)
{
    // For each entry: the answer that can be overridden, the first-row relationship it is copied
    // from, and the answer that prints it, where 0 means no copy is checked.
    const struct
    {
        int answer;
        int source;
        int copy;
    } guarded[] = {
        {60, 214, 72}, // guardians
        {74, 230, 0},  // successor guardians
        {15, 260, 28}, // executors
        {30, 275, 0},  // successor executors
    };
    for (const auto& g : guarded) {
        TAnswer store;
        // Without an override, the calculation copies the first row's relationship into the
        // answer.
        store.setText(kWill, g.source, QStringLiteral("sister"));
        Calc34(store);
        EXPECT_EQ(store.text(kWill, g.answer), QStringLiteral("sister")) << g.answer;

        store.setText(kWill, g.answer, QStringLiteral("sister and brother-in-law"));
        // Once marked overridden, the typed text survives two runs, and the copy takes the
        // override rather than the source.
        store.setOvRide(kWill, g.answer, true);
        Calc34(store);
        Calc34(store);
        EXPECT_EQ(store.text(kWill, g.answer), QStringLiteral("sister and brother-in-law")) << g.answer;
        if (g.copy) {
            EXPECT_EQ(store.text(kWill, g.copy), QStringLiteral("sister and brother-in-law")) << g.answer;
        }

        // Cancelling the override lets the next run copy the source again, into both the answer
        // and its copy.
        store.setOvRide(kWill, g.answer, false);
        Calc34(store);
        EXPECT_EQ(store.text(kWill, g.answer), QStringLiteral("sister")) << g.answer;
        if (g.copy) {
            EXPECT_EQ(store.text(kWill, g.copy), QStringLiteral("sister")) << g.answer;
        }
    }
}

// Guardians take rows from 213 and successor guardians from 228. The guardian article in 69
// appears as ITEM IV only when a guardian is named, and it pushes the general article's number in
// 70 from IV to V. The successor clause prints only when a successor is named.
TEST(PourOverWill, GuardianArticleOnlyWhenAGuardianIsNamed)
{
    const struct
    {
        const char* name;
        Answers input;
        const char* guardians;
        const char* successors;
        bool article;
        bool successor;
        const char* generalArticle;
    } cases[] = {
        {"no guardian", {}, "Guardian", "Guardian", false, false, "IV"},
        {"one guardian", {{213, "Ann Lee"}, {214, "sister"}}, "Guardian", "Guardian", true, false, "V"},
        {"two guardians, two successors",
         {{213, "Ann Lee"}, {216, "Tom Lee"}, {228, "Mara Lee"}, {231, "Kai Lee"}},
         "Guardians",
         "Guardians",
         true,
         true,
         "V"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // An article an earlier run wrote does not outlive its guardians.
        fill(store, kWill, {{213, "Earlier Guardian"}, {228, "Earlier Successor"}});
        Calc34(store);
        // Emptying both first rows before applying the case's input leaves no guardian unless the
        // case names one.
        store.setText(kWill, 213, QString());
        store.setText(kWill, 228, QString());
        fill(store, kWill, c.input);
        runTwice(Calc34, store, kWill, c.name);
        const QString article = store.text(kWill, 69);
        EXPECT_EQ(article.contains(QLatin1String("ITEM IV")), c.article) << c.name;
        EXPECT_EQ(article.contains(QLatin1String("my /*72/, {\\b /*73/}, as /*61/")), c.article) << c.name;
        EXPECT_EQ(article.contains(QLatin1String("successor /*76/")), c.successor) << c.name;
        expectAnswers(store, kWill, {{61, c.guardians}, {76, c.successors}, {70, c.generalArticle}}, c.name);
    }
}

// Defaults34 writes the city followed by ", Ohio" into 33 and the city alone into 4 and 46, and
// the registration number into 68.
TEST(PourOverWill, DefaultsNameThePlaceOfSigningInOhio)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::City, QStringLiteral("Columbus"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0081234"));
    TAnswer store;
    Defaults34(store, globals);
    expectAnswers(
        store, kWill, {{33, "Columbus, Ohio"}, {4, "Columbus"}, {46, "Columbus"}, {68, "0081234"}}, "city");

    // A place typed stays; an empty default city leaves the place empty.
    store.setText(kWill, 33, QStringLiteral("Dublin, Ohio"));
    // A second defaults run keeps the place typed into 33.
    Defaults34(store, globals);
    EXPECT_EQ(store.text(kWill, 33), QStringLiteral("Dublin, Ohio"));
    TAnswer noCity;
    // With no city, 33 stays empty rather than becoming ", Ohio".
    Defaults34(noCity, GlobalDefaults());
    EXPECT_EQ(noCity.text(kWill, 33), QString());
}

// Answers 7, 16 and 59 are copied to 13, 29 and 73, and 52 and 55 come back in capitals,
// lower-case input included.
TEST(PourOverWill, CopiesAndCapitals)
{
    TAnswer store;
    fill(store,
         kWill,
         {{2, "Ann Lee"},
          {7, "Tom Lee"},
          {16, "Mara Lee"},
          {59, "Kai Lee"},
          {52, "Gloria Estévez"},
          {55, "dan osei"}});
    runTwice(Calc34, store, kWill, "copies");
    expectAnswers(
        store,
        kWill,
        {{13, "Tom Lee"}, {29, "Mara Lee"}, {73, "Kai Lee"}, {52, "GLORIA ESTÉVEZ"}, {55, "DAN OSEI"}},
        "copies");
}

// The lists of the pour-over will's screen keep to their own answers: no
// list's rows or joined names fall on another's, so filling one list never
// clears the trustees or the executors.
TEST(PourOverWill, ItsPartyListsNeverShareAnAnswer)
{
    // The page's screen file lists the buttons that open party lists. Each button tag must map to
    // list parameters, and every answer a list uses is recorded against its button.
    const ScreenFile screen = ScreenFile::read(QStringLiteral(SCRIVIX_DATA_DIR "/PSF/page34.psf"));
    std::map<int, int> owner;
    int lists = 0;
    for (const ScreenFile::Control* button : screen.dialogButtons()) {
        const PartyListParams* list = PartyLists::partyListFor(button->tag);
        ASSERT_NE(list, nullptr) << button->tag;
        ++lists;
        // The edit tag plus every row answer of the list: MaxParties rows of ColumnCount answers
        // from the first party tag. Using a set means an edit tag that falls within its own rows
        // is not reported as shared.
        std::set<int> answers = {list->TheEditTag};
        for (int n = 0; n < list->MaxParties * PartyLists::ColumnCount; ++n)
            answers.insert(list->TheFirstPartyTag + n);
        for (const int answer : answers) {
            // emplace fails when another button has already claimed the answer, and the message
            // names both tags.
            const auto [it, first] = owner.emplace(answer, button->tag);
            EXPECT_TRUE(first) << "Tags " << it->second << " and " << button->tag << " share answer "
                               << answer;
        }
    }
    // The page holds seven party-list buttons.
    EXPECT_EQ(lists, 7);
    // The trustors' list is the one the will's rules read (answer 156).
    EXPECT_EQ(PartyLists::partyListFor(257)->TheFirstPartyTag, 153);
}
