// The office letters and forms: the enclosure letter (page 71), the request
// for medical records (page 72), the sales tax exemption certificate (page
// 74), the speed letter (page 75) and the wage loss verification letter
// (page 77).
#include "QtPrinters.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PageRules.h"
#include "rules/RuleTestSupport.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QDate>

#include <gtest/gtest.h>

#include <vector>

using namespace scrivix;

namespace {

// Each constant is a page number. It serves both as the argument to defaultsRoutineFor and as the
// first index of every store.text call.
constexpr int kEnclosureLetter = 71;
constexpr int kRecordsRequest = 72;
constexpr int kExemptionCertificate = 74;
constexpr int kSpeedLetter = 75;
constexpr int kWageLossLetter = 77;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;

QString todayInWords()
{
    // Today's date formatted short and then converted to words. The date answers a page's defaults
    // write are expected to equal this.
    return ConvertDate(ShortDate::format(QDate::currentDate()));
}

// Global defaults each of which is recognisable in the answers it fills.
GlobalDefaults recognisableGlobals()
{
    // Every value differs, so a default written to the wrong answer shows up as a mismatch.
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Tomás Ellingsen"));
    globals.setValue(GlobalDefault::BuildingDesignation, QStringLiteral("Suite 1210"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("41 South High Street"));
    globals.setValue(GlobalDefault::CityStateZip, QStringLiteral("Columbus, Ohio 43215"));
    globals.setValue(GlobalDefault::TelephoneFax, QStringLiteral("614-555-0198"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("te@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0071234"));
    globals.setValue(GlobalDefault::County, QStringLiteral("Franklin"));
    return globals;
}

// What a page's defaults fill from recognisableGlobals(); "today" stands for
// today's date in words.
struct DefaultsCase
{
    int pageNo;
    // Answer numbers paired with the global value each should receive. The text may be kToday in
    // place of a date.
    Answers expected;
};

// The defaults test matches this by pointer comparison, not by string content, so cases must use
// this constant itself rather than an equal literal.
const char* const kToday = "today";

} // namespace

// ---------------------------------------------------------------------------
// Every page's defaults: each answer takes its default when empty, and a
// second transfer over typed answers changes nothing.

TEST(LettersAndForms, DefaultsFillTheLetterheadAndDateAndLeaveTypedAnswers)
{
    const DefaultsCase cases[] = {
        {kEnclosureLetter,
         {{1, "Tomás Ellingsen"},
          {2, "Suite 1210"},
          {3, "41 South High Street"},
          {4, "Columbus, Ohio 43215"},
          {5, "614-555-0198"},
          {6, kToday},
          {30, "Tomás Ellingsen"},
          {31, "0071234"},
          {32, "te@example.com"}}},
        {kRecordsRequest,
         {{22, "Tomás Ellingsen"},
          {23, "Suite 1210, 41 South High Street, Columbus, Ohio 43215"},
          {25, kToday}}},
        {kExemptionCertificate, {{14, kToday}}},
        {kSpeedLetter,
         {{1, "Tomás Ellingsen"},
          {2, "Suite 1210"},
          {3, "41 South High Street"},
          {4, "Columbus, Ohio 43215"},
          {5, "614-555-0198"},
          {16, "te@example.com"},
          {6, kToday},
          {17, "Tomás Ellingsen"}}},
        {kWageLossLetter,
         {{1, "Tomás Ellingsen"},
          {2, "Suite 1210"},
          {3, "41 South High Street"},
          {4, "Columbus, Ohio 43215"},
          {5, "614-555-0198"},
          {6, kToday},
          {28, "te@example.com"},
          {26, "Tomás Ellingsen"}}},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE(c.pageNo);
        // ASSERT stops this page before a null routine would be called.
        const DefaultsRoutine defaults = defaultsRoutineFor(c.pageNo);
        ASSERT_NE(defaults, nullptr);
        TAnswer store;
        defaults(store, recognisableGlobals());
        for (const auto& [answerNo, text] : c.expected) {
            const QString expected = text == kToday ? todayInWords() : QString::fromUtf8(text);
            EXPECT_EQ(store.text(c.pageNo, answerNo), expected) << "answer " << answerNo;
        }

        // Typed answers stand.
        TAnswer typed;
        for (const auto& [answerNo, text] : c.expected)
            typed.setText(c.pageNo, answerNo, QStringLiteral("typed %1").arg(answerNo));
        defaults(typed, recognisableGlobals());
        for (const auto& [answerNo, text] : c.expected)
            EXPECT_EQ(typed.text(c.pageNo, answerNo), QStringLiteral("typed %1").arg(answerNo));
    }
}

// ---------------------------------------------------------------------------
// Medical Records, Request (HIPAA) (page 72)

TEST(RecordsRequest, JoinsOnlyTheSetPartsOfTheOfficeAddress)
{
    const struct
    {
        const char* name;
        const char* building;
        const char* street;
        const char* city;
        const char* address;
    } cases[] = {
        {"all three",
         "Suite 1210",
         "41 South High Street",
         "Columbus, Ohio 43215",
         "Suite 1210, 41 South High Street, Columbus, Ohio 43215"},
        {"no building",
         "",
         "41 South High Street",
         "Columbus, Ohio 43215",
         "41 South High Street, Columbus, Ohio 43215"},
        {"street alone", "", "41 South High Street", "", "41 South High Street"},
        {"nothing set leaves no separators", "", "", "", ""},
    };
    // Example: with an empty building, only the street and city are joined, by a single ", ". With
    // nothing set, no comma or space is left behind.
    for (const auto& c : cases) {
        GlobalDefaults globals;
        globals.setValue(GlobalDefault::BuildingDesignation, QString::fromUtf8(c.building));
        globals.setValue(GlobalDefault::StreetAddress, QString::fromUtf8(c.street));
        globals.setValue(GlobalDefault::CityStateZip, QString::fromUtf8(c.city));
        TAnswer store;
        // Defaults72 is called directly here rather than through defaultsRoutineFor, with a fresh
        // globals object for each case.
        Defaults72(store, globals);
        EXPECT_EQ(store.text(kRecordsRequest, 23), QString::fromUtf8(c.address)) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Sales Tax, Certificate of Exemption (page 74)

TEST(ExemptionCertificate, EndsTheReasonWithOnePeriodAndLeavesTheRestAsTyped)
{
    const struct
    {
        const char* name;
        const char* reason;
        const char* printed;
    } cases[] = {
        {"no period", "Resale", "Resale."},
        {"a period already", "Resale.", "Resale."},
        {"empty stays empty", "", ""},
    };
    // Answers 9 and 10 go in and come out unchanged, which shows Calc74 touches only the reason at
    // 16.
    for (const auto& c : cases)
        expectRulesGive(Calc74,
                        kExemptionCertificate,
                        {{16, c.reason}, {9, "flour"}, {10, "5739.02(B)(15)"}},
                        {{16, c.printed}, {9, "flour"}, {10, "5739.02(B)(15)"}},
                        c.name);
}

// ---------------------------------------------------------------------------
// Speed Letter, Blank Form (page 75)

TEST(SpeedLetter, EndsTheMessageWithOnePeriod)
{
    const struct
    {
        const char* name;
        const char* message;
        const char* printed;
    } cases[] = {
        {"no period", "Please call me", "Please call me."},
        {"a period already", "Please call me.", "Please call me."},
        // A question or an exclamation is closed already.
        {"a question", "Can you call me?", "Can you call me?"},
        {"an exclamation", "Thank you!", "Thank you!"},
        {"empty stays empty", "", ""},
    };
    // Only a missing final period is added; text ending in "?" or "!" is printed as typed.
    for (const auto& c : cases)
        expectRulesGive(Calc75, kSpeedLetter, {{15, c.message}}, {{15, c.printed}}, c.name);
}

// ---------------------------------------------------------------------------
// Wage Loss Verification Letter (page 77)

TEST(WageLossLetter, WordsTheEmployeeByTheFirstRowsGender)
{
    const struct
    {
        const char* name;
        const char* gender;
        Answers expected;
    } cases[] = {
        {"a man",
         "M",
         {{15, "his"},
          {17, "his"},
          {18, "his"},
          {19, "His"},
          {22, "His"},
          {20, "he"},
          {23, "he"},
          {24, "him"}}},
        {"a woman",
         "F",
         {{15, "her"},
          {17, "her"},
          {18, "her"},
          {19, "Her"},
          {22, "Her"},
          {20, "she"},
          {23, "she"},
          {24, "her"}}},
        {"lower-case f", "f", {{19, "Her"}, {20, "she"}, {24, "her"}}},
        {"blank gender", "", {{15, "its"}, {19, "Its"}, {20, "it"}, {24, "it"}}},
    };
    // The pronouns follow the first row's gender at 71, and a lower-case "f" counts like "F". A
    // blank gender gives the neuter its, Its, it.
    for (const auto& c : cases)
        expectRulesGive(Calc77, kWageLossLetter, {{70, "Renée Okafor"}, {71, c.gender}}, c.expected, c.name);
}

// The injury date at 16 is copied unchanged to 21. The joined names typed at 11 are copied to 13,
// 25 and 27, while the first row alone still gives "she".
TEST(WageLossLetter, CopiesTheEmployeeAndInjuryDateAndStaysSingularForASecondRow)
{
    // The joined names reach the reference line, the statement and the
    // authorization; a second row does not make the pronouns plural.
    expectRulesGive(Calc77,
                    kWageLossLetter,
                    {{11, "Renée Okafor and Ian Park"},
                     {70, "Renée Okafor"},
                     {71, "F"},
                     {73, "Ian Park"},
                     {74, "M"},
                     {16, "1/8/2025"}},
                    {{13, "Renée Okafor and Ian Park"},
                     {25, "Renée Okafor and Ian Park"},
                     {27, "Renée Okafor and Ian Park"},
                     {21, "1/8/2025"},
                     {20, "she"}},
                    "two rows");
}
