// The warranty deed (page 6) and the warranty deed with survivorship (page 7):
// grantor and grantee wording, the release of dower by a grantor's spouse, and
// who signs and is acknowledged.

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

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

using Rules = void (*)(TAnswer&);

// Signature line of 33 underscores, which person() places above each signer's name.
const QString kLine = QString(33, QLatin1Char('_'));
// Officer lines added after a company grantor's name in the signature block: a By line of 29
// underscores and an Its line of 28, each after a blank \line.
const QString kByAndIts = s("\\line\\line By: ") + QString(29, QLatin1Char('_')) + s("\\line Its: ") +
                          QString(28, QLatin1Char('_'));

QString person(const char* name, const char* capacity)
{
    return kLine + s("\\line ") + s(name) + s("\\line ") + s(capacity);
}

} // namespace

// Inputs give each grantor a row of three answers starting at 70, with the name first and the
// gender letter next, so 73 and 74 form the second row. Grantees start at 130 with gender at 131,
// and 133 is the second grantee's name. Expected wording follows the number of names and the
// gender letter. A name with no gender letter, as in the company case, is worded as an entity,
// with its, itself and an authorized representative.
TEST(WarrantyDeed, WordsTheGrantorsAndGranteesByNumberAndGender)
{
    // In the first case the uppercased grantor names land at 46 and 48, and 50 stays empty for the
    // absent third row. In the second case the lower-case f is still read as female, and a second
    // grantee name switches the grantee wording to Grantees and their.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"two grantors, one grantee",
         {{70, "Tomás Ferreira"}, {71, "M"}, {73, "Ana Ruiz"}, {74, "F"}, {130, "Carl Buyer"}, {131, "M"}},
         {{2, "Grantors"},
          {22, "Grantors"},
          {27, "Grantors"},
          {33, "Grantors"},
          {198, "Grantors"},
          {67, "GRANTORS"},
          {8, "their"},
          {24, "their"},
          {23, "themselves"},
          {40, "their hands"},
          {12, "do"},
          {28, "are"},
          {30, "are"},
          {31, "have"},
          {66, "covenant"},
          {29, "owners"},
          {39, "Grantors do"},
          {55, "they"},
          {56, "their"},
          {10, "Grantee"},
          {13, "Grantee"},
          {20, "Grantee"},
          {25, "Grantee"},
          {36, "Grantee"},
          {14, "his"},
          {21, "his"},
          {26, "his"},
          {37, "his"},
          {46, "TOMÁS FERREIRA"},
          {48, "ANA RUIZ"},
          {50, ""}}},
        {"one woman to two grantees",
         {{70, "Ana Ruiz"}, {71, "f"}, {130, "Carl Buyer"}, {133, "Dora Buyer"}},
         {{2, "Grantor"},
          {67, "GRANTOR"},
          {8, "her"},
          {23, "herself"},
          {40, "her hand"},
          {12, "does"},
          {28, "is"},
          {31, "has"},
          {66, "covenants"},
          {29, "owner"},
          {39, "Grantor does"},
          {55, "she"},
          {56, "her"},
          {10, "Grantees"},
          {36, "Grantees"},
          {37, "their"}}},
        {"a company to a company",
         {{70, "Harborview Partners LLC"}, {130, "Lakeside Homes Inc."}},
         {{40, "its hand"},
          {23, "itself"},
          {8, "its"},
          {55, "the Grantor's authorized representative"},
          {56, "the representative's"},
          {10, "Grantee"},
          {37, "its"}}},
    };
    // Each case runs Calc6 on page 6 through expectRulesGive, and the case name labels any
    // failure.
    for (const auto& c : cases) {
        expectRulesGive(Calc6, 6, c.input, c.expected, c.name);
    }
}

