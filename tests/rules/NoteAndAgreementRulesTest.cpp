/*
 * Tests the rule sets for the promissory note on page 14 and the purchase agreement on page 15.
 * Most tests fill a fresh TAnswer store, run Calc14 or Calc15 (or Defaults14 and Defaults15 with a
 * GlobalDefaults) and compare answers through the ruletests helpers. A local runTwice runs a rule
 * set a second time over its own output and requires every answer on the page to come out
 * unchanged. Other tests read the note's screen file to check the principal field's edit format,
 * and call namesAnOrganisation directly on sample names.
 */
#include "QtPrinters.h"
#include "check/ScreenFile.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"
#include "rules/SignersByName.h"
#include "text/EditFormats.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace scrivix;

namespace {

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::fill;
using ruletests::s;

// Page numbers of the note and the agreement, used as the page index into every TAnswer.
constexpr int kNote = 14;
constexpr int kAgreement = 15;

// Runs a rule set twice: the second run must change nothing.
void runTwice(void (*rules)(TAnswer&), TAnswer& store, int pageNo)
{
    // The first run turns the typed answers into printed ones.
    rules(store);
    // Snapshot of every answer on the page after the first run, indexed from 0 to AnswersPerPage −
    // 1.
    QStringList first;
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        first.append(store.text(pageNo, n));
    // The second run reads the first run's output as its input, so a rule that added a period on
    // every run would fail here.
    rules(store);
    // ASSERT stops at the first changed answer and names it; later differences go unreported.
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        ASSERT_EQ(store.text(pageNo, n), first.at(n)) << "answer " << n << " changed on a second run";
}

// The 33-underscore rule that signature blocks begin with.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// Makers sit in rows from answer 70 and payees from 130, three answers a row. Each side's number
// is set only by its own row 2 (73 or 133), so one maker with two payees words the maker singular
// and the payees plural, and a payee in row 2 alone still makes them plural.
TEST(PromissoryNote, WordsMakersAndPayeesByTheirOwnNumberOnly)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one maker, one payee",
         {{70, "Ann Roe"}, {130, "Carl Poe"}},
         {{4, "agrees"}, {22, "maker does"}, {24, "maker"}, {11, "holder"}, {23, "payee"}}},
        {"two makers, one payee",
         {{70, "Ann Roe"}, {73, "Ben Roe"}, {130, "Carl Poe"}},
         {{4, "agree"}, {22, "makers do"}, {24, "makers"}, {11, "holder"}, {23, "payee"}}},
        {"one maker, a second payee",
         {{70, "Ann Roe"}, {130, "Carl Poe"}, {133, "Dora Poe"}},
         {{4, "agrees"}, {22, "maker does"}, {24, "maker"}, {11, "holders"}, {23, "payees"}}},
        // Genders play no part, even when a stored file holds some.
        {"a woman maker of a stored file",
         {{70, "Ann Roe"}, {71, "F"}, {130, "Carl Poe"}, {131, "M"}},
         {{4, "agrees"}, {22, "maker does"}, {24, "maker"}, {11, "holder"}, {23, "payee"}}},
        // Only the second row decides the number.
        {"makers in rows 1 and 3",
         {{70, "Ann Roe"}, {76, "Ben Roe"}, {130, "Carl Poe"}},
         {{4, "agrees"}, {22, "maker does"}, {24, "maker"}}},
        {"a payee in row 2 alone", {{70, "Ann Roe"}, {133, "Dora Poe"}}, {{11, "holders"}, {23, "payees"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kNote, c.input);
        Calc14(store);
        expectAnswers(store, kNote, c.expected, c.name);
    }
}

