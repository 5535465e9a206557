// The attorney's engagement papers: the retainer agreement, the notice of the
// client's rights and the contingency fee contract.

#include "MessageRecorder.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

// These are the page numbers of the three forms in the store, passed both to fill and to the
// checks.
constexpr int kRetainer = 61;
constexpr int kRightsNotice = 62;
constexpr int kContingentFee = 65;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

// Office defaults for the Defaults tests. No building designation is set, so the building answers,
// 2 on page 61 and 41 on page 65, are expected empty.
GlobalDefaults office()
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Daniel R. Castellano"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("88 East Broad Street"));
    globals.setValue(GlobalDefault::CityStateZip, QStringLiteral("Columbus, Ohio 43215"));
    globals.setValue(GlobalDefault::TelephoneFax, QStringLiteral("(614) 555-0142"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("dc@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0081234"));
    return globals;
}

} // namespace

// ---------------------------------------------------------------------------
// Attorney's Retainer Agreement (page 61)

TEST(RetainerAgreement, FeeFiguresAndTheirWordsWithoutAMessageForAnEmptyOne)
{
    // Each typed fee is tried in each fee answer. A leading $ is dropped, and 287.50 keeps its
    // cents in the words as 50/100. An empty fee becomes 0.00, worded No and 00/100.
    const struct
    {
        const char* typed;
        const char* figure;
        const char* words;
    } cases[] = {
        {"2500", "2,500.00", "Two Thousand Five Hundred and 00/100"},
        {"$287.50", "287.50", "Two Hundred Eighty Seven and 50/100"},
        {"", "0.00", "No and 00/100"},
    };
    // Each figure answer is paired with the answer that holds its words: 14 with 23, 15 with 24,
    // 16 with 25, and 17 with 26.
    const struct
    {
        int figure;
        int words;
    } pairs[] = {{14, 23}, {15, 24}, {16, 25}, {17, 26}};
    for (const auto& c : cases) {
        for (const auto& pair : pairs) {
            // A fresh recorder and store for each pair, so only one fee is typed at a time; no
            // message may be recorded, not even for the empty fee.
            MessageRecorder recorder;
            TAnswer store;
            store.setText(kRetainer, pair.figure, s(c.typed));
            runTwice(Calc61, store, kRetainer, c.typed);
            EXPECT_EQ(store.text(kRetainer, pair.figure), s(c.figure)) << c.typed << " in " << pair.figure;
            EXPECT_EQ(store.text(kRetainer, pair.words), s(c.words)) << c.typed << " in " << pair.figure;
            EXPECT_TRUE(recorder.texts().isEmpty()) << c.typed;
        }
    }
}

TEST(RetainerAgreement, RetainerEarnedUponReceiptTellsOfTheRefundAndADepositIsHeldInTrust)
{
    const struct
    {
        const char* earned;
        bool refundNotice;
    } cases[] = {{"X", true}, {"", false}, {"x", false}};
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kRetainer, {{11, c.earned}, {14, "2500"}});
        runTwice(Calc61, store, kRetainer, c.earned);
        const QString clause = store.text(kRetainer, 12);
        EXPECT_TRUE(clause.contains(QLatin1String("$/*14/ (/*23/ Dollars)"))) << c.earned;
        EXPECT_EQ(clause.contains(QLatin1String("earned by Attorney upon receipt")), c.refundNotice)
            << c.earned;
        EXPECT_EQ(clause.contains(QLatin1String("may be entitled to a refund of all or part of the fee")),
                  c.refundNotice)
            << c.earned;
        EXPECT_EQ(clause.contains(QLatin1String("client trust account")), !c.refundNotice) << c.earned;
    }
}

// A tick in 13 puts the notice, a page of its own, in answer 28. The second part clears the tick
// and runs Calc61 once more, and 28 must then be emptied rather than keep the earlier text.
TEST(RetainerAgreement, NoticeOfNoMalpracticeInsuranceOnlyWhenTicked)
{
    TAnswer store;
    fill(store, kRetainer, {{13, "X"}, {7, "Ana Núñez"}});
    runTwice(Calc61, store, kRetainer, "uninsured");
    const QString notice = store.text(kRetainer, 28);
    EXPECT_TRUE(notice.startsWith(QLatin1String("\\page"))) << "the notice is a form of its own";
    EXPECT_TRUE(notice.contains(QLatin1String("NOTICE TO CLIENT")));
    EXPECT_TRUE(notice.contains(QLatin1String("$100,000 per occurrence and $300,000 in the aggregate")));
    EXPECT_TRUE(notice.contains(QLatin1String("/*30/"))) << "the client signs the acknowledgement";

    fill(store, kRetainer, {{13, ""}});
    Calc61(store);
    EXPECT_TRUE(store.text(kRetainer, 28).isEmpty()) << "unticked again: the notice goes";
}