// On page 7 the uppercased grantor names go to 38, 40 and 42 for rows 1 to 3, and to 201 for row
// 6; 44, 200 and 205 are also checked. Row 6's name is answer 85, which is 70 + 5 × 3. The last
// case shows names are copied by row, not packed: with grantors only in rows 1 and 6, answer 40
// stays empty.
TEST(WarrantyDeedWithSurvivorship, WordsTheGrantorsAndCopiesTheirNamesInRowOrder)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"three grantors",
         {{70, "Ann Able"}, {71, "F"}, {73, "Bob Baker"}, {74, "M"}, {76, "Cy Cole"}, {77, "M"}},
         {{2, "Grantors"},     {17, "Grantors"}, {20, "Grantors"}, {26, "Grantors"}, {30, "Grantors"},
          {198, "Grantors"},   {67, "GRANTORS"}, {8, "their"},     {19, "their"},    {18, "themselves"},
          {32, "their hands"}, {11, "do"},       {21, "are"},      {23, "are"},      {24, "have"},
          {58, "covenant"},    {22, "owners"},   {47, "they"},     {48, "their"},    {38, "ANN ABLE"},
          {40, "BOB BAKER"},   {42, "CY COLE"},  {44, ""},         {200, ""},        {205, ""}}},
        {"one man",
         {{70, "Marcus Whitaker"}, {71, "M"}},
         {{2, "Grantor"},
          {67, "GRANTOR"},
          {18, "himself"},
          {32, "his hand"},
          {11, "does"},
          {24, "has"},
          {58, "covenants"},
          {22, "owner"},
          {47, "he"},
          {48, "his"}}},
        {"a company",
         {{70, "Harborview Partners LLC"}},
         {{32, "its hand"}, {47, "the Grantor's authorized representative"}, {48, "the representative's"}}},
        {"grantors in rows 1 and 6",
         {{70, "Ann Able"}, {71, "F"}, {85, "Sixth Seller"}, {86, "M"}},
         {{2, "Grantor"}, {38, "ANN ABLE"}, {40, ""}, {200, ""}, {201, "SIXTH SELLER"}}},
    };
    for (const auto& c : cases) {
        // Same check as above, with Calc7 on page 7.
        expectRulesGive(Calc7, 7, c.input, c.expected, c.name);
    }
}

// Checks formatting done on the answers themselves. The price at 7 gains thousands separators and
// cents, and 6 receives the price in words. A legal description gains a final period only when it
// lacks one. County and notary names are uppercased. An empty price becomes 0.00, worded No and
// 00/100.
TEST(WarrantyDeeds, AmountsPeriodsAndCapitalsInPlace)
{
    const struct
    {
        const char* name;
        int page;
        Rules rules;
        Answers input;
        Answers expected;
    } cases[] = {
        {"warranty deed",
         6,
         Calc6,
         {{7, "248000"},
          {18, "Lot 7 of Elm Park | Subject to easements"},
          {53, "franklin"},
          {61, "Nora Public"}},
         {{7, "248,000.00"},
          {6, "Two Hundred Forty Eight Thousand and 00/100"},
          {18, "Lot 7 of Elm Park | Subject to easements."},
          {53, "FRANKLIN"},
          {61, "NORA PUBLIC"}}},
        {"survivorship deed",
         7,
         Calc7,
         {{7, ""}, {15, "Lot 12 of Oak Glen."}, {45, "Delaware"}, {53, "nora public"}},
         {{7, "0.00"},
          {6, "No and 00/100"},
          {15, "Lot 12 of Oak Glen."},
          {45, "DELAWARE"},
          {53, "NORA PUBLIC"}}},
    };
    for (const auto& c : cases) {
        // Each case fills a fresh store, runs the rules through runTwice, then compares only the
        // listed answers.
        TAnswer store;
        fill(store, c.page, c.input);
        runTwice(c.rules, store, c.page, c.name);
        expectAnswers(store, c.page, c.expected, c.name);
    }
}

