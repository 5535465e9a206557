// The deed reserving a life estate (page 2), the mortgage deed (page 3) and the
// quit-claim deed (page 4): grantor and grantee wording, the release of dower,
// the life estate a quit-claim may keep, the note's terms, who signs and is
// acknowledged, and the defaults.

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
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

using Rules = void (*)(TAnswer&);

// Checks only the answers listed in expected, each against the store's text for that page after
// conversion through s, so any answer the table leaves out is never examined. The failure message
// carries the case name, page and answer number, which is how a failing row in the tables below is
// found.
void expectAnswers(const TAnswer& store, int pageNo, const Answers& expected, const char* name)
{
    for (const auto& [answerNo, text] : expected)
        EXPECT_EQ(store.text(pageNo, answerNo), s(text))
            << name << ", page " << pageNo << ": answer " << answerNo;
}

// Collects every entry's text on one page, in the order store.answers yields them. The tests below
// compare these lists whole and also index them with answer numbers from 0 up to AnswersPerPage,
// so they rely on one entry per answer number, in order.
QStringList textsOf(const TAnswer& store, int pageNo)
{
    QStringList texts;
    for (const auto& entry : store.answers(pageNo))
        texts.append(entry.text);
    return texts;
}

// Maps page 2 to Calc2 and page 3 to Calc3; every other page number, not just 4, gets Calc4, so a
// case with a mistyped page still runs the quit-claim rules.
Rules rulesOf(int pageNo)
{
    switch (pageNo) {
    case 2:
        return Calc2;
    case 3:
        return Calc3;
    default:
        return Calc4;
    }
}

// Thirty-three underscores, the signature line that the expected signature blocks below begin
// with.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// Table-driven: answers 70/71, 73/74 and 76/77 carry grantor names and genders, and 130/131 and
// 133/134 grantee names and genders. The cases show how the wording is chosen. A name with an
// empty gender is worded as a company ("it", "its hand"). "F" or "f" gives "her", so gender is
// read regardless of case. Two names give the plural ("Grantors have", "their lives", "last
// surviving Grantor"). On the mortgage, a name in row 2 with none in row 1 still counts as plural.
TEST(ConveyanceDeeds, WordTheGrantorsAndGranteesByNumberAndGender)
{
    // Each case names itself for failure messages, picks the rules through page, fills input, and
    // checks only the answers in expected.
    const struct
    {
        const char* name;
        int page;
        Answers input;
        Answers expected;
    } cases[] = {
        {"life estate, a company grantor",
         2,
         {{70, "Acme Holdings LLC"}, {71, ""}, {130, "Ann Lee"}, {131, "F"}},
         {{2, "Grantor"},
          {46, "it"},
          {65, "it"},
          {47, "its"},
          {31, "its hand"},
          {61, "its life"},
          {59, "itself"},
          {12, "does"},
          {16, "has"},
          {29, "Grantor has"},
          {57, "Grantor does"},
          {62, "Grantor"},
          {64, "GRANTOR HEREBY AGREES"},
          {60, "GRANTOR"},
          {10, "Grantee"},
          {14, "her"},
          {27, "her"}}},
        {"life estate, a widow and her two sons",
         2,
         {{70, "Rose Hart"}, {71, "F"}, {130, "Tom Hart"}, {131, "M"}, {133, "Ned Hart"}, {134, "M"}},
         {{61, "her life"}, {31, "her hand"}, {59, "herself"}, {63, "her"}, {22, "Grantees"}, {23, "their"}}},
        {"life estate, husband and wife",
         2,
         {{70, "Jon Hart"}, {71, "M"}, {73, "Eve Hart"}, {74, "F"}},
         {{15, "Grantors"},
          {61, "their lives"},
          {62, "last surviving Grantor"},
          {64, "GRANTORS HEREBY AGREE"},
          {29, "Grantors have"},
          {57, "Grantors do"},
          {46, "they"},
          {66, "their"}}},
        {"quit-claim, a company grantor",
         4,
         {{70, "Acme Holdings LLC"}},
         {{46, "it"},
          {65, "it"},
          {47, "its"},
          {31, "its hand"},
          {61, "its life"},
          {15, "Grantor has"},
          {29, "Grantor has"},
          {62, "death of the Grantor"},
          {57, "GRANTOR"}}},
        {"quit-claim, two grantors to a grantee whose gender is written in lower case",
         4,
         {{70, "Jon Hart"}, {71, "M"}, {73, "Eve Hart"}, {74, "F"}, {130, "Ann Lee"}, {131, "f"}},
         {{59, "themselves"},
          {62, "death of the last surviving Grantor"},
          {64, "GRANTORS HEREBY AGREE"},
          {12, "do"},
          {38, "Grantors"},
          {13, "Grantee"},
          {23, "her"}}},
        {"mortgage, one man to a bank",
         3,
         {{70, "Jon Hart"}, {71, "M"}, {130, "First Bank"}},
         {{23, "the Grantor is"},
          {36, "Grantor"},
          {55, "person"},
          {31, "remises, releases and forever quit-claims"},
          {24, "covenants"},
          {25, "has"},
          {51, "does"},
          {19, "himself"},
          {44, "his hand"},
          {53, "GRANTOR"},
          {9, "Grantee, its"},
          {41, "its"}}},
        {"mortgage, a name in the second row only is plural",
         3,
         {{73, "Eve Hart"}, {71, "F"}, {130, "Ann Lee"}, {131, "F"}},
         {{23, "the Grantors are"},
          {36, "Grantors"},
          {55, "persons"},
          {31, "remise, release and forever quit-claim"},
          {24, "covenant"},
          {43, "they"},
          {9, "Grantee, her"}}},
    };
    // Each case gets a fresh store, so answers from one case cannot carry into the next.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.input);
        // The page field alone decides, through rulesOf, which of Calc2, Calc3 or Calc4 runs;
        // expectations are checked only after runTwice returns.
        runTwice(rulesOf(c.page), store, c.page, c.name);
        expectAnswers(store, c.page, c.expected, c.name);
    }
}