TEST(RetainerAgreement, LetterheadLeavesNoEmptyLineForAnOfficeWithoutBuilding)
{
    const struct
    {
        const char* building;
        const char* lines;
    } cases[] = {
        {"Castellano & Reyes LLP, Suite 400", "/*2/\\line /*3/"},
        {"", "/*3/"},
        {"   ", "/*3/"},
    };
    for (const auto& c : cases)
        expectRulesGive(
            Calc61, kRetainer, {{2, c.building}, {3, "88 East Broad Street"}}, {{27, c.lines}}, c.building);
}

TEST(RetainerAgreement, ClientSignsAsClientACompanyThroughItsOfficer)
{
    const struct
    {
        const char* client;
        const char* inCapitals;
        bool byOfficer;
    } cases[] = {
        {"Ingrid Åkesson", "INGRID ÅKESSON", false},
        {"Brightwater Tile & Stone, LLC", "BRIGHTWATER TILE & STONE, LLC", true},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kRetainer, {{7, c.client}});
        runTwice(Calc61, store, kRetainer, c.client);
        EXPECT_EQ(store.text(kRetainer, 20), s(c.inCapitals)) << c.client;
        const QString signature = store.text(kRetainer, 30);
        EXPECT_TRUE(signature.contains(QLatin1String("/*20/"))) << c.client;
        EXPECT_TRUE(signature.contains(QLatin1String("Client"))) << c.client;
        EXPECT_EQ(signature.contains(QLatin1String("By: ")), c.byOfficer) << c.client;
        EXPECT_TRUE(
            store.text(kRetainer, 29).contains(QLatin1String("Supreme Court Registration No. /*19/")));
    }
}

// Answers typed before Defaults61 (1 and 22) keep their text, and the attorney name goes to 18 in
// capitals. Answer 6 is checked only for being filled, because it holds today's date.
TEST(RetainerAgreement, DefaultsFillTheLetterheadAndKeepWhatIsTyped)
{
    TAnswer store;
    fill(store, kRetainer, {{1, "Maria Reyes"}, {22, "March 17, 2025"}});
    Defaults61(store, office());
    expectAnswers(store,
                  kRetainer,
                  {{1, "Maria Reyes"},
                   {2, ""},
                   {3, "88 East Broad Street"},
                   {4, "Columbus, Ohio 43215"},
                   {5, "(614) 555-0142"},
                   {18, "DANIEL R. CASTELLANO"},
                   {19, "0081234"},
                   {21, "dc@example.com"},
                   {22, "March 17, 2025"}},
                  "defaults");
    EXPECT_FALSE(store.text(kRetainer, 6).isEmpty()) << "today's date";
}

// ---------------------------------------------------------------------------
// Client's Rights, Notice (page 62)

TEST(ClientsRightsNotice, CaptionByTheNumberOfClientsWhereverTheyStand)
{
    // Caption 5 reads CLIENTS only with two clients; an empty client list keeps the singular.
    const struct
    {
        const char* name;
        Answers input;
        const char* caption;
    } cases[] = {
        {"one client", {{70, "Ingrid Åkesson"}}, "CLIENT"},
        {"two clients", {{70, "Ingrid Åkesson"}, {73, "Mateo Núñez"}}, "CLIENTS"},
        {"nobody listed yet", {}, "CLIENT"},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc62, kRightsNotice, c.input, {{5, c.caption}}, c.name);
}

// Clients in 70 and 79 leave the rows between them empty. Capitals go to 50 and 53, one answer per
// row, and the attorney's name in 6 is capitalised in place. Answer 193 signs each named client
// once, and the company through By:, so Client appears exactly twice.
TEST(ClientsRightsNotice, EveryClientSignsAsClientACompanyThroughItsOfficer)
{
    TAnswer store;
    fill(store,
         kRightsNotice,
         {{6, "Daniel R. Castellano"}, {70, "Ingrid Åkesson"}, {79, "Brightwater Tile & Stone, LLC"}});
    runTwice(Calc62, store, kRightsNotice, "clients with a gap");
    expectAnswers(
        store,
        kRightsNotice,
        {{6, "DANIEL R. CASTELLANO"}, {50, "INGRID ÅKESSON"}, {53, "BRIGHTWATER TILE & STONE, LLC"}},
        "capitals");
    const QString signatures = store.text(kRightsNotice, 193);
    EXPECT_TRUE(signatures.contains(QLatin1String("/*50/\\line Client"))) << qPrintable(signatures);
    EXPECT_TRUE(signatures.contains(QLatin1String("/*53/,\\line Client\\line\\line By: ")))
        << qPrintable(signatures);
    EXPECT_EQ(signatures.count(QLatin1String("Client")), 2) << "the empty rows between sign nothing";
}

