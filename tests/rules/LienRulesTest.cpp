// The affidavit for mechanic's lien (page 11), the satisfaction of mechanic's
// lien (page 12) and the satisfaction of mortgage (page 13).

#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace scrivix;

namespace {

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

using RuleSet = void (*)(TAnswer&);

const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// Names sit in answers 70, 73, 76 and on, three apart by row, with a gender letter just after each
// name. The number follows row 2 (answer 73) alone, so names in rows 1 and 3 still read as one
// claimant. Only F or M, in either case, makes a person: a first claimant with no such letter, or
// with the word Male, is worded as a company with "it".
TEST(MechanicsLienAffidavit, WordsTheClaimantsByNumberAndGender)
{
    // One table row per case: the label shown in failures, the answers filled in before the rules
    // run, and the answers they must hold afterwards.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"a company, its names not yet joined",
         {{70, "Buckeye Tile Supply Co."}},
         {{4, "deposes and says that it"}, {21, "LIEN CLAIMANT"}, {16, " claims"}, {13, ""}}},
        {"one woman",
         {{2, "Ann Lee"}, {70, "Ann Lee"}, {71, "F"}},
         {{4, "deposes and says that she"}, {21, "LIEN CLAIMANT"}, {16, "Ann Lee claims"}, {13, "Ann Lee"}}},
        {"one man, gender in lower case",
         {{2, "Carl Roe"}, {70, "Carl Roe"}, {71, "m"}},
         {{4, "deposes and says that he"}, {16, "Carl Roe claims"}}},
        {"the word Male is no gender", {{70, "Carl Roe"}, {71, "Male"}}, {{4, "deposes and says that it"}}},
        {"two claimants",
         {{2, "Ann Lee and Carl Roe"}, {70, "Ann Lee"}, {71, "F"}, {73, "Carl Roe"}, {74, "M"}},
         {{4, "depose and say that they"},
          {21, "LIEN CLAIMANTS"},
          {16, "Ann Lee and Carl Roe claim"},
          {13, "Ann Lee and Carl Roe"}}},
        {"names in rows 1 and 3 only are one claimant",
         {{2, "Ann Lee"}, {70, "Ann Lee"}, {71, "F"}, {76, "Carl Roe"}},
         {{4, "deposes and says that she"}, {21, "LIEN CLAIMANT"}, {16, "Ann Lee claims"}}},
    };
    // Answer 16 is answer 2 followed by " claims" or " claim", so with answer 2 empty it begins
    // with a space; answer 13 repeats answer 2. Each case goes through expectRulesGive with Calc11
    // on page 11, its label naming the case when an answer differs.
    for (const auto& c : cases) {
        expectRulesGive(Calc11, 11, c.input, c.expected, c.name);
    }
}

