// The survivorship, transfer-on-death and trust-transfer affidavits: who
// swears and signs, the lists of beneficiaries and transferees, and the
// wording that agrees with them.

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

// The answers whose variables a signature block with capacities prints, in
// the order it prints them.
std::vector<int> signersIn(const QString& block, int first, int last)
{
    std::vector<std::pair<qsizetype, int>> found;
    for (int answer = first; answer <= last; ++answer) {
        const qsizetype at = block.indexOf(QStringLiteral("/*%1/").arg(answer));
        if (at >= 0)
            found.push_back({at, answer});
    }
    std::sort(found.begin(), found.end());
    std::vector<int> answers;
    for (const auto& [at, answer] : found)
        answers.push_back(answer);
    return answers;
}

// Thirty-three underscores: the signature line that the expected names-only blocks put between one
// name and the next.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// Survivors take rows of three answers from 70: names at 70, 73 and 76, marks at 71, 74 and 77.
// Answer 27 counts every named survivor, while 44, 42 and 2 count only those marked to swear. So
// in the third case, one sworn survivor of two gives "The Affiant" together with "are".
TEST(SurvivorshipAffidavit, TheMarkedSurvivorsSwearWhereverTheyStandInTheList)
{
    const struct
    {
        const char* name;
        // The survivor rows typed into page 17 before the calculation runs.
        Answers survivors;
        Answers expected;
        std::vector<int> signers;
    } cases[] = {
        {"three survivors, the first two swear",
         {{70, "Mary Hale"}, {71, "A"}, {73, "John Hale"}, {74, "A"}, {76, "Ann Hale"}},
         {{44, "The Affiants"},
          {42, "depose and say"},
          {2, "Mary Hale and John Hale"},
          {50, "MARY HALE"},
          {51, "JOHN HALE"},
          {52, ""},
          {27, "are"},
          {28, "owners"},
          {29, "request"},
          {43, "survivors"}},
         {50, 51}},
        {"the mark written as a lower-case a",
         {{70, "Mary Hale"}, {71, "a"}},
         {{44, "The Affiant"}, {42, "deposes and says"}, {2, "Mary Hale"}, {50, "MARY HALE"}, {27, "is"}},
         {50}},
        {"two survivors, only the second swears",
         {{70, "Mary Hale"}, {73, "John Hale"}, {74, "A"}},
         {{44, "The Affiant"},
          {42, "deposes and says"},
          {2, "John Hale"},
          {50, ""},
          {51, "JOHN HALE"},
          {27, "are"},
          {43, "survivors"}},
         {51}},
        {"three affiants",
         {{70, "A One"}, {71, "A"}, {73, "B Two"}, {74, "A"}, {76, "C Three"}, {77, "A"}},
         {{2, "A One, B Two and C Three"}},
         {50, 51, 52}},
        {"a survivor marked with anything but A does not swear",
         {{70, "Mary Hale"}, {71, "X"}, {73, "John Hale"}, {74, "A"}},
         {{44, "The Affiant"}, {2, "John Hale"}, {50, ""}},
         {51}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 17, c.survivors);
        runTwice(Calc17, store, 17, c.name);
        expectAnswers(store, 17, c.expected, c.name);
        // Answer 193 is the signature block with capacities. It refers to the capitalised signer
        // variables rather than holding the names themselves.
        const QString block = store.text(17, 193);
        EXPECT_EQ(signersIn(block, 50, 59), c.signers) << c.name;
        // One "Survivor and Affiant" capacity is printed per signer, so a survivor who does not
        // swear adds nothing to the block.
        EXPECT_EQ(block.count(QStringLiteral("Survivor and Affiant")), qsizetype(c.signers.size())) << c.name;
    }
}

TEST(SurvivorshipAffidavit, NamesOnlySignatureBlockHoldsTheAffiantsAlone)
{
    // Ann Hale in the first row carries no mark, so only the second and third rows reach the
    // block.
    TAnswer store;
    fill(store, 17, {{70, "Ann Hale"}, {73, "Mary Hale"}, {74, "A"}, {76, "John Hale"}, {77, "A"}});
    Calc17(store);
    // The names-only block (answer 199) prints the first name bare. Before each later name it puts
    // a paragraph break, a tabbed signature line and a tab, with nothing leading or trailing.
    EXPECT_EQ(store.text(17, 199), s("MARY HALE\\par\\par\\tab ") + kLine + s("\\par\\tab JOHN HALE"));
}

