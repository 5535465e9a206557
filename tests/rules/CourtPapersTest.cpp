// The court papers: the notices of appeal and of appearance, the criminal
// demand and motion for discovery, the notice of deposition and the
// stipulation for dismissal.

#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PageRules.h"
#include "rules/RuleTestSupport.h"

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

// The page numbers these forms occupy in the answer store, one per form.
constexpr int kAppeal = 59;
constexpr int kAppearance = 60;
constexpr int kDemand = 66;
constexpr int kMotion = 67;
constexpr int kDeposition = 69;
constexpr int kDismissal = 70;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::expectRulesGive;
using ruletests::fill;
using ruletests::runTwice;

} // namespace

// ---------------------------------------------------------------------------
// Appeal, Notice of (page 59)

TEST(NoticeOfAppeal, WordsTheSidesAndTheAppellantByTheFirstRowsMark)
{
    // The marks are read from 72 (the plaintiffs' first row) and 102 (the defendants' first row).
    // Only "A" or "a" counts as a mark: "Ab" and a mark in 105 do not. When both sides are marked
    // the notice is the plaintiffs'. Two names make the plural ("Plaintiffs-Appellants", "give",
    // "they are"), and a company with a blank gender takes "it is".
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"two plaintiffs, the first marked in lower case, appeal",
         {{70, "Ana Ruiz"},
          {71, "F"},
          {72, "a"},
          {73, "Li Wen"},
          {4, "Ana Ruiz and Li Wen"},
          {100, "Acme LLC"},
          {6, "Acme LLC"}},
         {{5, "Plaintiffs-Appellants"},
          {7, "Defendant"},
          {10, "Plaintiffs-Appellants"},
          {11, "Ana Ruiz and Li Wen"},
          {12, "give"},
          {33, "they are"},
          {20, "Plaintiffs-Appellants"},
          {32, "Plaintiffs-Appellants"}}},
        {"a company defendant of blank gender appeals",
         {{70, "Ana Ruiz"}, {71, "F"}, {100, "Acme LLC"}, {102, "A"}, {6, "Acme LLC"}},
         {{5, "Plaintiff"},
          {7, "Defendant-Appellant"},
          {10, "Defendant-Appellant"},
          {11, "Acme LLC"},
          {12, "gives"},
          {33, "it is"},
          {20, "Defendant-Appellant"}}},
        {"one woman defendant appeals", {{100, "Rosa Díaz"}, {101, "f"}, {102, "A"}}, {{33, "she is"}}},
        {"a mark in the second row is not seen",
         {{100, "Rosa Díaz"}, {103, "Tom Díaz"}, {104, "M"}, {105, "A"}},
         {{7, "Defendants"}, {10, "Defendants"}}},
        {"a mark that is more than A is no mark", {{70, "Ana Ruiz"}, {72, "Ab"}}, {{5, "Plaintiff"}}},
        // Both sides marked: the plaintiffs' notice, signed for the plaintiffs.
        {"both sides marked",
         {{70, "Ana Ruiz"}, {71, "F"}, {72, "A"}, {100, "Tom Díaz"}, {101, "M"}, {102, "A"}},
         {{5, "Plaintiff-Appellant"},
          {7, "Defendant-Appellant"},
          {10, "Plaintiff-Appellant"},
          {33, "she is"},
          {20, "Plaintiff-Appellant"}}},
        {"the caption in capitals, the attorney copied",
         {{1, "Court of Common Pleas"}, {2, "24 cv 3512"}, {3, "Lucas"}, {19, "Åsa Berg"}},
         {{1, "COURT OF COMMON PLEAS"}, {2, "24 CV 3512"}, {3, "LUCAS"}, {31, "Åsa Berg"}}},
    };
    // expectRulesGive receives the rules, the page, the inputs, the expected answers and the case
    // name for each row.
    for (const auto& c : cases)
        expectRulesGive(Calc59, kAppeal, c.input, c.expected, c.name);
}

// Counsel's designation follows the appealing side: a mark taken away must not
// leave the notice signed for the side that no longer appeals.
TEST(NoticeOfAppeal, CounselSignsForTheSideTheNoticeNamesWhenTheMarkIsTakenAway)
{
    // The rules first run once with the plaintiff marked. The mark is then removed and the rules
    // rerun, and answers 10, 11, 20, 32 and 33 must be recomputed for the male defendant rather
    // than left from the marked run. Answer 11 ends empty because no side appeals.
    TAnswer store;
    fill(store, kAppeal, {{70, "Ana Ruiz"}, {71, "F"}, {72, "A"}, {100, "Tom Díaz"}, {101, "M"}});
    Calc59(store);
    expectAnswers(store, kAppeal, {{20, "Plaintiff-Appellant"}}, "marked");
    store.setText(kAppeal, 72, QString());
    runTwice(Calc59, store, kAppeal, "unmarked");
    expectAnswers(store,
                  kAppeal,
                  {{10, "Defendant"}, {11, ""}, {20, "Defendant"}, {32, "Defendant"}, {33, "he is"}},
                  "unmarked");
}