// The typed principal in answer 1 is rewritten with a thousands comma and two decimals and copied
// into 25, with words in 6. A typed comma is read through, so 40,000 gives 40,000.00, and an empty
// principal gives 0.00 and "No and 00/100".
TEST(PromissoryNote, PrincipalInFiguresWordsAndHeading)
{
    const struct
    {
        const char* typed;
        const char* figure;
        const char* words;
    } cases[] = {
        {"18437.62", "18,437.62", "Eighteen Thousand Four Hundred Thirty Seven and 62/100"},
        {"40,000", "40,000.00", "Forty Thousand and 00/100"},
        {"", "0.00", "No and 00/100"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kNote, {{1, c.typed}});
        runTwice(Calc14, store, kNote);
        // The typed text labels each case, empty for the last.
        expectAnswers(store, kNote, {{1, c.figure}, {6, c.words}, {25, c.figure}}, c.typed);
    }
}

// A clause in 8 gains a closing period only when it lacks one, so 9, which already ends in a
// period, stays as typed. The four lines in 18 to 21 go to capitals.
TEST(PromissoryNote, ClausesCloseWithAPeriodAndAddressesPrintInCapitals)
{
    TAnswer store;
    fill(store,
         kNote,
         {{8, "in 60 monthly installments of $500.00 each"},
          {9, "This note is secured by a mortgage."},
          {18, "Columbus, Ohio"},
          {19, "88 Chittenden Avenue, Apt. 4"},
          {20, "Columbus, Ohio 43201"},
          {21, "14 Galway Court, Dublin, Ohio 43017"}});
    runTwice(Calc14, store, kNote);
    expectAnswers(store,
                  kNote,
                  {{8, "in 60 monthly installments of $500.00 each."},
                   {9, "This note is secured by a mortgage."},
                   {18, "COLUMBUS, OHIO"},
                   {19, "88 CHITTENDEN AVENUE, APT. 4"},
                   {20, "COLUMBUS, OHIO 43201"},
                   {21, "14 GALWAY COURT, DUBLIN, OHIO 43017"}},
                  "note");

    // With nothing typed, the clauses gain no lone period and both signature blocks stay empty.
    TAnswer empty;
    Calc14(empty);
    expectAnswers(empty, kNote, {{8, ""}, {9, ""}, {193, ""}, {199, ""}}, "empty note");
}

// Only rows 1 and 3 are filled, so two names are counted and the names-only block in 199 takes
// rows 1 and 2: Aoife's name, then an empty line for row 2, leaving the company in row 3 out.
TEST(PromissoryNote, EveryMakerSignsWithMakerUnderTheNameACompanyThroughItsOfficer)
{
    TAnswer store;
    fill(store, kNote, {{70, "Aoife Ní Bhriain"}, {76, "Volkov Design, L.L.C."}, {130, "Carl Poe"}});
    Calc14(store);

    // Rows 1 and 3 sign, each through its copy in capitals.
    expectAnswers(
        store, kNote, {{50, "AOIFE NÍ BHRIAIN"}, {51, ""}, {52, "VOLKOV DESIGN, L.L.C."}}, "capitals");
    EXPECT_EQ(store.text(kNote, 193),
              kLine + QStringLiteral("\\line /*50/\\line Maker\\par /*52/,\\line Maker\\line\\line By: ") +
                  QString(29, QLatin1Char('_')) + QStringLiteral("\\line Its: ") +
                  QString(28, QLatin1Char('_')));
    // The names-only block of stored files takes rows 1 to the count by position.
    EXPECT_EQ(store.text(kNote, 199),
              QStringLiteral("AOIFE NÍ BHRIAIN\\par\\par\\tab ") + kLine + QStringLiteral("\\par\\tab "));
}

// Tag 4001 would make the principal a whole-number field, which shows
// 18,437.62 as 18,438 and stores what it shows.
TEST(PromissoryNote, ThePrincipalFieldKeepsItsCents)
{
    // The screen file is read from the data directory; the loop keeps the last control whose input
    // answer is 1.
    const ScreenFile screen = ScreenFile::read(QStringLiteral(SCRIVIX_DATA_DIR "/PSF/page14.psf"));
    const ScreenFile::Control* principal = nullptr;
    for (const ScreenFile::Control& control : screen.controls()) {
        if (ScreenFile::inputAnswer(control) == 1)
            principal = &control;
    }
    // With no control for answer 1, principal stays null, and ASSERT stops the test before it is
    // dereferenced.
    ASSERT_NE(principal, nullptr);
    // The edit kind is the thousands part of the control's tag, so tag 4001 gives kind 4.
    const int kind = principal->tag / 1000;
    const QString stored = QStringLiteral("18,437.62");
    // Displaying the stored 18,437.62 and storing what is shown must give back 18,437.62, cents
    // kept.
    EXPECT_EQ(EditFormats::store(kind, EditFormats::display(kind, stored)), stored);
    // Leaving the field after typing 18437.62 must store 18,437.62 in the same form.
    EXPECT_EQ(EditFormats::store(kind, EditFormats::onExit(kind, QStringLiteral("18437.62"))), stored);
}