TEST(SurvivorshipAffidavit, CopiesAndCapitals)
{
    TAnswer store;
    fill(store,
         17,
         {{1, "Cuyahoga"},
          {3, "Mary Hale and John Hale"},
          {4, "3/14/2025"},
          {8, "Lake"},
          {10, "Geauga"},
          {30, "Surviving Spouse"},
          {31, "Tomás Hale"},
          {32, "Gerald O'Donnell"},
          {33, "Cuyahoga"},
          {37, "Ingrid Sørensen"}});
    runTwice(Calc17, store, 17, "copies");
    // Answers 3, 4 and 8 are copied into 26, 23 and 10, and the copy replaces the "Geauga" typed
    // into 10. Answers 1, 30 to 33 and 37 come back in capitals, accented letters included.
    // Answers 2 and 193 stay empty because no survivor is named.
    expectAnswers(store,
                  17,
                  {{1, "CUYAHOGA"},
                   {26, "Mary Hale and John Hale"},
                   {23, "3/14/2025"},
                   {10, "Lake"},
                   {30, "SURVIVING SPOUSE"},
                   {31, "TOMÁS HALE"},
                   {32, "GERALD O'DONNELL"},
                   {33, "CUYAHOGA"},
                   {37, "INGRID SØRENSEN"},
                   {2, ""},
                   {193, ""}},
                  "copies");
}

// Owner rows start at 70, with the gender mark after each name. One owner with a blank mark is
// worded as a company ("it", "its"). A lower-case "f" counts as a woman. Two owners switch every
// word to the plural, including the affiant nouns in 4, 14, 16, 22, 40 and 42.
TEST(TransferOnDeathDesignation, WordsTheOwnersByNumberAndGender)
{
    const struct
    {
        const char* name;
        Answers owners;
        Answers expected;
    } cases[] = {
        {"one owner of blank gender",
         {{70, "Hale Holdings LLC"}},
         {{19, "it"}, {23, "its"}, {41, "I"}, {4, "Affiant is"}, {3, "deposes and says"}, {42, "AFFIANT"}}},
        {"one woman",
         {{70, "Mary Hale"}, {71, "f"}},
         {{19, "her"}, {23, "her"}, {41, "I"}, {17, "designates"}, {7, "owner"}}},
        {"two owners",
         {{70, "Mary Hale"}, {71, "F"}, {73, "John Hale"}, {74, "M"}},
         {{19, "them"},
          {23, "their"},
          {41, "we"},
          {4, "Affiants are"},
          {14, "Affiants"},
          {16, "Affiants"},
          {22, "Affiants"},
          {40, "Affiants"},
          {17, "designate"},
          {42, "AFFIANTS"}}},
    };
    for (const auto& c : cases) {
        expectRulesGive(Calc18, 18, c.owners, c.expected, c.name);
    }
}

// An owner with no gender mark signs as a company. Its variable is followed by a comma and the
// "Owner and Affiant" capacity, and then a "By: " line for an officer.
TEST(TransferOnDeathDesignation, CompanyOwnerSignsThroughAnOfficer)
{
    TAnswer store;
    fill(store, 18, {{70, "Hale Holdings LLC"}});
    Calc18(store);
    const QString block = store.text(18, 193);
    EXPECT_TRUE(block.startsWith(QStringLiteral("/*200/,\\line Owner and Affiant"))) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("By: "))) << block.toStdString();
}