// The release of dower: the clause, the spouse's signature and the spouse in
// the acknowledgement come and go together with the check box.
TEST(WarrantyDeeds, TheSpouseReleasesDowerSignsAndIsAcknowledgedOnlyWhenTicked)
{
    const QString clause6 = s("\\tab\\b AND FOR VALUABLE CONSIDERATION /*34/ \\b0 does hereby remise, "
                              "release and forever quit-claim "
                              "unto the said /*36/, /*37/ heirs and assigns, all right and expectancy of "
                              "Dower in the above-described "
                              "premises.\\par\\par");
    const QString clause7 =
        s("\\tab\\b AND FOR VALUABLE CONSIDERATION /*27/ \\b0 does hereby remise, release and forever "
          "quit-claim "
          "unto the said Grantees, their heirs and assigns, all right and expectancy of Dower in the "
          "above-described premises.\\par\\par");
    // The spouse's signature entry, which follows every grantor entry when the box is ticked.
    const QString spouseSigns = s("\\par ") + person("/*196/", "Spouse, releasing all rights of dower");
    // Answer 69 is the box, and in these cases only a capital X ticks it: the lower-case case adds
    // nothing. Answers 72 and 75 do not reach the capacity line, which reads Grantor in every
    // block here. The acknowledgement joins names with commas and a final and, with the spouse
    // last. A company in the list becomes blanks for an officer and title of that company, worded
    // here as a limited liability company for an LLC name.
    const struct
    {
        const char* name;
        int page;
        Rules rules;
        Answers input;
        QString clause;
        QString block;
        QString acknowledged;
    } cases[] = {
        {"page 6, ticked",
         6,
         Calc6,
         {{69, "X"}, {34, "Inês Ferreira"}, {70, "Tomás Ferreira"}, {71, "M"}, {72, "Husband"}},
         clause6,
         person("/*46/", "Grantor") + spouseSigns,
         s("Tomás Ferreira and /*34/")},
        {"page 6, lower-case x",
         6,
         Calc6,
         {{69, "x"}, {34, "Inês Ferreira"}, {70, "Tomás Ferreira"}, {71, "M"}},
         QString(),
         person("/*46/", "Grantor"),
         s("Tomás Ferreira")},
        {"page 6, not ticked, two grantors",
         6,
         Calc6,
         {{70, "Tomás Ferreira"}, {71, "M"}, {72, "Husband"}, {73, "Inês Ferreira"}, {74, "F"}, {75, "Wife"}},
         QString(),
         person("/*46/", "Grantor") + s("\\par ") + person("/*48/", "Grantor"),
         s("Tomás Ferreira and Inês Ferreira")},
        {"page 6, ticked, a person and a company",
         6,
         Calc6,
         {{69, "X"}, {34, "Inês Ferreira"}, {70, "Tomás Ferreira"}, {71, "M"}, {73, "Harborview LLC"}},
         clause6,
         person("/*46/", "Grantor") + s("\\par /*48/,\\line Grantor") + kByAndIts + spouseSigns,
         s("Tomás Ferreira and ") + QString(20, QLatin1Char('_')) + s(", ") + QString(20, QLatin1Char('_')) +
             s(" of Harborview LLC, a ") + QString(12, QLatin1Char('_')) +
             s(" limited liability company, on behalf of the company, and by /*34/")},
        {"page 7, ticked, three grantors",
         7,
         Calc7,
         {{69, "X"},
          {27, "Françoise Whitaker"},
          {70, "Marcus Whitaker"},
          {71, "M"},
          {73, "Renée Dubois"},
          {74, "F"},
          {76, "Paul Dubois"},
          {77, "M"}},
         clause7,
         person("/*38/", "Grantor") + s("\\par ") + person("/*40/", "Grantor") + s("\\par ") +
             person("/*42/", "Grantor") + spouseSigns,
         s("Marcus Whitaker, Renée Dubois, Paul Dubois and /*27/")},
        {"page 7, not ticked",
         7,
         Calc7,
         {{69, ""}, {27, "Françoise Whitaker"}, {70, "Marcus Whitaker"}, {71, "M"}},
         QString(),
         person("/*38/", "Grantor"),
         s("Marcus Whitaker")},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.input);
        runTwice(c.rules, store, c.page, c.name);
        // 190 holds the clause, 193 the signature block and 194 the acknowledgement. An unticked
        // box must leave 190 empty.
        EXPECT_EQ(store.text(c.page, 190), c.clause) << c.name;
        EXPECT_EQ(store.text(c.page, 193), c.block) << c.name;
        EXPECT_EQ(store.text(c.page, 194), c.acknowledged) << c.name;
    }
}

