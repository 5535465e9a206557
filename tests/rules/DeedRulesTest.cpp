#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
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

// A signing rule of 33 underscores; the expected executor signature lines in answer 199 and the
// blocks in answer 193 are built around it.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// Answers 70/71 hold the first executor's name and gender, and 73/74 the second's. One F gives the
// Executrix forms with she/her. An empty gender, as for a company, gives Executor with it/its, and
// a lower-case m still gives Executor and he. Two F give Executrices and plural verbs, and a woman
// and a man give Executors. A pair whose second gender is a lower-case f is also worded Executors.
TEST(ExecutorsDeed, WordsTheExecutorsByNumberAndGender)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one executrix",
         {{70, "Mary Smith"}, {71, "F"}},
         {{13, "was"},
          {14, "Executrix"},
          {17, "Executrix"},
          {22, "Executrix"},
          {29, "Executrix"},
          {38, "Executrix"},
          {15, "she"},
          {57, "she"},
          {16, "is"},
          {26, "does"},
          {30, "has"},
          {39, "her hand"},
          {58, "her"},
          {68, "her"},
          {69, "EXECUTRIX"},
          {45, "MARY SMITH"},
          {199, "MARY SMITH"}}},
        {"a trust company",
         {{70, "Ohio Trust Co."}, {71, ""}},
         {{14, "Executor"},
          {38, "Executor"},
          {15, "it"},
          {57, "it"},
          {39, "its hand"},
          {58, "its"},
          {68, "its"},
          {69, "EXECUTOR"},
          {13, "was"}}},
        {"one executor, lower-case m",
         {{70, "John Smith"}, {71, "m"}},
         {{14, "Executor"}, {15, "he"}, {39, "his hand"}, {69, "EXECUTOR"}}},
        {"two women",
         {{70, "Mary Smith"}, {71, "F"}, {73, "Ann Lee"}, {74, "F"}},
         {{13, "were"},
          {14, "Executrices"},
          {17, "Executrices"},
          {22, "Executrices"},
          {29, "Executrices"},
          {38, "Executrices"},
          {69, "EXECUTRICES"},
          {15, "they"},
          {57, "they"},
          {16, "are"},
          {26, "do"},
          {30, "have"},
          {39, "their hands"},
          {58, "their"},
          {68, "their"}}},
        {"a woman and a man",
         {{70, "Mary Smith"}, {71, "F"}, {73, "John Lee"}, {74, "M"}},
         {{14, "Executors"}, {69, "EXECUTORS"}, {39, "their hands"}}},
        {"two women, one written in lower case",
         {{70, "Mary Smith"}, {71, "F"}, {73, "Ann Lee"}, {74, "f"}},
         {{14, "Executors"}, {69, "EXECUTORS"}}},
    };
    // Each case goes through expectRulesGive with Calc0 on page 0, and the case name labels any
    // failure.
    for (const auto& c : cases) {
        expectRulesGive(Calc0, 0, c.input, c.expected, c.name);
    }
}

// One grantee, 130 with gender M in 131, gives Grantee and his. The 12500 in answer 21 becomes
// 12,500.00, with its words in 20. Answer 8 gains a closing period, while 34, which already ends
// in one, is left alone. Executor names go to capitals by row: rows 1 to 4 at 45, 47, 49 and 51,
// and rows 5 to 10 from 180. So row 5 (answer 82) lands in 180 and row 10 (answer 97) in 185.
TEST(ExecutorsDeed, GranteesCopiesAmountsAndCapitals)
{
    TAnswer store;
    fill(store,
         0,
         {{6, "John Smith and Ann Lee"},
          {7, "Robert Smith"},
          {8, "Volume 12, Page 4"},
          {21, "12500"},
          {34, "Lot 42 of Riverside."},
          {63, "Nora Public"},
          {70, "John Smith"},
          {71, "M"},
          {73, "Ann Lee"},
          {74, "F"},
          {82, "Fifth Heir"},
          {97, "Tenth Heir"},
          {130, "Carl Buyer"},
          {131, "M"}});
    // runTwice runs Calc0 over the filled store before the answers are compared.
    runTwice(Calc0, store, 0, "deed");
    expectAnswers(store,
                  0,
                  {{24, "Grantee"},
                   {27, "Grantee"},
                   {36, "Grantee"},
                   {28, "his"},
                   {37, "his"},
                   {8, "Volume 12, Page 4."},
                   {34, "Lot 42 of Riverside."},
                   {12, "John Smith and Ann Lee"},
                   {18, "John Smith and Ann Lee"},
                   {54, "John Smith and Ann Lee"},
                   {19, "Robert Smith"},
                   {21, "12,500.00"},
                   {20, "Twelve Thousand Five Hundred and 00/100"},
                   {45, "JOHN SMITH"},
                   {47, "ANN LEE"},
                   {49, ""},
                   {51, ""},
                   {180, "FIFTH HEIR"},
                   {181, ""},
                   {185, "TENTH HEIR"},
                   {53, "NORA PUBLIC"}},
                  "deed");
    // Four executors counted, by position: rows 1 to 4, of which 3 and 4 are empty.
    EXPECT_EQ(store.text(0, 199),
              s("JOHN SMITH\\par\\par\\tab ") + kLine + s("\\par\\tab ANN LEE\\par\\par\\tab ") + kLine +
                  s("\\par\\tab \\par\\par\\tab ") + kLine + s("\\par\\tab "));

    // A second grantee in 133 makes the grantee words plural, and clearing the amount gives 0.00
    // worded No and 00/100. Calc0 runs once here, over what the first run left.
    store.setText(0, 133, s("Dora Buyer"));
    store.setText(0, 21, QString());
    Calc0(store);
    expectAnswers(store,
                  0,
                  {{24, "Grantees"},
                   {27, "Grantees"},
                   {36, "Grantees"},
                   {28, "their"},
                   {37, "their"},
                   {21, "0.00"},
                   {20, "No and 00/100"}},
                  "two grantees");
}