// A spouse named in answer 55 swears, signs and appears in the names-only block after every owner.
TEST(TransferOnDeathDesignation, TheSpouseSignsAfterTheOwners)
{
    const struct
    {
        const char* name;
        Answers answers;
        Answers expected;
        // Signer variables start at 200, one per owner row by its position; the spouse takes the
        // slot after the last owner row. In the third case, 201 goes unused because the second
        // owner row is empty, so the spouse lands in 203.
        std::vector<int> signers;
        // The swearing list expected in answer 194, with the spouse last.
        const char* swearing;
    } cases[] = {
        {"two owners and a spouse",
         {{70, "Mary Hale"}, {71, "F"}, {73, "John Hale"}, {74, "M"}, {55, "Élodie Hale"}},
         {{200, "MARY HALE"},
          {201, "JOHN HALE"},
          {202, "ÉLODIE HALE"},
          {199,
           "MARY HALE\\par\\par\\tab _________________________________\\par\\tab JOHN HALE"
           "\\par\\par\\tab _________________________________\\par\\tab ÉLODIE HALE"}},
         {200, 201, 202},
         "Mary Hale, John Hale and Élodie Hale"},
        {"no spouse",
         {{70, "Mary Hale"}, {71, "F"}},
         {{200, "MARY HALE"}, {201, ""}, {199, "MARY HALE"}},
         {200},
         "Mary Hale"},
        {"an empty row between the owners: the spouse never takes an owner's place",
         {{70, "Mary Hale"}, {71, "F"}, {76, "John Hale"}, {77, "M"}, {55, "Élodie Hale"}},
         {{200, "MARY HALE"}, {202, "JOHN HALE"}, {203, "ÉLODIE HALE"}},
         {200, 202, 203},
         "Mary Hale, John Hale and Élodie Hale"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 18, c.answers);
        runTwice(Calc18, store, 18, c.name);
        expectAnswers(store, 18, c.expected, c.name);
        const QString block = store.text(18, 193);
        EXPECT_EQ(signersIn(block, 200, 210), c.signers) << c.name;
        // The block ends with the spouse's capacity exactly when answer 55 holds a name, and with
        // an owner's capacity otherwise.
        EXPECT_EQ(block.endsWith(QStringLiteral("Spouse of the Affiant")), !store.text(18, 55).isEmpty())
            << c.name;
        EXPECT_EQ(store.text(18, 194), s(c.swearing)) << c.name;
    }
}

// Answer 69 ticks the dower paragraph, and only an upper-case "X" counts, unlike the survivorship
// mark, which accepts "a". When the dower clause prints as paragraph "4.", the number for the
// following paragraph (answer 54) becomes "5."; otherwise it stays "4.".
TEST(TransferOnDeathDesignation, DowerParagraphNumbersThoseAfterIt)
{
    const struct
    {
        const char* check;
        const char* number;
        bool paragraph;
    } cases[] = {{"X", "5.", true}, {"", "4.", false}, {"x", "4.", false}};
    for (const auto& c : cases) {
        TAnswer store;
        // The spouse is named in every case, so the paragraph turns on the tick alone.
        fill(store, 18, {{69, c.check}, {55, "Élodie Hale"}});
        Calc18(store);
        EXPECT_EQ(store.text(18, 54), s(c.number)) << c.check;
        const QString& clause = store.text(18, 39);
        EXPECT_EQ(clause.isEmpty(), !c.paragraph) << c.check;
        if (c.paragraph) {
            EXPECT_TRUE(clause.startsWith(
                QStringLiteral("4.\\tab /*55/, spouse of the affiant named above, states")));
            EXPECT_TRUE(clause.contains(QStringLiteral("transfer on death /*58/ named herein.")));
        }
    }
}