// The amount 18437.5 comes back as 18,437.50 in answer 40 and as words with 50/100 in answer 15.
// Row names go to capitals by position: rows 1 to 4 (answers 70 to 79) land in 22 to 25 and rows 5
// to 10 in 50 to 55. So row 10 at answer 97 lands in 55, and the empty rows 3 and 5 leave 24 and
// 50 empty. Answer 5 is copied unchanged into 14 and 17.
TEST(MechanicsLienAffidavit, OwnerAmountAndCapitals)
{
    TAnswer store;
    fill(store,
         11,
         {{1, "Summit"},
          {5, "Tadeusz Wójcik"},
          {29, "Dolores Núñez"},
          {40, "18437.5"},
          {70, "Ramón Castellanos"},
          {71, "M"},
          {73, "Brígida Ortiz"},
          {79, "Fourth Row"},
          {97, "Tenth Row"}});
    // Calc11 runs twice on one store, so the 18,437.50 it wrote into answer 40 is read back as
    // input on the second run and must give the same figure and words.
    runTwice(Calc11, store, 11, "affidavit");
    expectAnswers(store,
                  11,
                  {{1, "SUMMIT"},
                   {14, "Tadeusz Wójcik"},
                   {17, "Tadeusz Wójcik"},
                   {29, "DOLORES NÚÑEZ"},
                   {40, "18,437.50"},
                   {15, "Eighteen Thousand Four Hundred Thirty Seven and 50/100"},
                   {22, "RAMÓN CASTELLANOS"},
                   {23, "BRÍGIDA ORTIZ"},
                   {24, ""},
                   {25, "FOURTH ROW"},
                   {50, ""},
                   {55, "TENTH ROW"}},
                  "affidavit");
    // Four names counted, wherever they stand: the block runs to row 4, and
    // the empty row 3 keeps its line.
    const QString line = QStringLiteral("\\par\\par\\tab ") + kLine + QStringLiteral("\\par\\tab ");
    // Names stand in rows 1, 2, 4 and 10, so the block stops after row 4 and TENTH ROW appears
    // nowhere in answer 199. Each name after the first follows two paragraph breaks, a tabbed rule
    // and another tab.
    EXPECT_EQ(store.text(11, 199),
              QStringLiteral("RAMÓN CASTELLANOS") + line + QStringLiteral("BRÍGIDA ORTIZ") + line + line +
                  QStringLiteral("FOURTH ROW"));
}

