// The health care directives: the health care power of attorney (page 30),
// the living will declaration (page 28) and the do-not-resuscitate
// declaration (page 56, defaults only).
#include "QtPrinters.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PageRules.h"
#include "rules/RuleTestSupport.h"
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
using ruletests::runTwice;
using ruletests::s;

// This text follows the nominee's phone and starts with the period that closes the nomination
// sentence. The alternate text, if any, comes after it.
const QString kRevokes =
    QString::fromUtf8(". This nomination revokes any other nomination I may have made in any other document "
                      "dated prior to the date of this Power of Attorney, including any nomination set "
                      "forth in a Health Care Power of Attorney.");

// Guardian answers 44 to 47 hold name, street, city line and phone. The alternate's 50 to 53
// mirror them.
const Answers kGuardian = {
    {44, "Ruth Kowalski"}, {45, "12 Elm Street"}, {46, "Dublin, Ohio 43017"}, {47, "614-555-0100"}};
const Answers kAlternateGuardian = {
    {50, "Jan Nowak"}, {51, "9 Oak Lane"}, {52, "Akron, Ohio 44303"}, {53, "330-555-0199"}};

// base is taken by value, so the shared tables stay unchanged. Entries in more replace the same
// answer number in the copy.
Answers with(Answers base, const Answers& more)
{
    for (const auto& [answerNo, text] : more)
        base[answerNo] = text;
    return base;
}

// Builds the date wording the defaults routines are expected to write, from today's date, so the
// expectations match whatever day the tests run.
QString todayInWords()
{
    return ConvertDate(ShortDate::format(QDate::currentDate()));
}

} // namespace

// The expected answer 37 is assembled from these fragments. Only a capital X in 48 (person) or 49
// (estate) counts as a tick. 56 brings in the alternate, 54 limits it to the person, and 42
// replaces everything with the refusal text.
TEST(HealthCarePowerOfAttorney, NominatesTheGuardianOfThePersonOrEstateAndAnAlternate)
{
    const QString nominee = s(" Ruth Kowalski of 12 Elm Street, Dublin, Ohio 43017 (Phone - 614-555-0100)");
    const QString lead = s("If a guardian is ever needed for my estate, I nominate as ");
    const QString alternateLead = s(
        "\\par\\par\\tab Should however my guardian nominated above fail to qualify or having qualified fail "
        "or be unable to perform the duties of guardian, I nominate as ");
    const QString alternate = s(" Jan Nowak of 9 Oak Lane, Akron, Ohio 44303 (Phone - 330-555-0199).");
    const QString none =
        s("I choose not to nominate any person as the guardian or conservator of my estate under "
          "this \\b Power of Attorney\\b0 . ");
    // Note that a guardian is only nominated when a name is typed: a tick alone yields an empty
    // answer 37. The ticked "no guardian" in 42 wins even over typed names.
    const struct
    {
        const char* name;
        Answers input;
        QString expected;
    } cases[] = {
        {"person and estate",
         with(kGuardian, {{48, "X"}, {49, "X"}}),
         lead + s("guardian of my person and estate") + nominee + kRevokes},
        {"person only", with(kGuardian, {{48, "X"}}), lead + s("guardian of my person") + nominee + kRevokes},
        {"estate only, a lower-case x for the person",
         with(kGuardian, {{48, "x"}, {49, "X"}}),
         lead + s("guardian of my estate") + nominee + kRevokes},
        // Neither ticked: no "guardian of my" left hanging before the name.
        {"neither person nor estate", kGuardian, lead + s("my guardian") + nominee + kRevokes},
        {"with an alternate of the person",
         with(with(kGuardian, kAlternateGuardian), {{48, "X"}, {49, "X"}, {54, "X"}, {56, "X"}}),
         lead + s("guardian of my person and estate") + nominee + kRevokes + alternateLead +
             s("alternate guardian of my person") + alternate},
        {"an alternate marked neither way",
         with(with(kGuardian, kAlternateGuardian), {{49, "X"}, {56, "X"}}),
         lead + s("guardian of my estate") + nominee + kRevokes + alternateLead + s("my alternate guardian") +
             alternate},
        {"an alternate typed but not ticked",
         with(with(kGuardian, kAlternateGuardian), {{49, "X"}}),
         lead + s("guardian of my estate") + nominee + kRevokes},
        // A tick with nobody named nominates nobody: no " of , (Phone - )".
        {"alternate ticked, nobody named",
         with(kGuardian, {{49, "X"}, {56, "X"}}),
         lead + s("guardian of my estate") + nominee + kRevokes},
        {"no guardian named, nothing ticked", {}, QString()},
        {"no guardian named, person ticked", {{48, "X"}}, QString()},
        {"no guardian wins over a guardian typed",
         with(with(kGuardian, kAlternateGuardian), {{42, "X"}, {48, "X"}, {56, "X"}}),
         none},
        {"no guardian, nothing typed", {{42, "X"}}, none},
    };
    // Calc30 is passed directly to the overload of runTwice that takes the function and page
    // number.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 30, c.input);
        runTwice(Calc30, store, 30, c.name);
        EXPECT_EQ(store.text(30, 37), c.expected) << c.name;
    }
}