// ---------------------------------------------------------------------------
// Contingency Fee Contract (page 65)

TEST(ContingencyFeeContract, DivisionOfFeesIsParagraphSixAndTheRestNumberOnFromIt)
{
    const struct
    {
        const char* tick;
        const char* firstAfter;
        const char* lastAfter;
        bool divided;
    } cases[] = {{"", "6", "16", false}, {"X", "7", "17", true}, {"x", "6", "16", false}};
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kContingentFee, {{69, c.tick}, {10, "Lucía Ferreira-Holm"}});
        runTwice(Calc65, store, kContingentFee, c.tick);
        expectAnswers(store, kContingentFee, {{30, c.firstAfter}, {40, c.lastAfter}}, c.tick);
        for (int n = 30; n < 40; ++n)
            EXPECT_EQ(store.text(kContingentFee, n + 1).toInt(), store.text(kContingentFee, n).toInt() + 1)
                << c.tick << ": numbered without a gap at " << n;
        const QString division = store.text(kContingentFee, 68);
        EXPECT_EQ(division.startsWith(QLatin1String("\\b 6.  DIVISION OF ATTORNEY'S FEES.")), c.divided)
            << c.tick;
        EXPECT_EQ(division.contains(QLatin1String("assumes joint responsibility")), c.divided) << c.tick;
        EXPECT_EQ(store.text(kContingentFee, 67).contains(QLatin1String("/*11/")), c.divided)
            << c.tick << ": the other attorney signs only when the fees are divided";
        EXPECT_EQ(store.text(kContingentFee, 11), s("Lucía Ferreira-Holm")) << c.tick;
    }
}

// A client in the second row makes the wording plural, even with the first row empty. Answer 4
// gets a closing period, while 5, already ending in one, stays as typed, and empty answers gain no
// period. Client names go to capitals from 50, and 1 and 14 are capitalised into 13 and 14.
TEST(ContingencyFeeContract, ClientsWordingClosingPeriodsAndCapitals)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one client",
         {{70, "Ingrid Åkesson"}, {4, "all claims from the collision"}, {5, "Carter Logistics, Inc."}},
         {{3, "as"},
          {12, "CLIENT"},
          {4, "all claims from the collision."},
          {5, "Carter Logistics, Inc."},
          {50, "INGRID ÅKESSON"}}},
        {"two clients",
         {{70, "Ingrid Åkesson"},
          {73, "Mateo Núñez"},
          {1, "Daniel R. Castellano"},
          {14, "Ferreira-Holm Law"}},
         {{3, "jointly and individually as"},
          {12, "CLIENTS"},
          {13, "DANIEL R. CASTELLANO"},
          {14, "FERREIRA-HOLM LAW"},
          {51, "MATEO NÚÑEZ"}}},
        {"the second row alone makes them plural",
         {{73, "Mateo Núñez"}},
         {{3, "jointly and individually as"}}},
        {"nothing typed stays empty", {}, {{4, ""}, {5, ""}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc65, kContingentFee, c.input, c.expected, c.name);
}

TEST(ContingencyFeeContract, ExpensesWithoutRecoveryAndTheLetterhead)
{
    const struct
    {
        const char* owed;
        const char* building;
        const char* sentenceStart;
        const char* letterhead;
    } cases[] = {
        {"X", "Suite 400", "Client remains responsible", "/*41/\\line /*42/"},
        {"", "", "If nothing is recovered, Client owes Attorney nothing", "/*42/"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kContingentFee, {{20, c.owed}, {41, c.building}});
        runTwice(Calc65, store, kContingentFee, c.owed);
        EXPECT_TRUE(store.text(kContingentFee, 21).startsWith(s(c.sentenceStart))) << c.owed;
        EXPECT_EQ(store.text(kContingentFee, 47), s(c.letterhead)) << c.owed;
    }
}

// office() sets no building, so 41 stays empty. The attorney name fills both 1 and 13, and the
// date in 15 is checked only for being filled.
TEST(ContingencyFeeContract, DefaultsFillTheAttorneyTheDateAndTheLetterhead)
{
    TAnswer store;
    Defaults65(store, office());
    expectAnswers(store,
                  kContingentFee,
                  {{1, "Daniel R. Castellano"},
                   {13, "Daniel R. Castellano"},
                   {41, ""},
                   {42, "88 East Broad Street"},
                   {43, "Columbus, Ohio 43215"},
                   {44, "(614) 555-0142"},
                   {45, "dc@example.com"},
                   {46, "0081234"}},
                  "defaults");
    EXPECT_FALSE(store.text(kContingentFee, 15).isEmpty()) << "today's date";
}