// Every signer signs on a line of his or her own with the capacity under the
// name; a company signs through an officer, whom the jurat or
// acknowledgement names in place of the joined names.
TEST(LiensAndMortgages, EverySignerSignsInACapacityAndACompanyThroughAnOfficer)
{
    // One case per form and party mix, run through the rules the case names on the page it names.
    const struct
    {
        const char* name;
        RuleSet rules;
        int page;
        Answers input;
        std::vector<const char*> signers; // name variable, then the capacity under it
        const char* swearing;
        // Set when the last filled row holds a company; only the last paragraph of the block is
        // then checked as a company's.
        bool company;
    } cases[] = {
        {"affidavit, two persons",
         Calc11,
         11,
         {{70, "Ann Lee"}, {71, "F"}, {73, "Carl Roe"}, {74, "M"}},
         {"/*22/", "Affiant", "/*23/", "Affiant"},
         "/*13/",
         false},
        {"affidavit, a company",
         Calc11,
         11,
         {{70, "Buckeye Tile Supply Co."}},
         {"/*22/", "Lien Claimant"},
         nullptr,
         true},
        {"affidavit, ten claimants",
         Calc11,
         11,
         {{70, "A"}, {71, "F"}, {73, "B"}, {74, "F"}, {76, "C"}, {77, "M"}, {79, "D"},
          {80, "M"}, {82, "E"}, {83, "F"}, {85, "F"}, {86, "F"}, {88, "G"}, {89, "M"},
          {91, "H"}, {92, "M"}, {94, "I"}, {95, "F"}, {97, "J"}, {98, "M"}},
         {"/*22/", "Affiant", "/*23/", "Affiant", "/*24/", "Affiant", "/*25/", "Affiant", "/*50/", "Affiant",
          "/*51/", "Affiant", "/*52/", "Affiant", "/*53/", "Affiant", "/*54/", "Affiant", "/*55/", "Affiant"},
         "/*13/",
         false},
        {"lien satisfaction, a woman",
         Calc12,
         12,
         {{70, "Ann Lee"}, {71, "F"}},
         {"/*10/", "Lien Claimant"},
         "/*2/",
         false},
        {"lien satisfaction, a person and a company",
         Calc12,
         12,
         {{70, "Ann Lee"}, {71, "F"}, {73, "Buckeye Tile Supply Co."}},
         {"/*10/", "Lien Claimant", "/*11/", "Lien Claimant"},
         nullptr,
         true},
        {"mortgage satisfaction, the mortgagees",
         Calc13,
         13,
         {{70, "Margit Halvorsen"}, {71, "F"}, {73, "Tobías Halvorsen"}, {74, "M"}},
         {"/*50/", "Mortgagee", "/*51/", "Mortgagee"},
         "/*2/",
         false},
        {"mortgage satisfaction, a servicer in the capacity typed",
         Calc13,
         13,
         {{28, "Servicer for Huron Valley Savings Bank"}, {70, "Lakeland Loan Servicing, LLC"}},
         {"/*50/", "/*28/"},
         nullptr,
         true},
    };
    // Every case starts from a fresh store, so no answer from an earlier form leaks into the next.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.input);
        runTwice(c.rules, store, c.page, c.name);
        // Answer 193 holds one paragraph per signer, split on the paragraph break with its
        // trailing space; the signers list holds two entries per signer, so ten claimants must
        // give ten paragraphs.
        const QString block = store.text(c.page, 193);
        const QStringList paragraphs = block.split(QStringLiteral("\\par "));
        // A wrong count ends the case here, before the loop below pairs paragraphs with signer
        // entries that are not there.
        ASSERT_EQ(std::size_t(paragraphs.size()), c.signers.size() / 2)
            << c.name << ": " << block.toStdString();
        for (int i = 0; i < paragraphs.size(); ++i) {
            const QString name = s(c.signers.at(2 * i));
            const QString capacity = s(c.signers.at(2 * i + 1));
            const QString& paragraph = paragraphs.at(i);
            // Only the last paragraph may be a company's, as in "a person and a company", where
            // paragraph 0 is Ann Lee's and paragraph 1 the company's.
            const bool company = c.company && i == paragraphs.size() - 1;
            if (company) {
                // A company's paragraph opens with its name, a comma and the capacity, followed by
                // a line for the officer marked By, with no rule above the name.
                EXPECT_TRUE(paragraph.startsWith(name + QStringLiteral(",\\line ") + capacity +
                                                 QStringLiteral("\\line")))
                    << c.name << ": " << paragraph.toStdString();
                EXPECT_TRUE(paragraph.contains(QStringLiteral("By: "))) << c.name;
            } else {
                // A person's paragraph is exactly the rule, the name reference and the capacity,
                // each on its own line.
                EXPECT_EQ(paragraph,
                          kLine + QStringLiteral("\\line ") + name + QStringLiteral("\\line ") + capacity)
                    << c.name;
            }
        }
        const QString swearing = store.text(c.page, 194);
        if (c.company) {
            // The company is read from the row of the last paragraph, answer 70 + 3 × (paragraphs
            // − 1); with two paragraphs that is 70 + 3 = 73.
            const QString company = store.text(c.page, 70 + 3 * (int(paragraphs.size()) - 1));
            // In place of the joined names, answer 194 must name the company between " of " and ",
            // a ".
            EXPECT_TRUE(swearing.contains(QStringLiteral(" of ") + company + QStringLiteral(", a ")))
                << c.name << ": " << swearing.toStdString();
        } else {
            // Where persons alone sign, answer 194 is just the reference to the joined names.
            EXPECT_EQ(swearing, s(c.swearing)) << c.name;
        }
    }
}