// Answer 11 is 9 less 10 less 43, each read through commas and taken as zero when empty. So 150000
// − 5000 − 120000 gives 25,000.00, no loan gives 145,000.00, and 100000.10 − 0.05 − 0.05 gives
// exactly 100,000.00.
TEST(PurchaseAgreement, BalanceDueIsThePriceLessEarnestMoneyAndLoan)
{
    const struct
    {
        const char* price;
        const char* earnest;
        const char* loan;
        const char* balance;
    } cases[] = {
        {"150000", "5000", "120000", "25,000.00"},
        {"150000", "5000", "", "145,000.00"},
        {"389,900.00", "10,000.00", "311,920.00", "67,980.00"},
        {"100000.10", "0.05", "0.05", "100,000.00"},
        {"", "", "", "0.00"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kAgreement, {{9, c.price}, {10, c.earnest}, {43, c.loan}});
        // The second run reads the typed figures again and must give the same balance.
        runTwice(Calc15, store, kAgreement);
        // The figures themselves stay as typed.
        expectAnswers(
            store, kAgreement, {{11, c.balance}, {9, c.price}, {10, c.earnest}, {43, c.loan}}, c.price);
    }
}

// The same six term answers get the same text in each case; a period is added only where the text
// lacks one, and empty terms stay empty.
TEST(PurchaseAgreement, TermsCloseWithAPeriodOnce)
{
    const int terms[] = {8, 16, 19, 22, 38, 42};
    const struct
    {
        const char* typed;
        const char* printed;
    } cases[] = {
        {"at closing", "at closing."},
        {"at closing.", "at closing."},
        {"", ""},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // The text goes straight into each term with setText.
        for (const int term : terms)
            store.setText(kAgreement, term, s(c.typed));
        runTwice(Calc15, store, kAgreement);
        for (const int term : terms)
            EXPECT_EQ(store.text(kAgreement, term), s(c.printed)) << c.typed << ": answer " << term;
    }
}

// Buyers fill rows from answer 70 and sellers from 130, three a row. A second row on either side
// turns that side's wording to "both jointly and individually as" and its heading to the plural,
// leaving the other side singular.
TEST(PurchaseAgreement, WordsBuyersAndSellersByTheirOwnNumber)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one buyer, one seller",
         {{70, "Ann Roe"}, {130, "Carl Poe"}},
         {{5, "as"}, {24, "BUYER:"}, {2, "as"}, {27, "SELLER:"}}},
        {"two buyers, one seller",
         {{70, "Ann Roe"}, {73, "Ben Roe"}, {130, "Carl Poe"}},
         {{5, "both jointly and individually as"}, {24, "BUYERS:"}, {2, "as"}, {27, "SELLER:"}}},
        {"one buyer, two sellers",
         {{70, "Ann Roe"}, {130, "Carl Poe"}, {133, "Dora Poe"}},
         {{5, "as"}, {24, "BUYER:"}, {2, "both jointly and individually as"}, {27, "SELLERS:"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kAgreement, c.input);
        runTwice(Calc15, store, kAgreement);
        expectAnswers(store, kAgreement, c.expected, c.name);
    }
}

// The agent typed in 44 is copied unchanged into 41.
TEST(PurchaseAgreement, TheEscrowAgentIsAlsoThePlaceOfClosing)
{
    TAnswer store;
    fill(store, kAgreement, {{44, "Buckeye Title Agency, LLC"}});
    Calc15(store);
    EXPECT_EQ(store.text(kAgreement, 41), s("Buckeye Title Agency, LLC"));
}