// One store holds all three pages, and each rules function then runs once on it. The worked
// numbers: "10" on page 2 prints as "10.00" and "Ten and 00/100". "1250.5" on page 4 prints as
// "1,250.50" and "One Thousand Two Hundred Fifty and 50/100". "240000" on page 3 prints as
// "240,000.00" and "Two Hundred Forty Thousand and 00/100".
TEST(ConveyanceDeeds, AmountsPeriodsCopiesAndCapitals)
{
    TAnswer store;
    fill(store,
         2,
         {{7, "10"},
          {20, "Lot 41 of Bryden Road"},
          {67, "Instrument No. 1998."},
          {44, "franklin"},
          {52, "Nora Public"}});
    // On the quit-claim the description 20 is left empty, and it must stay empty rather than gain
    // a lone period.
    fill(store,
         4,
         {{7, "1250.5"},
          {20, ""},
          {44, "delaware"},
          {52, "Nora Public"},
          {70, "Ann Able"},
          {73, "Bob Baker"},
          {97, "Tenth Owner"}});
    // The mortgage keeps its amount in 4 and its words in 3, its county in 57 and its notary in
    // 65, where pages 2 and 4 use 7, 6, 44 and 52.
    fill(store,
         3,
         {{1, "Ann Able, married and Bob Baker, married"},
          {4, "240000"},
          {57, "franklin"},
          {65, "Nora Public"},
          {70, "Ann Able"},
          {79, "Dee Dunn"},
          {82, "Eli Ezra"},
          {97, "Tenth Owner"}});
    // Each rules function is called once directly here, not through runTwice, and all three act on
    // the same store.
    Calc2(store);
    Calc3(store);
    Calc4(store);
    // The description gains a closing period ("Lot 41 of Bryden Road."), while text already ending
    // in one (answer 67) is left as typed. The county and the notary are turned into capitals.
    expectAnswers(store,
                  2,
                  {{7, "10.00"},
                   {6, "Ten and 00/100"},
                   {20, "Lot 41 of Bryden Road."},
                   {67, "Instrument No. 1998."},
                   {44, "FRANKLIN"},
                   {52, "NORA PUBLIC"}},
                  "life estate");
    // Grantor rows 70 and 73 become 200 and 201 in capitals, and row 97 becomes 209. Answer 202
    // stays empty because its row was never filled.
    expectAnswers(store,
                  4,
                  {{7, "1,250.50"},
                   {6, "One Thousand Two Hundred Fifty and 50/100"},
                   {20, ""},
                   {44, "DELAWARE"},
                   {52, "NORA PUBLIC"},
                   {200, "ANN ABLE"},
                   {201, "BOB BAKER"},
                   {202, ""},
                   {209, "TENTH OWNER"}},
                  "quit-claim");
    // On the mortgage the capitalised signer names land in 50, 56, 200 and 205, the empty row 73
    // leaves 52 empty, and the party list in answer 1 is copied unchanged to 58.
    expectAnswers(store,
                  3,
                  {{4, "240,000.00"},
                   {3, "Two Hundred Forty Thousand and 00/100"},
                   {57, "FRANKLIN"},
                   {65, "NORA PUBLIC"},
                   {58, "Ann Able, married and Bob Baker, married"},
                   {50, "ANN ABLE"},
                   {52, ""},
                   {56, "DEE DUNN"},
                   {200, "ELI EZRA"},
                   {205, "TENTH OWNER"}},
                  "mortgage");
}