// Beneficiaries take rows of three answers from 130: name, share and tenancy. Six rows are filled
// here, with rows three to five holding names only.
TEST(TransferOnDeathDesignation, ListsEveryBeneficiaryWithShareAndTenancy)
{
    TAnswer store;
    fill(store,
         18,
         {{130, "Ann"},
          {131, "one-half"},
          {132, "fee simple"},
          {133, "Ben"},
          {134, "one-quarter"},
          {135, "life estate"},
          {136, "C"},
          {139, "D"},
          {142, "E"},
          {145, "Sixth Heir"},
          {146, "one-tenth"},
          {147, "fee simple"},
          {12, "Instrument No. 5"}});
    runTwice(Calc18, store, 18, "beneficiaries");
    // The first five names are copied three answers apart from 24 (Ann at 24, E at 36). The sixth
    // name goes to 213, and its tenancy to 215. Answer 12 gains a closing period.
    expectAnswers(store,
                  18,
                  {{20, "beneficiaries"},
                   {56, "designations"},
                   {58, "beneficiaries"},
                   {24, "Ann"},
                   {36, "E"},
                   {213, "Sixth Heir"},
                   {215, "fee simple"},
                   {12, "Instrument No. 5."}},
                  "beneficiaries");
    // The list joins rows with "\par \tab" and fields with "\tab". A row holding only a name still
    // carries both tabs, as in "C\tab \tab ".
    EXPECT_EQ(store.text(18, 198),
              s("Ann\\tab one-half\\tab fee simple\\par \\tab Ben\\tab one-quarter\\tab life estate"
                "\\par \\tab C\\tab \\tab \\par \\tab D\\tab \\tab \\par \\tab E\\tab \\tab "
                "\\par \\tab Sixth Heir\\tab one-tenth\\tab fee simple"));

    // A single beneficiary gives singular words and a list with no paragraph break.
    TAnswer one;
    fill(one, 18, {{130, "Ann"}, {131, "all"}, {132, "fee simple"}});
    Calc18(one);
    expectAnswers(
        one, 18, {{20, "beneficiary"}, {56, "designation"}, {198, "Ann\\tab all\\tab fee simple"}}, "one");
}

// Page 19 keeps two-column rows (name, address) three answers apart in three lists: one from 70,
// one from 130 and the designated list from 240.
TEST(TransferOnDeathConfirmation, EachListTakesItsOwnRows)
{
    TAnswer store;
    fill(store,
         19,
         {{70, "Ann"},
          {71, "1 Elm St"},
          {73, "Ben"},
          {74, "2 Oak St"},
          {130, "Carl"},
          {131, "3 Ash St"},
          {133, "Dora"},
          {134, "4 Fir St"},
          {136, "Emil"},
          {137, "5 Yew St"},
          {139, "Fay"},
          {140, "6 Elm St"}});
    runTwice(Calc19, store, 19, "two and four");
    // The list from 70 is joined into 197 and the list from 130 into 198. Answer 199, built from
    // the rows at 240, stays empty.
    EXPECT_EQ(store.text(19, 197), s("Ann\\tab 1 Elm St\\par \\tab Ben\\tab 2 Oak St"));
    EXPECT_EQ(store.text(19, 198),
              s("Carl\\tab 3 Ash St\\par \\tab Dora\\tab 4 Fir St\\par \\tab Emil\\tab 5 Yew St\\par \\tab "
                "Fay\\tab "
                "6 Elm St"));
    EXPECT_EQ(store.text(19, 199), s(""));
    // Names and addresses are copied in pairs. The first list goes from 200 (Ann 200, her address
    // 201, Ben 202). The second goes from 220, so Fay, its fourth row, lands at 226 with her
    // address at 227.
    expectAnswers(store,
                  19,
                  {{7, "persons"},
                   {8, "Beneficiaries"},
                   {10, "are"},
                   {60, "BENEFICIARIES"},
                   {17, "persons"},
                   {26, "certified copies"},
                   {28, "certificates"},
                   {30, "parties"},
                   {200, "Ann"},
                   {201, "1 Elm St"},
                   {202, "Ben"},
                   {220, "Carl"},
                   {227, "6 Elm St"}},
                  "two and four");
    // The beneficiaries who died first are listed in a paragraph of their own.
    EXPECT_TRUE(store.text(19, 196).contains(QStringLiteral("/*198/")));
}