TEST(NoticeOfAppeal, KeepsTheWordsThePreparerTypedOver)
{
    // Answers 11 and 33 are flagged as overridden and keep their typed text. Answer 12 is not
    // flagged, so it is still recomputed, to "gives" for the one defendant.
    TAnswer store;
    fill(store,
         kAppeal,
         {{100, "Acme LLC"},
          {102, "A"},
          {10, "Defendant-Appellant"},
          {11, "Acme LLC, by its receiver"},
          {33, "the receiver is"}});
    for (const int answer : {11, 33})
        store.setOvRide(kAppeal, answer, true);
    // Changing the gender after the typing shows that the flagged answers keep their text even
    // when their inputs change.
    store.setText(kAppeal, 101, QStringLiteral("M"));
    runTwice(Calc59, store, kAppeal, "overridden");
    expectAnswers(store,
                  kAppeal,
                  {{11, "Acme LLC, by its receiver"}, {33, "the receiver is"}, {12, "gives"}},
                  "overridden");
}

// ---------------------------------------------------------------------------
// Appearance, Notice of (page 60)

TEST(NoticeOfAppearance, NamesTheClientsSideByThePlaintiffsFirstRowMark)
{
    // Only a "C" or "c" in 72 (the plaintiffs' first row) makes the plaintiffs the client. Without
    // it the client is the defendants, and a mark in 102 is ignored. Answer 9 copies the client
    // names from 4 or 5. Answer 10 gives the designation, 12 joins it to the names with a comma
    // and 24 with a space. Answers 25 and 26 label the sides, plural when a side has two names.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one client plaintiff",
         {{70, "Ana Ruiz"},
          {72, "C"},
          {4, "Ana Ruiz"},
          {100, "Acme LLC"},
          {103, "Tom Díaz"},
          {5, "Acme LLC and Tom Díaz"}},
         {{25, "Plaintiff"},
          {26, "Defendants"},
          {9, "Ana Ruiz"},
          {10, "Plaintiff"},
          {12, "Plaintiff, Ana Ruiz"},
          {24, "Plaintiff Ana Ruiz"}}},
        {"no mark: the defendants",
         {{70, "Ana Ruiz"}, {73, "Li Wen"}, {4, "Ana Ruiz and Li Wen"}, {100, "Acme LLC"}, {5, "Acme LLC"}},
         {{25, "Plaintiffs"}, {9, "Acme LLC"}, {10, "Defendant"}, {12, "Defendant, Acme LLC"}}},
        {"a lower-case c marks the client",
         {{70, "Ana Ruiz"}, {72, "c"}, {4, "Ana Ruiz"}},
         {{10, "Plaintiff"}}},
        {"a mark on the defendants' first row is not read",
         {{100, "Acme LLC"}, {102, "C"}, {70, "Ana Ruiz"}, {4, "Ana Ruiz"}, {5, "Acme LLC"}},
         {{9, "Acme LLC"}}},
        // No client listed yet: the designation alone, no dangling comma.
        {"no client names yet", {}, {{12, "Defendant"}, {24, "Defendant"}}},
        {"the attorney in capitals",
         {{8, "Åsa Berg"}, {1, "court of common pleas"}},
         {{11, "Åsa Berg"}, {23, "ÅSA BERG"}, {1, "COURT OF COMMON PLEAS"}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc60, kAppearance, c.input, c.expected, c.name);
}

// ---------------------------------------------------------------------------
// Criminal Demand For Discovery (page 66)

TEST(CriminalDemandForDiscovery, CopiesTheNamesAndLeavesNoBlankLetterheadLine)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"building and street",
         {{2, "Carew Tower, Suite 1850"}, {3, "441 Vine Street"}, {7, "Laura Chen"}, {12, "Joaquín Ferrer"}},
         {{22, "/*2/\\line /*3/"}, {18, "Laura Chen"}, {19, "Joaquín Ferrer"}}},
        {"no building", {{3, "441 Vine Street"}}, {{22, "/*3/"}}},
        {"a blank building", {{2, "  "}, {3, "441 Vine Street"}}, {{22, "/*3/"}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc66, kDemand, c.input, c.expected, c.name);
}