// The override flag on answer 14 does not stop Calc0: the typed capacity is replaced by Executrix,
// and the flag itself stays set.
TEST(ExecutorsDeed, ComputedAnswersAreWrittenOverOverrides)
{
    TAnswer store;
    store.setText(0, 70, s("Mary Smith"));
    store.setText(0, 71, s("F"));
    store.setText(0, 14, s("Personal Representative"));
    store.setOvRide(0, 14, true);
    Calc0(store);
    EXPECT_EQ(store.text(0, 14), s("Executrix"));
    EXPECT_TRUE(store.ovRide(0, 14));
}

// Three grantor names in 70, 73 and 76 make the words plural (Grantors, grant, their hands),
// although only the first has a gender. The names go to capitals in 22, 24 and 26, and the unused
// 28 stays empty. 99000.5 becomes 99,000.50, worded in 4 as Ninety Nine Thousand and 50/100. A
// name with no gender is worded it and its.
TEST(FiduciarysDeed, WordsTheGrantors)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"three grantors",
         {{1, "A, B and C"},
          {70, "Ann Able"},
          {71, "F"},
          {73, "Bob Baker"},
          {76, "Cy Cole"},
          {5, "99000.5"},
          {12, "Instrument No. 2001"},
          {29, "franklin"},
          {37, "Nora Public"}},
         {{2, "Grantors"},
          {15, "Grantors"},
          {6, "grant"},
          {16, "their hands"},
          {27, "persons"},
          {31, "they"},
          {32, "their"},
          {42, "GRANTORS"},
          {22, "ANN ABLE"},
          {24, "BOB BAKER"},
          {26, "CY COLE"},
          {28, ""},
          {50, ""},
          {55, ""},
          {5, "99,000.50"},
          {4, "Ninety Nine Thousand and 50/100"},
          {12, "Instrument No. 2001."},
          {29, "FRANKLIN"},
          {37, "NORA PUBLIC"},
          {44, "A, B and C"}}},
        {"one grantor",
         {{70, "Mary Smith"}, {71, "F"}},
         {{2, "Grantor"},
          {6, "grants"},
          {16, "her hand"},
          {27, "person"},
          {31, "she"},
          {32, "her"},
          {42, "GRANTOR"},
          {199, "MARY SMITH"},
          {5, "0.00"},
          {4, "No and 00/100"}}},
        {"a company", {{70, "Acme LLC"}}, {{16, "its hand"}, {31, "it"}, {32, "its"}, {2, "Grantor"}}},
    };
    // Each case runs through expectRulesGive with Calc1 on page 1.
    for (const auto& c : cases) {
        expectRulesGive(Calc1, 1, c.input, c.expected, c.name);
    }
}

