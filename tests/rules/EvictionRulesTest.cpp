/*
 * Checks the eviction rules: Calc8 and Defaults8 on the complaint (page 8), and Calc16 and
 * Defaults16 on the notice to leave (page 16). Each test fills a TAnswer store, runs a calc or the
 * defaults, and compares chosen answers. The caption test builds its expected RTF with the helpers
 * below, and the notice test compares a whole page through textsOf. A MessageRecorder's texts()
 * are read to count the messages a run gives.
 */
#include "MessageRecorder.h"
#include "QtPrinters.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/RuleTestSupport.h"
#include "text/ShortDate.h"
#include "text/Wording.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace scrivix;

namespace {

constexpr int kComplaint = 8;
constexpr int kNotice = 16;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::fill;
using ruletests::runTwice;
using ruletests::s;

// Collects the texts of every answer on a page in the order answers() yields them, so a whole page
// can be compared at once and any stray change shows.
QStringList textsOf(const TAnswer& store, int pageNo)
{
    QStringList texts;
    for (const auto& entry : store.answers(pageNo))
        texts.append(entry.text);
    return texts;
}

// The caption lines of a party after the first: a bracket line, then its
// name, street address and city, each ending at the bracket.
QString furtherParty(const char* name, const char* street, const char* city)
{
    return s("\\tab )\\par ") + s(name) + s("\\tab )\\par ") + s(street) + s("\\tab )\\par ") + s(city) +
           s("\\tab )\\par ");
}

QString labelLine(const char* label)
{
    // This is the last caption line of a side: an empty bracket line, then a new paragraph with
    // tab stops at 2304 and 4320 holding the label.
    return s("\\tab ) \\par \\pard\\tx2304\\tx4320\\tab ") + s(label) + s(" \\tab )\\par ");
}

} // namespace

// Plaintiffs take three answers per party from 70 (name, street, city), and defendants take three
// from 130. Captions 198 and 199 put the first party's name in capitals beside CASE NO. and JUDGE,
// or beside the complaint's title. Each further party follows through furtherParty, and the label
// is plural when a side lists more than one party.
TEST(EvictionComplaint, CaptionNamesEveryPartyWithItsAddressBesideTheBrackets)
{
    const struct
    {
        const char* name;
        Answers parties;
        QString plaintiffs;
        QString defendants;
    } cases[] = {
        {"one plaintiff, three defendants",
         {{70, "Brookside Gardens LLC"},
          {71, "2250 Detroit Avenue"},
          {72, "Lakewood, Ohio 44107"},
          {130, "María Ortega"},
          {131, "1471 Riverside Drive"},
          {132, "Lakewood, Ohio 44107"},
          {133, "Dmitri Fenwick"},
          {134, "9 Elm Court"},
          {135, "Parma, Ohio 44129"},
          {136, "Søren Åberg"},
          {137, "1471 Riverside Drive"},
          {138, "Lakewood, Ohio 44107"}},
         s("\\pard\\tx4320\\tx5040 BROOKSIDE GARDENS LLC\\tab )\\tab CASE NO.\\par 2250 Detroit Avenue\\tab "
           ")\\par Lakewood, Ohio 44107\\tab )\\tab JUDGE\\par ") +
             labelLine("Plaintiff"),
         s("\\pard\\tx4320\\tx5040 MARÍA ORTEGA\\tab )\\tab COMPLAINT\\par 1471 Riverside Drive\\tab )\\tab "
           "FORCIBLE ENTRY AND \\par Lakewood, Ohio 44107\\tab )\\tab DETAINER AND DAMAGES \\par ") +
             furtherParty("DMITRI FENWICK", "9 Elm Court", "Parma, Ohio 44129") +
             furtherParty("SØREN ÅBERG", "1471 Riverside Drive", "Lakewood, Ohio 44107") +
             labelLine("Defendants")},
        // A party typed below an empty row is still a party: it is named in
        // the caption, and the side is plural.
        {"rows 1 and 3 of each list",
         {{70, "Ann Lee"},
          {71, "1 Main St"},
          {72, "Akron"},
          {76, "Bo Lee"},
          {77, "2 Main St"},
          {78, "Kent"},
          {136, "Cy Doe"},
          {137, "3 Oak St"},
          {138, "Berea"},
          {142, "Di Roe"},
          {143, "4 Oak St"},
          {144, "Solon"}},
         s("\\pard\\tx4320\\tx5040 ANN LEE\\tab )\\tab CASE NO.\\par 1 Main St\\tab )\\par Akron\\tab )\\tab "
           "JUDGE"
           "\\par ") +
             furtherParty("BO LEE", "2 Main St", "Kent") + labelLine("Plaintiffs"),
         s("\\pard\\tx4320\\tx5040 CY DOE\\tab )\\tab COMPLAINT\\par 3 Oak St\\tab )\\tab FORCIBLE ENTRY AND "
           "\\par Berea\\tab )\\tab DETAINER AND DAMAGES \\par ") +
             furtherParty("DI ROE", "4 Oak St", "Solon") + labelLine("Defendants")},
        // Nobody listed yet: the first party's lines stand empty beside the
        // texts beyond the brackets.
        {"no parties",
         {},
         s("\\pard\\tx4320\\tx5040 \\tab )\\tab CASE NO.\\par \\tab )\\par \\tab )\\tab JUDGE\\par ") +
             labelLine("Plaintiff"),
         s("\\pard\\tx4320\\tx5040 \\tab )\\tab COMPLAINT\\par \\tab )\\tab FORCIBLE ENTRY AND \\par \\tab "
           ")\\tab "
           "DETAINER AND DAMAGES \\par ") +
             labelLine("Defendant")},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kComplaint, c.parties);
        runTwice(Calc8, store, kComplaint, c.name);
        EXPECT_EQ(store.text(kComplaint, 198), c.plaintiffs) << c.name;
        EXPECT_EQ(store.text(kComplaint, 199), c.defendants) << c.name;
    }
}