// The principal typed in 1 is copied into 0 and 29. Answers 23, 24, 25 and 30 are capitalised,
// letters with diacritics included, and the instructions in 35 gain a period.
TEST(HealthCarePowerOfAttorney, CopiesTheNamesCapitalisesAndClosesTheInstructions)
{
    TAnswer store;
    fill(store,
         30,
         {{1, "Dorota Ávila-Kowalczyk"},
          {23, "Łucja Brandt"},
          {24, "Oisín Ó Briain"},
          {25, "Franklin"},
          {30, "Patricia L. Whitcomb"},
          {35, "I wish to receive the sacraments of my faith"}});
    runTwice(Calc30, store, 30, "copies");
    expectAnswers(store,
                  30,
                  {{0, "Dorota Ávila-Kowalczyk"},
                   {1, "Dorota Ávila-Kowalczyk"},
                   {29, "Dorota Ávila-Kowalczyk"},
                   {23, "ŁUCJA BRANDT"},
                   {24, "OISÍN Ó BRIAIN"},
                   {25, "FRANKLIN"},
                   {30, "PATRICIA L. WHITCOMB"},
                   {35, "I wish to receive the sacraments of my faith."}},
                  "copies");
    // The principal signs with the capacity under the name.
    EXPECT_TRUE(store.text(30, 193).contains(s("/*29/\\line Principal")))
        << store.text(30, 193).toStdString();

    // On an empty store the rules add no lone period to 35 and copy nothing into 0.
    TAnswer empty;
    Calc30(empty);
    EXPECT_EQ(empty.text(30, 35), QString());
    EXPECT_EQ(empty.text(30, 0), QString());
}

// The first alternate's name, place and phone are 13 to 15, and the second's are 16 to 18. Answer
// 194 is checked by the fragments it must and must not contain.
TEST(HealthCarePowerOfAttorney, DesignatesOnlyTheAlternateAgentsNamed)
{
    const struct
    {
        const char* name;
        Answers input;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"none", {}, {}, {s("alternate")}},
        {"the first only",
         {{13, "Inés Ávila"}},
         {s("I designate as my alternate attorney in fact /*13/, of /*14/, telephone /*15/.")},
         {s("/*16/"), s("first alternate")}},
        // The second row alone is the one alternate: no "second" without a first.
        {"the second row only",
         {{16, "Gerald Byrne"}},
         {s("I designate as my alternate attorney in fact /*16/, of /*17/, telephone /*18/.")},
         {s("/*13/"), s("second alternate")}},
        {"both, in turn",
         {{13, "Inés Ávila"}, {16, "Gerald Byrne"}},
         {s("as my first alternate attorney in fact /*13/, of /*14/, telephone /*15/;"),
          s("as my second alternate attorney in fact /*16/, of /*17/, telephone /*18/.")},
         {}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 30, c.input);
        runTwice(Calc30, store, 30, c.name);
        const QString designation = store.text(30, 194);
        // No expected fragments means the designation must be wholly empty, not merely free of the
        // absent texts.
        if (c.present.isEmpty()) {
            EXPECT_EQ(designation, QString()) << c.name;
        }
        for (const QString& text : c.present)
            EXPECT_TRUE(designation.contains(text)) << c.name << ": " << designation.toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(designation.contains(text)) << c.name << ": " << designation.toStdString();
    }
}

// The declarant in 0 is copied into 1 and capitalised into 15. The signers in 17, 20, 23 and 26
// are capitalised.
TEST(LivingWillDeclaration, CopiesTheDeclarantAndCapitalisesTheSigners)
{
    TAnswer store;
    fill(store,
         28,
         {{0, "Dorota Ávila-Kowalczyk"},
          {17, "Łucja Brandt"},
          {20, "Oisín Ó Briain"},
          {23, "Franklin"},
          {26, "Patricia L. Whitcomb"}});
    runTwice(Calc28, store, 28, "living will");
    expectAnswers(store,
                  28,
                  {{0, "Dorota Ávila-Kowalczyk"},
                   {1, "Dorota Ávila-Kowalczyk"},
                   {15, "DOROTA ÁVILA-KOWALCZYK"},
                   {17, "ŁUCJA BRANDT"},
                   {20, "OISÍN Ó BRIAIN"},
                   {23, "FRANKLIN"},
                   {26, "PATRICIA L. WHITCOMB"}},
                  "living will");
    EXPECT_TRUE(store.text(28, 193).contains(s("/*15/\\line Declarant")))
        << store.text(28, 193).toStdString();

    // A name cleared on the screen clears its copies.
    store.setText(28, 0, QString());
    // A single direct run clears both copies once 0 is emptied.
    Calc28(store);
    expectAnswers(store, 28, {{1, ""}, {15, ""}}, "cleared");
}