// The note's further terms follow the payee after a comma and close the
// paragraph with a period.
TEST(MortgageDeed, SetsOffTheNotesTermsWithACommaAndClosesThemWithAPeriod)
{
    // typed is what the preparer enters in answer 26; printed is what the rules must leave there.
    const struct
    {
        const char* typed;
        const char* printed;
    } cases[] = {
        {"with interest at 6% per annum", ", with interest at 6% per annum."},
        {", with interest at 6% per annum", ", with interest at 6% per annum."},
        {"due April 1, 2055.", ", due April 1, 2055."},
        {", due April 1, 2055.", ", due April 1, 2055."},
        {"", ""},
    };
    // The already punctuated rows show that a comma and a period are added only when missing, so
    // rules run over a finished answer 26 add no second comma or period. An empty entry stays
    // empty.
    for (const auto& c : cases) {
        TAnswer store;
        store.setText(3, 26, s(c.typed));
        runTwice(Calc3, store, 3, c.typed);
        EXPECT_EQ(store.text(3, 26), s(c.printed)) << c.typed;
    }
}

// The release of dower prints only when its box holds exactly "X"; the spouse's
// words stand in bold and the bold ends with them, so the rest of the deed
// prints plain.
TEST(ConveyanceDeeds, ReleaseDowerOnlyWhenTickedAndEndTheBoldAfterTheSpouse)
{
    // The clause opens with the RTF bold switch \b, and tail begins with \b0, which turns bold off
    // right after the spouse's name and relation.
    const QString tail = s(" \\b0 does hereby remise, release and forever quit-claim unto the said ");
    const QString end =
        s(" heirs and assigns, all right and expectancy of Dower in the above-described premises.\\par\\par");
    // clause is the expected text of answer 190; an empty QString means no release prints.
    const struct
    {
        const char* name;
        int page;
        Answers input;
        QString clause;
    } cases[] = {
        {"life estate, spouse and relation",
         2,
         {{69, "X"}, {24, "Mary Smith"}, {25, "wife of John Smith"}},
         s("\\tab\\b AND FOR VALUABLE CONSIDERATION /*24/, /*25/,") + tail + s("/*26/, /*27/") + end},
        {"life estate, no relation typed",
         2,
         {{69, "X"}, {24, "Mary Smith"}},
         s("\\tab\\b AND FOR VALUABLE CONSIDERATION /*24/") + tail + s("/*26/, /*27/") + end},
        {"life estate, lower-case x", 2, {{69, "x"}, {24, "Mary Smith"}}, QString()},
        {"life estate, unticked", 2, {{24, "Mary Smith"}}, QString()},
        // Page 4 writes the texts themselves, as step 2 worded the grantees.
        {"quit-claim to two grantees",
         4,
         {{69, "X"}, {24, "Mary Smith"}, {130, "Ann Lee"}, {133, "Bob Lee"}},
         s("\\tab\\b AND FOR VALUABLE CONSIDERATION Mary Smith") + tail + s("Grantees, their") + end},
        {"quit-claim to a company",
         4,
         {{69, "X"}, {24, "Mary Smith"}, {130, "Acme LLC"}},
         s("\\tab\\b AND FOR VALUABLE CONSIDERATION Mary Smith") + tail + s("Grantee, its") + end},
        {"quit-claim, a blank", 4, {{69, " "}, {24, "Mary Smith"}}, QString()},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.input);
        runTwice(rulesOf(c.page), store, c.page, c.name);
        EXPECT_EQ(store.text(c.page, 190), c.clause) << c.name;
    }
}