// The letterhead and signature defaults leave an answer the preparer typed
// over alone, even when it was emptied; the date is filled whenever empty.
TEST(CriminalDemandForDiscovery, DefaultsRespectTheOverrideFlagExceptForTheDate)
{
    // Answers 2, 6 and 16 are flagged before any text exists. Answers 2 and 16 then stay empty.
    // Answer 3 is not flagged but already typed, and keeps "9 Elm St.".
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Åsa Berg"));
    globals.setValue(GlobalDefault::BuildingDesignation, QStringLiteral("Suite 4"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("1 Main St."));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("aberg@example.com"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0091234"));
    TAnswer store;
    for (const int answer : {2, 6, 16})
        store.setOvRide(kDemand, answer, true);
    store.setText(kDemand, 3, QStringLiteral("9 Elm St."));
    Defaults66(store, globals);
    expectAnswers(
        store,
        kDemand,
        {{1, "Åsa Berg"}, {2, ""}, {3, "9 Elm St."}, {17, "aberg@example.com"}, {15, "Åsa Berg"}, {16, ""}},
        "demand");
    // No Month or Year global is set here, so only answer 6 being non-empty is checked, not its
    // text.
    EXPECT_FALSE(store.text(kDemand, 6).isEmpty());
}

// ---------------------------------------------------------------------------
// Criminal Motion For Discovery (page 67)

TEST(CriminalMotionForDiscovery, CopiesTheDefendantTheStateAndCounselInCapitals)
{
    // The court, case number and county come back in capitals. The defendant in 5 is copied to 8
    // and 15, and the state in 4 to 20. Counsel in 9 is written in capitals to 14 and 25.
    expectRulesGive(Calc67,
                    kMotion,
                    {{1, "court of common pleas"},
                     {2, "b 2500417"},
                     {3, "Hamilton"},
                     {4, "State of Ohio"},
                     {5, "Joaquín Ferrer"},
                     {9, "Tobias Lindqvist-Moreau"}},
                    {{1, "COURT OF COMMON PLEAS"},
                     {2, "B 2500417"},
                     {3, "HAMILTON"},
                     {8, "Joaquín Ferrer"},
                     {15, "Joaquín Ferrer"},
                     {20, "State of Ohio"},
                     {14, "TOBIAS LINDQVIST-MOREAU"},
                     {25, "TOBIAS LINDQVIST-MOREAU"}},
                    "motion");
}

// Counsel always signs for the defendant the caption names.
TEST(CriminalMotionForDiscovery, SignsForTheDefendantEvenOverATypedOverName)
{
    // Answer 15 is flagged as overridden with other text, yet the rules still replace it with the
    // defendant from 5.
    TAnswer store;
    fill(store, kMotion, {{5, "Joaquín Ferrer"}, {15, "someone else"}});
    store.setOvRide(kMotion, 15, true);
    runTwice(Calc67, store, kMotion, "motion");
    expectAnswers(store, kMotion, {{15, "Joaquín Ferrer"}}, "motion");
}

// ---------------------------------------------------------------------------
// Deposition, Notice of (page 69)

TEST(NoticeOfDeposition, NamesTheSubpoenaOnlyWhenDocumentsAreToBeProduced)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
        bool asksForDocuments;
    } cases[] = {
        {"documents named",
         {{22, "all medical records | all pay stubs"},
          {11, "Renée Dubois"},
          {20, "Defendants"},
          {23, "Åsa Berg"}},
         {{10, "SUBPOENA DUCES TECUM"},
          {22, "all medical records | all pay stubs."},
          {21, "Renée Dubois"},
          {24, "Defendants"},
          {32, "Defendants"},
          {31, "Åsa Berg"}},
         true},
        {"no documents", {{11, "Renée Dubois"}}, {{10, ""}, {35, ""}, {21, "Renée Dubois"}}, false},
        {"the caption in capitals",
         {{1, "court of common pleas"}, {3, "Franklin"}},
         {{1, "COURT OF COMMON PLEAS"}, {3, "FRANKLIN"}},
         false},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kDeposition, c.input);
        runTwice(Calc69, store, kDeposition, c.name);
        expectAnswers(store, kDeposition, c.expected, c.name);
        const QString sentence = store.text(kDeposition, 35);
        EXPECT_EQ(sentence.contains(QLatin1String("/*21/")) && sentence.endsWith(QLatin1String("/*22/")),
                  c.asksForDocuments)
            << c.name << ": " << sentence.toStdString();
    }
}

// A title line computed earlier is cleared once the documents are taken out.
TEST(NoticeOfDeposition, DropsTheSubpoenaWhenTheDocumentsAreEmptied)
{
    // The rules run once with documents so that 10 and 35 are filled. Answer 22 is then emptied
    // and the rules rerun, so both must end empty rather than keep the earlier text.
    TAnswer store;
    fill(store, kDeposition, {{22, "all medical records"}});
    Calc69(store);
    store.setText(kDeposition, 22, QString());
    runTwice(Calc69, store, kDeposition, "emptied");
    expectAnswers(store, kDeposition, {{10, ""}, {35, ""}}, "emptied");
}