// Runs Calc6 once with the tick and once without on the same input. Every page 6 answer is then
// compared except the box at 69 and its three outputs, so a release cannot alter grantor or
// grantee wording.
TEST(WarrantyDeeds, TheReleaseChangesNoOtherAnswer)
{
    const Answers matter = {{34, "Inês Ferreira"}, {70, "Tomás Ferreira"}, {71, "M"}, {130, "Carl Buyer"}};
    TAnswer without;
    fill(without, 6, matter);
    Calc6(without);
    TAnswer with;
    fill(with, 6, matter);
    with.setText(6, 69, s("X"));
    Calc6(with);
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n) {
        if (n != 69 && n != 190 && n != 193 && n != 194) {
            EXPECT_EQ(with.text(6, n), without.text(6, n)) << "answer " << n;
        }
    }
}

// Defaults6 and Defaults7 copy the global values only into answers that are still empty. The typed
// county at 17 on page 6, and at 45 on page 7, survives while other county answers receive
// Franklin. Page 6's answer 53 arrives uppercased, but both notary answers keep the case they were
// given.
TEST(WarrantyDeeds, DefaultsFillOnlyTheEmptyListedAnswers)
{
    // Every global value used by either page is set, so each listed answer has a value to receive.
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, s("Alice Attorney"));
    globals.setValue(GlobalDefault::BuildingDesignation, s("Suite 200"));
    globals.setValue(GlobalDefault::StreetAddress, s("1 Main St"));
    globals.setValue(GlobalDefault::CityStateZip, s("Columbus, Ohio 43215"));
    globals.setValue(GlobalDefault::TelephoneFax, s("614-555-0100"));
    globals.setValue(GlobalDefault::EMail, s("alice@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, s("0012345"));
    globals.setValue(GlobalDefault::PoliticalSubdivision, s("City"));
    globals.setValue(GlobalDefault::City, s("Columbus"));
    globals.setValue(GlobalDefault::County, s("Franklin"));
    globals.setValue(GlobalDefault::State, s("Ohio"));
    globals.setValue(GlobalDefault::Month, s("December"));
    globals.setValue(GlobalDefault::Year, s("2026"));
    globals.setValue(GlobalDefault::Notary, s("Nora Public"));

    const struct
    {
        const char* name;
        int page;
        void (*defaults)(TAnswer&, const GlobalDefaults&);
        Answers typed;
        Answers expected;
    } cases[] = {
        {"warranty deed",
         6,
         Defaults6,
         {{17, "Delaware"}},
         {{5, "Franklin"},
          {15, "City"},
          {16, "Columbus"},
          {17, "Delaware"},
          {43, "December"},
          {44, "2026"},
          {53, "FRANKLIN"},
          {59, "December"},
          {60, "2026"},
          {61, "Nora Public"},
          {62, "Alice Attorney"},
          {63, "Suite 200"},
          {64, "1 Main St"},
          {65, "Columbus, Ohio 43215"},
          {68, "614-555-0100"},
          {191, "alice@example.com"},
          {192, "0012345"}}},
        {"survivorship deed",
         7,
         Defaults7,
         {{45, "Union"}},
         {{5, "Franklin"},
          {12, "City"},
          {13, "Columbus"},
          {14, "Franklin"},
          {35, "December"},
          {36, "2026"},
          {45, "Union"},
          {51, "December"},
          {52, "2026"},
          {53, "Nora Public"},
          {54, "Alice Attorney"},
          {55, "Suite 200"},
          {56, "1 Main St"},
          {57, "Columbus, Ohio 43215"},
          {68, "614-555-0100"},
          {191, "alice@example.com"},
          {192, "0012345"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.typed);
        // The store starts with only the typed answer, so every other expected answer must come
        // from the defaults.
        c.defaults(store, globals);
        expectAnswers(store, c.page, c.expected, c.name);
        // A second run finds every listed answer filled and writes nothing.
        const auto before = store.answers(c.page);
        c.defaults(store, globals);
        // Compares the whole page, not only the listed answers, against the snapshot taken after
        // the first run.
        for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
            EXPECT_EQ(store.text(c.page, n), before.at(n).text) << c.name << ": answer " << n;
    }
}