// Six rows of the list at 70 and eight of the designated list are filled. The calculation must
// leave every row at 70 exactly as typed.
TEST(TransferOnDeathConfirmation, DesignatedBeneficiariesNeverOverwriteTheSurvivingOnes)
{
    TAnswer store;
    Answers answers;
    static const char* const names[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    static const char* const designated[] = {"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8"};
    // Row n of the first list is a name at 70+3n and an address at 71+3n, so the six rows cover 70
    // to 86.
    for (int row = 0; row < 6; ++row) {
        answers[70 + 3 * row] = names[row];
        answers[71 + 3 * row] = "surviving address";
    }
    // Designated rows run from 240, so the eighth row sits at 261 and 262.
    for (int row = 0; row < 8; ++row) {
        answers[240 + 3 * row] = designated[row];
        answers[241 + 3 * row] = "designated address";
    }
    fill(store, 19, answers);
    runTwice(Calc19, store, 19, "six and eight");
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(store.text(19, 70 + 3 * row), s(names[row])) << row;
        EXPECT_EQ(store.text(19, 71 + 3 * row), s("surviving address")) << row;
    }
    // The designated names are copied from 13 onward, and the seventh and eighth into 160 and 162.
    // Nothing reaches 164 because there is no ninth row.
    expectAnswers(store,
                  19,
                  {{13, "D1"},
                   {14, "designated address"},
                   {15, "D2"},
                   {38, "designated address"},
                   {160, "D7"},
                   {162, "D8"},
                   {164, ""},
                   {31, "persons"},
                   {32, "are"},
                   {40, "Beneficiaries"},
                   {58, "BENEFICIARIES"},
                   {59, "Beneficiaries"}},
                  "six and eight");
    // Eight designated rows give seven breaks in 199, and six surviving rows give five in 197.
    // Each of the six surviving beneficiaries signs with the transfer-on-death capacity.
    EXPECT_EQ(store.text(19, 199).count(QStringLiteral("\\par ")), 7);
    EXPECT_EQ(store.text(19, 197).count(QStringLiteral("\\par ")), 5);
    EXPECT_EQ(store.text(19, 193).count(QStringLiteral("Transfer on Death Beneficiary and Affiant")), 6);
}

// With one row in each list, every count word is singular. Answers 1 and 41 come back in capitals,
// 42 holds the county in capitals, 43 keeps the name in 41 as typed, and 196 stays empty because
// the list at 130 has no rows.
TEST(TransferOnDeathConfirmation, OneOfEachAndTheOwner)
{
    TAnswer store;
    fill(store,
         19,
         {{1, "Cuyahoga"},
          {41, "Wilhelmina Schäfer"},
          {50, "Ingrid Sørensen"},
          {70, "Ann"},
          {71, "1 Elm St"},
          {240, "Ann"},
          {241, "1 Elm St"}});
    Calc19(store);
    expectAnswers(store,
                  19,
                  {{1, "CUYAHOGA"},
                   {42, "CUYAHOGA"},
                   {41, "WILHELMINA SCHÄFER"},
                   {43, "Wilhelmina Schäfer"},
                   {50, "INGRID SØRENSEN"},
                   {7, "person"},
                   {8, "Beneficiary"},
                   {10, "is"},
                   {39, "Beneficiary"},
                   {60, "BENEFICIARY"},
                   {26, "a certified copy"},
                   {29, "is"},
                   {31, "person"},
                   {32, "is"},
                   {40, "Beneficiary"},
                   {58, "BENEFICIARY"},
                   {59, "Beneficiary"},
                   {196, ""},
                   {197, "Ann\\tab 1 Elm St"},
                   {199, "Ann\\tab 1 Elm St"}},
                  "one of each");
}

// Each run drops at most one trailing period from answer 7, so Calc20 is called directly and
// checked after each run. "12 Oak St.." loses one period per run, and an empty or period-free
// address is left alone.
TEST(TrustTransferAffidavit, TrusteeAddressLosesOneTypedPeriodARun)
{
    const struct
    {
        const char* typed;
        const char* afterOne;
        const char* afterTwo;
    } cases[] = {
        {"12 Oak St.", "12 Oak St", "12 Oak St"},
        {"12 Oak St..", "12 Oak St.", "12 Oak St"},
        {"", "", ""},
        {"12 Oak St", "12 Oak St", "12 Oak St"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 20, {{7, c.typed}});
        Calc20(store);
        EXPECT_EQ(store.text(20, 7), s(c.afterOne)) << c.typed;
        Calc20(store);
        EXPECT_EQ(store.text(20, 7), s(c.afterTwo)) << c.typed;
    }
}