// Notice rows are 6 to 8 and 9 to 11: name, relationship, address. A relationship without a name
// counts as nobody named, so answer 194 falls back to the statute text.
TEST(LivingWillDeclaration, NamesThePersonsToBeNotifiedOrLeavesItToTheLaw)
{
    const struct
    {
        const char* name;
        Answers input;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"nobody named",
         {{7, "son"}},
         {s("I designate no one to be notified."), s("section 2133.05 of the Revised Code")},
         {s("/*6/")}},
        {"one person",
         {{6, "Tomás Ávila"}, {7, "son"}, {8, "88 Oak Street, Dublin, Ohio 43017, (614) 555-0101"}},
         {s("notify the following person at"), s("\\line\\tab /*6/, my /*7/, /*8/")},
         {s("/*9/"), s("in this order")}},
        // A relationship or an address left empty leaves no ", my ," behind.
        {"two, the second without relationship or address",
         {{6, "Tomás Ávila"}, {7, "son"}, {8, "88 Oak Street"}, {9, "Gerald Byrne"}},
         {s("the following persons, in this order,"), s("/*6/, my /*7/, /*8/\\line\\tab /*9/")},
         {s("/*10/"), s("/*11/")}},
        {"the second row alone",
         {{9, "Gerald Byrne"}, {10, "friend"}},
         {s("the following person at"), s("\\line\\tab /*9/, my /*10/")},
         {s("/*6/")}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, 28, c.input);
        runTwice(Calc28, store, 28, c.name);
        const QString notice = store.text(28, 194);
        for (const QString& text : c.present)
            EXPECT_TRUE(notice.contains(text)) << c.name << ": " << notice.toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(notice.contains(text)) << c.name << ": " << notice.toStdString();
    }
}

// Each page gets one typed answer that the defaults must keep, while every empty answer listed is
// filled from the globals or today's date.
TEST(HealthCareDirectives, DefaultsFillOnlyEmptyAnswers)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::PoliticalSubdivision, s("City"));
    globals.setValue(GlobalDefault::City, s("Columbus"));
    globals.setValue(GlobalDefault::County, s("Franklin"));
    globals.setValue(GlobalDefault::State, s("Ohio"));
    globals.setValue(GlobalDefault::Month, s("March"));
    globals.setValue(GlobalDefault::Year, s("2026"));
    globals.setValue(GlobalDefault::Notary, s("Patricia L. Whitcomb"));
    globals.setValue(GlobalDefault::AttorneyName, s("Daniel R. Castellano"));
    globals.setValue(GlobalDefault::BuildingDesignation, s("Suite 400"));
    globals.setValue(GlobalDefault::StreetAddress, s("88 East Broad Street"));
    globals.setValue(GlobalDefault::CityStateZip, s("Columbus, Ohio 43215"));
    globals.setValue(GlobalDefault::TelephoneFax, s("(614) 555-0142"));
    globals.setValue(GlobalDefault::EMail, s("dc@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, s("0081234"));
    // The expected tables hold char pointers, so today must outlive the pages array whose entries
    // point into it.
    const QByteArray today = todayInWords().toUtf8();

    const struct
    {
        int page;
        Answers typed;
        Answers expected;
    } pages[] = {
        {30,
         {{9, "Dublin"}},
         {{2, "City"},
          {3, "Columbus"},
          {4, "Franklin"},
          {8, "City"},
          {9, "Dublin"},
          {10, "March"},
          {19, "Columbus"},
          {20, today.constData()},
          {22, today.constData()},
          {25, "Franklin"},
          {27, "March"},
          {28, "2026"},
          {30, "Patricia L. Whitcomb"},
          {31, "Daniel R. Castellano"},
          {32, "Suite 400"},
          {33, "88 East Broad Street"},
          {34, "Columbus, Ohio 43215"},
          {36, "(614) 555-0142"},
          {191, "dc@example.com"},
          {192, "0081234"}}},
        {28,
         {{16, "3/14/2025"}},
         {{13, today.constData()},
          {14, "Columbus"},
          {16, "3/14/2025"},
          {23, "Franklin"},
          {24, today.constData()},
          {26, "Patricia L. Whitcomb"}}},
        {56, {{17, "Dublin"}}, {{5, "Columbus"}, {6, "Ohio"}, {17, "Dublin"}, {18, "Ohio"}}},
    };
    for (const auto& page : pages) {
        TAnswer store;
        fill(store, page.page, page.typed);
        // Here the defaults routine is looked up by page number, rather than called by name as in
        // the gifts tests.
        DefaultsRoutine defaults = defaultsRoutineFor(page.page);
        // Inside a TEST body, ASSERT_NE ends the whole test, so a missing routine stops the
        // remaining pages too.
        ASSERT_NE(defaults, nullptr) << page.page;
        defaults(store, globals);
        const std::string name = "page " + std::to_string(page.page);
        expectAnswers(store, page.page, page.expected, name.c_str());
    }
    // The do-not-resuscitate page computes nothing; the other two do.
    EXPECT_EQ(ruleSetFor(56), nullptr);
    // Pages 28 and 30 have rule sets, the ones the earlier tests call as Calc28 and Calc30.
    EXPECT_NE(ruleSetFor(28), nullptr);
    EXPECT_NE(ruleSetFor(30), nullptr);
}