// The word in 14 follows the number of claimants, "individual" even for a company. The pronouns in
// 15 and 16 follow the first claimant's gender letter, and rows 1, 2 and 10 print in capitals in
// 10, 11 and 55.
TEST(MechanicsLienSatisfaction, WordsTheClaimantsAndCapitals)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"a company",
         {{70, "Buckeye Tile Supply Co."}},
         {{14, "individual"}, {15, "it"}, {16, "its"}, {10, "BUCKEYE TILE SUPPLY CO."}, {11, ""}}},
        {"one woman",
         {{70, "Ann Lee"}, {71, "f"}},
         {{14, "individual"}, {15, "she"}, {16, "her"}, {10, "ANN LEE"}}},
        {"two claimants, the first a man",
         {{70, "Carl Roe"}, {71, "M"}, {73, "Ann Lee"}, {74, "F"}, {97, "Tenth Row"}},
         {{14, "individuals"},
          {15, "they"},
          {16, "their"},
          {10, "CARL ROE"},
          {11, "ANN LEE"},
          {55, "TENTH ROW"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 12, c.input);
        // The second fill adds answers 21, 27 and 40 on top of the case's input; none of them
        // overlap it.
        fill(store, 12, {{21, "Dolores Núñez"}, {27, "Summit"}, {40, "1250"}});
        runTwice(Calc12, store, 12, c.name);
        expectAnswers(store, 12, c.expected, c.name);
        // 1250 is printed as 1,250.00 and worded with 00/100 in answer 3, while 21 and 27 go to
        // capitals in place.
        expectAnswers(store,
                      12,
                      {{21, "DOLORES NÚÑEZ"},
                       {27, "SUMMIT"},
                       {40, "1,250.00"},
                       {3, "One Thousand Two Hundred Fifty and 00/100"}},
                      c.name);
    }
}

// Row 2 sets the number: one name gives AFFIANT, affiant and the capacity Mortgagee, and two give
// the plural forms. A name without a gender letter takes it and its. A capacity typed in answer 28
// is copied into 195 as typed, whatever the number of signers.
TEST(MortgageSatisfaction, WordsTheSignersAndTheirCapacity)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one mortgagee, a woman",
         {{70, "Margit Halvorsen"}, {71, "F"}},
         {{10, "AFFIANT"}, {14, "affiant"}, {15, "she"}, {16, "her"}, {195, "Mortgagee"}}},
        {"a bank",
         {{70, "Huron Valley Savings Bank"}},
         {{10, "AFFIANT"}, {15, "it"}, {16, "its"}, {195, "Mortgagee"}}},
        {"two mortgagees",
         {{70, "Margit Halvorsen"}, {71, "F"}, {73, "Tobías Halvorsen"}, {74, "M"}},
         {{10, "AFFIANTS"}, {14, "affiants"}, {15, "they"}, {16, "their"}, {195, "Mortgagees"}}},
        {"a servicer: the capacity typed, whatever the number",
         {{28, "Servicers for Huron Valley Savings Bank"}, {70, "A Servicing LLC"}, {73, "B Servicing LLC"}},
         {{195, "Servicers for Huron Valley Savings Bank"}}},
    };
    for (const auto& c : cases) {
        expectRulesGive(Calc13, 13, c.input, c.expected, c.name);
    }
}

// The principal 2500 becomes 2,500.00 in answer 11, with words in answer 3. On this page the row
// names print in capitals in 50 to 59 one after another, so row 1 lands in 50, row 10 (answer 97)
// in 59, and the empty row 2 leaves 51 empty.
TEST(MortgageSatisfaction, PrincipalStaysAnAmountThroughTheCapitals)
{
    TAnswer store;
    fill(store,
         13,
         {{11, "2500"},
          {12, "Tadeusz Wójcik and Agnieszka Wójcik"},
          {13, "Huron Valley Savings Bank"},
          {21, "Kwame Asante"},
          {27, "Medina"},
          {70, "Margit Halvorsen"},
          {97, "Tenth Row"}});
    // The formatted 2,500.00 is read again on the second run and must still give 2,500.00 and the
    // same words.
    runTwice(Calc13, store, 13, "mortgage");
    expectAnswers(store,
                  13,
                  {{11, "2,500.00"},
                   {3, "Two Thousand Five Hundred and 00/100"},
                   {12, "TADEUSZ WÓJCIK AND AGNIESZKA WÓJCIK"},
                   {13, "HURON VALLEY SAVINGS BANK"},
                   {21, "KWAME ASANTE"},
                   {27, "MEDINA"},
                   {50, "MARGIT HALVORSEN"},
                   {51, ""},
                   {59, "TENTH ROW"}},
                  "mortgage");
}