// Grantors in rows from 70 give the plural words. Transferees from 130 are name and address pairs
// copied into 19 onward (Erik 19, his address 20, Kari 21), and 24 stays empty without a third
// row. Answer 17 gains a period, 3 is copied to 15, and 2 and 30 come back in capitals.
TEST(TrustTransferAffidavit, ListsTheTransfereesAndWordsTheGrantors)
{
    TAnswer store;
    fill(store,
         20,
         {{1, "Lake"},
          {2, "Solveig Price"},
          {3, "the Price Trust dated June 2, 2011"},
          {17, "Instrument No. 7"},
          {30, "Ingrid Sørensen"},
          {70, "Lennart Price"},
          {73, "Brita Price"},
          {130, "Erik"},
          {131, "1 Elm St"},
          {133, "Kari"},
          {134, "2 Oak St"}});
    runTwice(Calc20, store, 20, "trust");
    expectAnswers(store,
                  20,
                  {{1, "LAKE"},
                   {8, "names"},
                   {9, "grantors"},
                   {10, "are"},
                   {15, "the Price Trust dated June 2, 2011"},
                   {17, "Instrument No. 7."},
                   {19, "Erik"},
                   {20, "1 Elm St"},
                   {21, "Kari"},
                   {24, ""},
                   {40, ""},
                   {26, "SOLVEIG PRICE"},
                   {30, "INGRID SØRENSEN"}},
                  "trust");
    // Further rows open without a tab of their own.
    EXPECT_EQ(store.text(20, 199), s("Erik\\tab 1 Elm St\\par Kari\\tab 2 Oak St"));
    // The capacities block prints the variables, not the text: the name in 26, then 5 "of" the
    // trust in 15.
    EXPECT_TRUE(store.text(20, 193).contains(QStringLiteral("/*26/\\line /*5/ of /*15/")));

    // A single grantor gives the singular words, and a single transferee gives a list with no
    // break.
    TAnswer one;
    fill(one, 20, {{70, "Lennart Price"}, {130, "Erik"}, {131, "1 Elm St"}});
    Calc20(one);
    expectAnswers(one, 20, {{8, "name"}, {9, "grantor"}, {10, "is"}, {199, "Erik\\tab 1 Elm St"}}, "one");
}

// Each Defaults function writes the global values into its page's empty answers only, so the
// county typed into 8 on page 17, 6 on page 19 and 1 on page 20 stays. Page 18 stores the county
// in capitals in answer 1 and as given in 11.
TEST(TransferAffidavitDefaults, FillOnlyTheEmptyAnswers)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, s("Cuyahoga"));
    globals.setValue(GlobalDefault::Month, s("April"));
    globals.setValue(GlobalDefault::Notary, s("Ingrid Sørensen"));
    globals.setValue(GlobalDefault::AttorneyName, s("Beatriz Alcántara"));
    globals.setValue(GlobalDefault::PoliticalSubdivision, s("City"));

    const struct
    {
        int page;
        // The page's defaults function, held as a pointer so one loop can check all four pages.
        void (*defaults)(TAnswer&, const GlobalDefaults&);
        Answers typed;
        Answers expected;
    } cases[] = {
        {17,
         Defaults17,
         {{8, "Lake"}},
         {{1, "Cuyahoga"},
          {6, "City"},
          {8, "Lake"},
          {10, "Cuyahoga"},
          {35, "April"},
          {37, "Ingrid Sørensen"},
          {38, "Beatriz Alcántara"}}},
        {18,
         Defaults18,
         {},
         {{1, "CUYAHOGA"},
          {11, "Cuyahoga"},
          {46, "April"},
          {48, "Ingrid Sørensen"},
          {49, "Beatriz Alcántara"}}},
        {19,
         Defaults19,
         {{6, "Lake"}},
         {{1, "Cuyahoga"},
          {6, "Lake"},
          {42, "Cuyahoga"},
          {48, "April"},
          {50, "Ingrid Sørensen"},
          {52, "Beatriz Alcántara"}}},
        {20,
         Defaults20,
         {{1, "Geauga"}},
         {{1, "Geauga"},
          {14, "Cuyahoga"},
          {28, "April"},
          {30, "Ingrid Sørensen"},
          {31, "Beatriz Alcántara"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.typed);
        c.defaults(store, globals);
        expectAnswers(store, c.page, c.expected, "defaults");
    }
}