// Verbs and labels follow each side's count: one party gives Plaintiff states and Defendant is,
// and two give the plural forms.
TEST(EvictionComplaint, WordingAgreesWithTheNumberOfEachSide)
{
    const struct
    {
        const char* name;
        Answers parties;
        Answers expected;
    } cases[] = {
        {"one landlord, one tenant",
         {{70, "Ann Lee"}, {130, "Cy Doe"}},
         {{5, "Plaintiff"},
          {21, "Plaintiff"},
          {68, "Plaintiff"},
          {23, "states"},
          {44, "is"},
          {45, "Plaintiff demands"},
          {63, "Plaintiff demands"},
          {49, "Plaintiff repeats"},
          {7, "Defendant"},
          {24, "Defendant"},
          {64, "Defendant"},
          {42, "Defendant is"},
          {50, "Defendant owes"}}},
        {"two landlords, two tenants",
         {{70, "Ann Lee"}, {73, "Bo Lee"}, {130, "Cy Doe"}, {133, "Di Roe"}},
         {{5, "Plaintiffs"},
          {21, "Plaintiffs"},
          {68, "Plaintiffs"},
          {23, "state"},
          {44, "are"},
          {45, "Plaintiffs demand"},
          {63, "Plaintiffs demand"},
          {49, "Plaintiffs repeat"},
          {7, "Defendants"},
          {24, "Defendants"},
          {64, "Defendants"},
          {42, "Defendants are"},
          {50, "Defendants owe"}}},
        // One party typed in the second row alone is still one party.
        {"one of each, in the second row",
         {{73, "Bo Lee"}, {133, "Di Roe"}},
         {{5, "Plaintiff"}, {23, "states"}, {7, "Defendant"}, {42, "Defendant is"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kComplaint, c.parties);
        Calc8(store);
        expectAnswers(store, kComplaint, c.expected, c.name);
    }
}

// Calc8 runs once. Rent 1000 in 203 becomes 1,000.00 and is copied to 205 over the stale 800.00,
// and both are worded (32, 52). 204 is copied to 206 and 207, with words in 34, 54 and 58. The
// empty 208 gives 0.00, 33 is copied to 53, and date 211 is copied to 210 and 209.
TEST(EvictionComplaint, CopiedAmountsAreWordedInTheSameCalculation)
{
    MessageRecorder recorder;
    TAnswer store;
    fill(store,
         kComplaint,
         {{1, "Lakewood Municipal Court"},
          {3, "Cuyahoga"},
          {203, "1000"},
          {204, "1900.5"},
          {208, ""},
          {33, "month"},
          {211, "3/14/2025"},
          // Left in a stored client from an earlier calculation.
          {205, "800.00"},
          {52, "Eight Hundred and 00/100"}});
    Calc8(store);
    expectAnswers(store,
                  kComplaint,
                  {{1, "LAKEWOOD MUNICIPAL COURT"},
                   {3, "CUYAHOGA"},
                   {203, "1,000.00"},
                   {32, "One Thousand and 00/100"},
                   {205, "1,000.00"},
                   {52, "One Thousand and 00/100"},
                   {53, "month"},
                   {204, "1,900.50"},
                   {34, "One Thousand Nine Hundred and 50/100"},
                   {206, "1,900.50"},
                   {54, "One Thousand Nine Hundred and 50/100"},
                   {207, "1,900.50"},
                   {58, "One Thousand Nine Hundred and 50/100"},
                   {208, "0.00"},
                   {65, "No and 00/100"},
                   {210, "3/14/2025"},
                   {209, "3/14/2025"}},
                  "amounts");
    EXPECT_TRUE(recorder.texts().isEmpty());

    // An unreadable rent is reported once, not again for each of its copies.
    store.setText(kComplaint, 203, s("nine fifty"));
    // After the unreadable rent, exactly one message is recorded, and both 203 and its copy 205
    // fall to 0.00.
    Calc8(store);
    EXPECT_EQ(recorder.texts().size(), 1);
    expectAnswers(
        store, kComplaint, {{203, "0.00"}, {205, "0.00"}, {52, "No and 00/100"}}, "unreadable rent");
}

// Answers typed before the defaults run, 201 on page 8 and 3 on page 16, keep their text. The
// county goes to the complaint in capitals (3) and to the notice as set (4). Notice date 9 is
// today's date passed through ShortDate::format and ConvertDate.
TEST(EvictionDefaults, FillTheCourtCountyTheAttorneyAndTheNoticeWhenEmpty)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, s("Beatriz Alcántara-Hughes"));
    globals.setValue(GlobalDefault::BuildingDesignation, s("Suite 1200"));
    globals.setValue(GlobalDefault::StreetAddress, s("1300 East Ninth Street"));
    globals.setValue(GlobalDefault::CityStateZip, s("Cleveland, Ohio 44114"));
    globals.setValue(GlobalDefault::TelephoneFax, s("(216) 555-0188"));
    globals.setValue(GlobalDefault::EMail, s("ba@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, s("0079912"));
    globals.setValue(GlobalDefault::PoliticalSubdivision, s("City"));
    globals.setValue(GlobalDefault::City, s("Lakewood"));
    globals.setValue(GlobalDefault::County, s("Cuyahoga"));

    TAnswer store;
    store.setText(kComplaint, 201, s("typed by hand"));
    store.setText(kNotice, 3, s("Rocky River"));
    Defaults8(store, globals);
    Defaults16(store, globals);
    expectAnswers(store,
                  kComplaint,
                  {{3, "CUYAHOGA"},
                   {67, "Beatriz Alcántara-Hughes"},
                   {69, "1300 East Ninth Street"},
                   {200, "Cleveland, Ohio 44114"},
                   {201, "typed by hand"},
                   {202, "0079912"},
                   {191, "ba@example.com"}},
                  "complaint");
    expectAnswers(store,
                  kNotice,
                  {{2, "City"},
                   {3, "Rocky River"},
                   {4, "Cuyahoga"},
                   {10, "Beatriz Alcántara-Hughes"},
                   {11, "Suite 1200"},
                   {12, "1300 East Ninth Street"},
                   {13, "Cleveland, Ohio 44114"},
                   {14, "(216) 555-0188"},
                   {191, "ba@example.com"},
                   {192, "0079912"}},
                  "notice");
    EXPECT_EQ(store.text(kNotice, 9), ConvertDate(ShortDate::format(QDate::currentDate())));
}

// Every answer on page 16 is first filled with text of its own. The whole-page comparison then
// shows that Calc16 changes only answers 1 and 8, which go to capitals, and answer 6, which gains
// a closing period unless it already ends in one or is empty.
TEST(NoticeToLeave, CapitalisesTheTenantsAndLandlordClosesTheReasonAndTouchesNothingElse)
{
    const struct
    {
        const char* reason;
        const char* closed;
    } reasons[] = {
        {"You have failed to pay the rent due on March 1, 2025",
         "You have failed to pay the rent due on March 1, 2025."},
        {"Your lease ended on May 31, 2025.", "Your lease ended on May 31, 2025."},
        {"", ""},
    };
    for (const auto& c : reasons) {
        TAnswer store;
        for (int answerNo = 0; answerNo < TAnswer::AnswersPerPage; ++answerNo)
            store.setText(kNotice, answerNo, QStringLiteral("answer %1").arg(answerNo));
        fill(store,
             kNotice,
             {{1, "María Ortega and Dmitri Fenwick"}, {6, c.reason}, {8, "Brookside Gardens LLC"}});
        QStringList expected = textsOf(store, kNotice);
        expected[1] = s("MARÍA ORTEGA AND DMITRI FENWICK");
        expected[6] = s(c.closed);
        expected[8] = s("BROOKSIDE GARDENS LLC");
        runTwice(Calc16, store, kNotice, c.reason);
        EXPECT_EQ(textsOf(store, kNotice), expected) << c.reason;
    }
}