// Each switch names a page, its check-box answer and the answer its clause prints into. Page 4
// appears twice, once for the dower release (69 to 190) and once for the reserved life estate (195
// to 197).
TEST(ConveyanceDeeds, TheReleaseAndTheReservationChangeNoOtherAnswer)
{
    const struct
    {
        int page;
        int check;
        int clause;
    } switches[] = {{2, 69, 190}, {4, 69, 190}, {4, 195, 197}};
    for (const auto& sw : switches) {
        TAnswer store;
        fill(store,
             sw.page,
             {{70, "John Smith"}, {71, "M"}, {24, "Mary Smith"}, {130, "Ann Lee"}, {131, "F"}});
        // Page 6 is given its own ticked release and clause. Its texts are captured before any
        // rules run and compared at the end, to show that one page's rules leave another page
        // alone.
        fill(store, 6, {{69, "X"}, {190, "the warranty deed's own release"}});
        const QStringList otherPage = textsOf(store, 6);
        // The rules first run unticked to make the baseline snapshot. The box is then ticked and
        // the rules run again, so any difference comes from the tick alone.
        rulesOf(sw.page)(store);
        const QStringList unticked = textsOf(store, sw.page);
        store.setText(sw.page, sw.check, s("X"));
        rulesOf(sw.page)(store);
        // Walks every answer number on the page; the existing comment below covers why 193 and 194
        // are excused for box 69.
        for (int n = 0; n < TAnswer::AnswersPerPage; ++n) {
            // The spouse also signs and is acknowledged when the release is ticked.
            if (n == sw.check || n == sw.clause || (sw.check == 69 && (n == 193 || n == 194)))
                continue;
            EXPECT_EQ(store.text(sw.page, n), unticked.at(n)) << "page " << sw.page << ", answer " << n;
        }
        // Keeps the comparison from passing vacuously: once ticked, the clause must actually
        // print.
        EXPECT_FALSE(store.text(sw.page, sw.clause).isEmpty());
        EXPECT_EQ(textsOf(store, 6), otherPage) << "page " << sw.page;
    }
}

// A quit-claim deed may keep a life estate for the grantors, worded for them
// where it prints.
TEST(QuitClaimDeed, KeepsALifeEstateOnlyWhenTicked)
{
    // Two grantors of mixed gender with box 195 ticked. The printed reservation in 197 must carry
    // the grantor-worded placeholders and end with two RTF paragraph breaks.
    TAnswer store;
    fill(store, 4, {{70, "Jon Hart"}, {71, "M"}, {73, "Eve Hart"}, {74, "F"}, {195, "X"}});
    runTwice(Calc4, store, 4, "reserved");
    const QString reservation = store.text(4, 197);
    for (const char* variable :
         {"/*57/", "/*61/", "/*62/", "/*64/", "/*59/", "/*45/", "/*12/", "/*29/", "/*47/"})
        EXPECT_TRUE(reservation.contains(s(variable))) << variable;
    EXPECT_TRUE(reservation.endsWith(s("\\par\\par")));

    // Each unticked value replaces the box on the same store, which still holds the printed
    // reservation, so the check also proves that a clause from an earlier run is cleared. "x" and
    // "Yes" count as unticked just as "" does.
    for (const char* unticked : {"", "x", "Yes"}) {
        store.setText(4, 195, s(unticked));
        Calc4(store);
        EXPECT_EQ(store.text(4, 197), QString()) << unticked;
    }
}

// Every grantor signs as Grantor; on pages 2 and 4 a spouse who releases
// dower signs under them and is acknowledged with them.
TEST(ConveyanceDeeds, EveryGrantorSignsAndTheReleasingSpouseWithThem)
{
    const QString byAndIts = s("\\line\\line By: ") + QString(29, QLatin1Char('_')) + s("\\line Its: ") +
                             QString(28, QLatin1Char('_'));
    const QString spouse =
        s("\\par ") + kLine + s("\\line /*196/\\line Spouse, releasing all rights of dower");
    // block is the expected signature block in answer 193, and acknowledged the expected
    // acknowledgment names in 194.
    const struct
    {
        const char* name;
        int page;
        Answers input;
        QString block;
        QString acknowledged;
    } cases[] = {
        {"life estate, husband with his wife releasing dower",
         2,
         {{70, "John Smith"}, {71, "M"}, {72, "married"}, {69, "X"}, {24, "Mary Smith"}},
         kLine + s("\\line /*200/\\line Grantor") + spouse,
         s("John Smith and /*24/")},
        {"quit-claim, rows 1 and 3, no release",
         4,
         {{70, "John Smith"}, {71, "M"}, {76, "Ann Lee"}, {77, "F"}, {24, "Mary Smith"}},
         kLine + s("\\line /*200/\\line Grantor\\par ") + kLine + s("\\line /*202/\\line Grantor"),
         s("John Smith and Ann Lee")},
        {"mortgage, a person and a company",
         3,
         {{1, "Ann Able, married and Acme LLC"}, {70, "Ann Able"}, {71, "F"}, {73, "Acme LLC"}},
         kLine + s("\\line /*50/\\line Grantor\\par /*52/,\\line Grantor") + byAndIts,
         s("Ann Able and ") + QString(20, QLatin1Char('_')) + s(", ") + QString(20, QLatin1Char('_')) +
             s(" of Acme LLC, a ") + QString(12, QLatin1Char('_')) +
             s(" limited liability company, on behalf of the company")},
        {"mortgage, two persons named as the party list joined them",
         3,
         {{1, "Ann Able, married and Bob Able, married"},
          {70, "Ann Able"},
          {71, "F"},
          {73, "Bob Able"},
          {74, "M"}},
         kLine + s("\\line /*50/\\line Grantor\\par ") + kLine + s("\\line /*52/\\line Grantor"),
         s("/*58/")},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.page, c.input);
        runTwice(rulesOf(c.page), store, c.page, c.name);
        EXPECT_EQ(store.text(c.page, 193), c.block) << c.name;
        EXPECT_EQ(store.text(c.page, 194), c.acknowledged) << c.name;
    }
}