// Three buyers and ten sellers fill the names-only blocks: 198 for buyers and 199 for sellers.
TEST(PurchaseAgreement, NamesOnlyWitnessedBlocksListEverySignerAfterTheFirst)
{
    TAnswer store;
    fill(store, kAgreement, {{70, "Ann Roe"}, {73, "Ben Roe"}, {76, "Cleo Roe"}});
    const char* sellers[] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "Hank Hale", "Ida Ivy", "Jo Jay"};
    // Seller row n, counted from 0, is answer 130 + 3n, so the tenth seller, Jo Jay, lands in 157.
    for (int row = 0; row < 10; ++row)
        store.setText(kAgreement, 130 + 3 * row, s(sellers[row]));
    Calc15(store);

    // Separator before each name after the first: two paragraph breaks, two rules with a tab
    // between, then a new paragraph beginning WITNESS and a tab.
    const QString pair = QStringLiteral("\\par\\par ") + kLine + QStringLiteral("\\tab ") + kLine +
                         QStringLiteral("\\par WITNESS \\tab ");
    EXPECT_EQ(store.text(kAgreement, 198),
              QStringLiteral("ANN ROE") + pair + QStringLiteral("BEN ROE") + pair +
                  QStringLiteral("CLEO ROE"));
    const QString sellerBlock = store.text(kAgreement, 199);
    EXPECT_TRUE(sellerBlock.startsWith(QStringLiteral("S1") + pair + QStringLiteral("S2")));
    EXPECT_TRUE(sellerBlock.endsWith(pair + QStringLiteral("HANK HALE") + pair + QStringLiteral("IDA IVY") +
                                     pair + QStringLiteral("JO JAY")));
    // One WITNESS per separator, so ten sellers give nine.
    EXPECT_EQ(sellerBlock.count(QStringLiteral("WITNESS")), 9);
    // Capitals go by position: buyer rows 1 and 3 to 50 and 52, seller rows 1 and 10 to 60 and 69.
    expectAnswers(
        store, kAgreement, {{50, "ANN ROE"}, {52, "CLEO ROE"}, {60, "S1"}, {69, "JO JAY"}}, "capitals");

    // A store with no names leaves all four signature blocks, 196 to 199, empty.
    TAnswer empty;
    Calc15(empty);
    expectAnswers(empty, kAgreement, {{196, ""}, {197, ""}, {198, ""}, {199, ""}}, "no parties");
}

// One buyer in row 1, and sellers in rows 1 and 3, the row 3 seller a company.
TEST(PurchaseAgreement, EverySignerSignsBesideAWitnessWithTheCapacityUnderTheName)
{
    TAnswer store;
    fill(store,
         kAgreement,
         {{70, "Aoife Ní Bhriain"}, {130, "Héloïse Dubois-Martin"}, {136, "Quincy Realty Partners, LLC"}});
    Calc15(store);

    // Each signing paragraph resets the indents and sets 360 twips of space above, then prints the
    // witness's rule, a tab and the signer's rule.
    const QString lines = QStringLiteral("\\li0\\fi0\\sb360 ") + kLine + QStringLiteral("\\tab ");
    // The next paragraph hangs at 4320 twips with no space above, so WITNESS sits under the first
    // rule, and the name and capacity after the tab sit under the second.
    const QString witness = QStringLiteral("\\par\\li4320\\fi-4320\\sb0 WITNESS\\tab ");
    EXPECT_EQ(store.text(kAgreement, 196), lines + kLine + witness + QStringLiteral("/*50/\\line Buyer"));
    // The company in row 3 signs through its officer, the witness beside him.
    EXPECT_EQ(store.text(kAgreement, 197),
              lines + kLine + witness + QStringLiteral("/*60/\\line Seller\\par ") +
                  QStringLiteral("\\li4320\\fi0\\sb360 /*62/,\\line Seller\\par") + lines +
                  QStringLiteral("By: ") + QString(29, QLatin1Char('_')) + witness + QStringLiteral("Its: ") +
                  QString(28, QLatin1Char('_')));
}