// ---------------------------------------------------------------------------
// Dismissal, Stipulation For (page 70)

TEST(StipulationForDismissal, CopiesTheSidesAndWordsThePrejudice)
{
    // The sides in 4 through 7 are copied: 4 to 10, 5 to 25 and 14, 6 to 11, and 7 to 26 and 20.
    // Only an upper-case "X" in 30 gives "with prejudice"; otherwise answer 31 reads "without
    // prejudice". The names in 13 and 19 are turned into capitals.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"with prejudice",
         {{4, "Buckeye LLC"},
          {5, "Plaintiff"},
          {6, "Ana Ruiz"},
          {7, "Defendant"},
          {30, "X"},
          {13, "Åsa Berg"},
          {19, "li wen"}},
         {{10, "Buckeye LLC"},
          {25, "Plaintiff"},
          {14, "Plaintiff"},
          {11, "Ana Ruiz"},
          {26, "Defendant"},
          {20, "Defendant"},
          {31, "with prejudice"},
          {13, "ÅSA BERG"},
          {19, "LI WEN"}}},
        {"no tick: without prejudice", {}, {{31, "without prejudice"}}},
        {"a lower-case x is no tick", {{30, "x"}}, {{31, "without prejudice"}}},
    };
    for (const auto& c : cases)
        expectRulesGive(Calc70, kDismissal, c.input, c.expected, c.name);
}

TEST(StipulationForDismissal, KeepsTheNamesThePreparerTypedOver)
{
    // The flagged answers 11 and 20 keep their typed text, while the unflagged 26 is still copied
    // from 7.
    TAnswer store;
    fill(store,
         kDismissal,
         {{6, "Ana Ruiz"}, {7, "Defendant"}, {11, "Ana Ruiz, individually"}, {20, "Defendant pro se"}});
    for (const int answer : {11, 20})
        store.setOvRide(kDismissal, answer, true);
    runTwice(Calc70, store, kDismissal, "overridden");
    expectAnswers(store,
                  kDismissal,
                  {{11, "Ana Ruiz, individually"}, {20, "Defendant pro se"}, {26, "Defendant"}},
                  "overridden");
}

// The office's data goes into the block of the side the user acts for.
TEST(StipulationForDismissal, DefaultsFillTheCounselBlockOfTheUsersOwnSide)
{
    // A tick in 69 fills the plaintiffs' counsel block (13, 15, 27), and a tick in 68 the
    // defendants' (19, 21, 28). Both ticks fill both blocks. A name already typed in 19 is kept.
    // The county goes to 3 even with no tick.
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, QStringLiteral("Franklin"));
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Åsa Berg"));
    globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("1 Main St."));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("aberg@example.com"));
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"neither side ticked",
         {},
         {{3, "Franklin"}, {13, ""}, {15, ""}, {27, ""}, {19, ""}, {21, ""}, {28, ""}}},
        {"for the plaintiffs",
         {{69, "X"}},
         {{13, "Åsa Berg"}, {15, "1 Main St."}, {27, "aberg@example.com"}, {19, ""}, {21, ""}}},
        {"for the defendants, a name already typed",
         {{68, "X"}, {19, "Li Wen"}},
         {{13, ""}, {19, "Li Wen"}, {21, "1 Main St."}, {28, "aberg@example.com"}}},
        {"both ticked", {{68, "X"}, {69, "X"}}, {{13, "Åsa Berg"}, {19, "Åsa Berg"}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kDismissal, c.input);
        Defaults70(store, globals);
        expectAnswers(store, kDismissal, c.expected, c.name);
    }
}

TEST(CourtPapers, DefaultsFillTheAttorneyAndTheDatesOnlyWhereEmpty)
{
    // County "Summit" fills the empty answer 3, while "Medina", typed in 13 beforehand, stays. The
    // attorney, registration number and e-mail go to 19, 24 and 16.
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::County, QStringLiteral("Summit"));
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Åsa Berg"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, QStringLiteral("0091234"));
    globals.setValue(GlobalDefault::EMail, QStringLiteral("aberg@example.com"));
    TAnswer store;
    store.setText(kAppeal, 13, QStringLiteral("Medina"));
    Defaults59(store, globals);
    expectAnswers(
        store,
        kAppeal,
        {{3, "Summit"}, {13, "Medina"}, {19, "Åsa Berg"}, {24, "0091234"}, {16, "aberg@example.com"}},
        "notice of appeal");
}