// Every GlobalDefault used by these pages is set, so each listed answer has a value to receive.
TEST(ConveyanceDeeds, DefaultsFillOnlyTheEmptyListedAnswers)
{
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
    globals.setValue(GlobalDefault::Month, s("December"));
    globals.setValue(GlobalDefault::Year, s("2026"));
    globals.setValue(GlobalDefault::Notary, s("Nora Public"));

    // Pages 2 and 4 keep the same answers but for the telephone (68 and 58).
    Answers lifeEstate = {{5, "Franklin"},
                          {17, "City"},
                          {18, "Columbus"},
                          {19, "Delaware"},
                          {34, "December"},
                          {35, "2026"},
                          {44, "Franklin"},
                          {50, "December"},
                          {51, "2026"},
                          {52, "Nora Public"},
                          {53, "Alice Attorney"},
                          {54, "Suite 200"},
                          {55, "1 Main St"},
                          {56, "Columbus, Ohio 43215"},
                          {191, "alice@example.com"},
                          {192, "0012345"}};
    // The copy is taken before either telephone is added, so each page expects only its own
    // telephone answer (68 on page 2, 58 on page 4).
    Answers quitClaim = lifeEstate;
    lifeEstate.emplace(68, "614-555-0100");
    quitClaim.emplace(58, "614-555-0100");
    // typed holds answers entered before the defaults run. Answer 19 on pages 2 and 4, and 13 on
    // page 3, keep "Delaware" although other county answers get "Franklin", which shows that a
    // filled answer is never overwritten.
    const struct
    {
        int page;
        void (*defaults)(TAnswer&, const GlobalDefaults&);
        Answers typed;
        Answers expected;
    } pages[] = {
        {2, Defaults2, {{19, "Delaware"}}, lifeEstate},
        {4, Defaults4, {{19, "Delaware"}}, quitClaim},
        {3,
         Defaults3,
         {{13, "Delaware"}},
         {{11, "City"},
          {12, "Columbus"},
          {13, "Delaware"},
          {47, "December"},
          {48, "2026"},
          {57, "Franklin"},
          {63, "December"},
          {64, "2026"},
          {65, "Nora Public"},
          {66, "Alice Attorney"},
          {67, "Suite 200"},
          {68, "1 Main St"},
          {69, "Columbus, Ohio 43215"},
          {190, "614-555-0100"},
          {191, "alice@example.com"},
          {192, "0012345"}}},
    };
    for (const auto& p : pages) {
        TAnswer store;
        fill(store, p.page, p.typed);
        p.defaults(store, globals);
        expectAnswers(store, p.page, p.expected, "defaults");
        // Nothing beyond the list, and a second transfer writes nothing new.
        const QStringList once = textsOf(store, p.page);
        // A listed answer must be non-empty, and every unlisted one empty, so the defaults write
        // nothing outside their list; count on the map gives 1 for a listed number and 0
        // otherwise.
        for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
            EXPECT_EQ(once.at(n).isEmpty(), !p.expected.count(n)) << "page " << p.page << ", answer " << n;
        // A second transfer over the already filled page must leave every answer exactly as the
        // first one did.
        p.defaults(store, globals);
        EXPECT_EQ(textsOf(store, p.page), once) << p.page;
    }
}