// The deeds' signature blocks (193) and acknowledged signers (194): each
// signer's capacity under his or her own name.
TEST(DeedSignatures, EverySignerSignsInHisOrHerCapacity)
{
    // These are the pieces of the expected blocks: a signing rule with a line break, the capacity
    // lines after an individual's name marker, and the By/Its lines that a company signs with, 29
    // and 28 underscores long.
    const QString line = kLine + s("\\line ");
    const QString executor = s("\\line Executor of the Estate of /*19/, Deceased");
    const QString executrix = s("\\line Executrix of the Estate of /*19/, Deceased");
    const QString byAndIts = s("\\line\\line By: ") + QString(29, QLatin1Char('_')) + s("\\line Its: ") +
                             QString(28, QLatin1Char('_'));
    // page chooses the calc, Calc0 for page 0 and Calc1 otherwise; block is the expected answer
    // 193 and acknowledged the expected answer 194.
    const struct
    {
        const char* name;
        int page;
        Answers input;
        QString block;
        QString acknowledged;
    } cases[] = {
        {"one executrix", 0, {{70, "Mary Smith"}, {71, "F"}}, line + s("/*45/") + executrix, s("/*54/")},
        {"an executor and an executrix",
         0,
         {{70, "John Smith"}, {71, "M"}, {73, "Ann Lee"}, {74, "F"}},
         line + s("/*45/") + executor + s("\\par ") + line + s("/*47/") + executrix,
         s("/*54/")},
        {"executors of rows 1 and 5",
         0,
         {{70, "John Smith"}, {71, "M"}, {82, "Fifth Heir"}, {83, "M"}},
         line + s("/*45/") + executor + s("\\par ") + line + s("/*180/") + executor,
         s("/*54/")},
        {"a trust company",
         0,
         {{70, "Ohio Trust Co."}, {71, ""}},
         s("/*45/,") + executor + byAndIts,
         QString(20, QLatin1Char('_')) + s(", ") + QString(20, QLatin1Char('_')) +
             s(" of Ohio Trust Co., a ") + QString(12, QLatin1Char('_')) +
             s(" corporation, on behalf of the corporation")},
        {"one fiduciary in the typed capacity",
         1,
         {{70, "Mary Jones"}, {71, "F"}, {3, "Administratrix"}},
         line + s("/*22/\\line /*3/ of /*8/"),
         s("/*44/")},
        {"three co-trustees, each a Co-Trustee",
         1,
         {{70, "Ann Able"},
          {71, "F"},
          {73, "Bob Baker"},
          {74, "M"},
          {76, "Cy Cole"},
          {77, "M"},
          {47, "Co-Trustee"}},
         line + s("/*22/\\line /*47/ of /*8/\\par ") + line + s("/*24/\\line /*47/ of /*8/\\par ") + line +
             s("/*26/\\line /*47/ of /*8/"),
         s("/*44/")},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.input);
        runTwice(c.page == 0 ? Calc0 : Calc1, store, c.page, c.name);
        EXPECT_EQ(store.text(c.page, 193), c.block) << c.name;
        EXPECT_EQ(store.text(c.page, 194), c.acknowledged) << c.name;
    }
}

// Defaults0 and then Defaults1 run on the same store after the listed globals are set. The county
// lands in several answers, and in capitals in 52 on page 0 and 29 on page 1. Answer 33, typed
// before the run, keeps its text.
TEST(DeedDefaults, FillTheListedAnswersFromTheGlobalDefaults)
{
    GlobalDefaults globals;
    const struct
    {
        GlobalDefault which;
        const char* value;
    } values[] = {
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
        {GlobalDefault::State, "Ohio"},
        {GlobalDefault::Month, "December"},
        {GlobalDefault::Year, "2026"},
        {GlobalDefault::Notary, "Nora Public"},
    };
    for (const auto& v : values)
        globals.setValue(v.which, s(v.value));

    TAnswer store;
    store.setText(0, 33, s("Delaware"));
    Defaults0(store, globals);
    expectAnswers(store,
                  0,
                  {{2, "Franklin"},
                   {4, "Franklin"},
                   {10, "December"},
                   {11, "2026"},
                   {31, "City"},
                   {32, "Columbus"},
                   {33, "Delaware"},
                   {42, "December"},
                   {43, "2026"},
                   {52, "FRANKLIN"},
                   {61, "December"},
                   {62, "2026"},
                   {63, "Nora Public"},
                   {64, "Alice Attorney"},
                   {65, "Suite 200"},
                   {66, "1 Main St"},
                   {67, "Columbus, Ohio 43215"},
                   {46, "614-555-0100"},
                   {191, "alice@example.com"},
                   {192, "0012345"}},
                  "page 0");

    Defaults1(store, globals);
    expectAnswers(store,
                  1,
                  {{9, "Franklin"},
                   {10, "City"},
                   {11, "Columbus"},
                   {19, "December"},
                   {20, "2026"},
                   {29, "FRANKLIN"},
                   {35, "December"},
                   {36, "2026"},
                   {37, "Nora Public"},
                   {38, "Alice Attorney"},
                   {39, "Suite 200"},
                   {40, "1 Main St"},
                   {41, "Columbus, Ohio 43215"},
                   {43, "614-555-0100"},
                   {191, "alice@example.com"},
                   {192, "0012345"}},
                  "page 1");
}