// Only a capital X in answer 20 selects the paragraph with the Lead Warning Statement in answer 3;
// empty or a lowercase x gives the paragraph for a dwelling built in 1978 or later.
TEST(PurchaseAgreement, LeadPaintParagraphFitsTheAgeOfTheDwelling)
{
    const struct
    {
        const char* ticked;
        const char* says;
    } cases[] = {
        {"X", "Lead Warning Statement:} Every purchaser of any interest in residential real property"},
        {"", "built in 1978 or later"},
        {"x", "built in 1978 or later"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kAgreement, {{20, c.ticked}});
        Calc15(store);
        EXPECT_TRUE(store.text(kAgreement, 3).contains(s(c.says))) << c.ticked;
    }
}

// Bank of Ohio counts as an organisation but Dora Banks and Vincent Trustman do not, so Banks and
// Trustman are not read as Bank or Trust; an empty name is not an organisation.
TEST(NoteAndAgreementSigners, AnOrganisationIsKnownByAWordOfItsName)
{
    const struct
    {
        const char* name;
        bool organisation;
    } cases[] = {
        {"Quincy Realty Partners, LLC", true},
        {"Volkov Design, L.L.C.", true},
        {"Acme Homes Inc.", true},
        {"First Buckeye Trust Company", true},
        {"Bank of Ohio", true},
        {"The Smith Family Trust", true},
        {"Estate of Jane Roe", true},
        {"Buckeye Federal Credit Union", true},
        {"Mary Coburn", false},
        {"Dora Banks", false},
        {"Vincent Trustman", false},
        {"José Núñez", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesAnOrganisation(s(c.name)), c.organisation) << c.name;
}

// Defaults fill only empty answers. The hand-typed 27 on the note and the typed date in 23 on the
// agreement stay, while the globals fill the rest on both pages, and the agreement also takes the
// subdivision, city and county.
TEST(NoteAndAgreementDefaults, FillTheDateThePlaceAndThePreparerWhenEmpty)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Daniel R. Castellano"));
    globals.setValue(GlobalDefault::BuildingDesignation, QStringLiteral("Suite 400"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("88 East Broad Street"));
    globals.setValue(GlobalDefault::CityStateZip, QStringLiteral("Columbus, Ohio 43215"));
    globals.setValue(GlobalDefault::TelephoneFax, QStringLiteral("(614) 555-0142"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("dc@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0081234"));
    globals.setValue(GlobalDefault::PoliticalSubdivision, QStringLiteral("City"));
    globals.setValue(GlobalDefault::City, QStringLiteral("Columbus"));
    globals.setValue(GlobalDefault::County, QStringLiteral("Franklin"));
    // The expected date is today's short date passed through ConvertDate, the form the note's date
    // in answer 2 must take.
    const QString today = ConvertDate(ShortDate::format(QDate::currentDate()));

    TAnswer store;
    store.setText(kNote, 27, QStringLiteral("typed by hand"));
    store.setText(kAgreement, 23, QStringLiteral("3/14/2025"));
    Defaults14(store, globals);
    Defaults15(store, globals);

    expectAnswers(store,
                  kNote,
                  {{26, "Daniel R. Castellano"},
                   {27, "typed by hand"},
                   {28, "88 East Broad Street"},
                   {29, "Columbus, Ohio 43215"},
                   {30, "(614) 555-0142"},
                   {191, "dc@example.com"},
                   {192, "0081234"}},
                  "note");
    EXPECT_EQ(store.text(kNote, 2), today);
    expectAnswers(store,
                  kAgreement,
                  {{23, "3/14/2025"},
                   {30, "City"},
                   {31, "Columbus"},
                   {32, "Franklin"},
                   {45, "Daniel R. Castellano"},
                   {46, "Suite 400"},
                   {47, "88 East Broad Street"},
                   {48, "Columbus, Ohio 43215"},
                   {49, "(614) 555-0142"},
                   {191, "dc@example.com"},
                   {192, "0081234"}},
                  "agreement");
}
