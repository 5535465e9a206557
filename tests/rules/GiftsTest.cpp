// The gift papers: the anatomical gift by the next of kin and the donor's own
// anatomical gift, the gift inter vivos, the deed of gift, and the acceptance
// and renunciation of a gift.

#include "QtPrinters.h"
#include "core/GlobalDefaults.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PageRules.h"
#include "rules/RuleTestSupport.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace scrivix;

namespace {

constexpr int kNextOfKin = 23;
constexpr int kInterVivos = 24;
constexpr int kDeedOfGift = 25;
constexpr int kAcceptance = 26;
constexpr int kRenunciation = 27;
constexpr int kDonorsOwnGift = 78;

using ruletests::Answers;
using ruletests::expectAnswers;
using ruletests::fill;
using ruletests::s;

// Runs the page's rule set twice: the second run must change nothing.
void runTwice(int pageNo, TAnswer& store, const char* name)
{
    // ruleSetFor returns a null RuleSet for a page that has no rules, so this check comes before
    // the run. ASSERT_NE inside a void helper returns only from this helper. The calling test goes
    // on and checks answers that were never computed.
    const RuleSet rules = ruleSetFor(pageNo);
    ASSERT_NE(rules, nullptr) << name;
    // Hands the page's rules to the shared helper, which applies them twice to the same store. The
    // name labels any failure with the case being run.
    ruletests::runTwice(rules, store, pageNo, name);
}

// The 33-underscore signature line that the expected signature blocks below put before each person
// who signs on a line of their own. The comparisons are exact, so its length must match the rules'
// output.
const QString kLine = QString(33, QLatin1Char('_'));

} // namespace

// ---------------------------------------------------------------------------
// Gift, Anatomical, By Next of Kin (page 23)

TEST(AnatomicalGiftByNextOfKin, WordsWhatIsGivenAndTheMakersClass)
{
    // Each case fills only its input answers into an empty store. After both runs it checks only
    // the listed answers, so any answer not listed is left unchecked.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"nothing named: whatever is needed, the maker alone in the class",
         {{28, "Ana Núñez"}},
         {{193, "any needed organs, tissues or eyes."},
          {194, "No other member of my class is reasonably available."},
          {195, "the person or organization entitled to receive it under Chapter 2108. of the Revised Code"},
          {28, "ANA NÚÑEZ"}}},
        {"parts named, other children of the decedent, a named recipient",
         {{26, "the kidneys and the corneas"},
          {8, "X"},
          {17, "Lifeline of Ohio"},
          {29, "é. ward"},
          {30, "X"}},
         {{26, "the kidneys and the corneas."},
          {193, "only the following organs, tissues or eyes: /*26/"},
          {194,
           "Other members of my class are reasonably available. I know of no objection to this gift by any "
           "of them."},
          {195, "/*17/"},
          {29, "É. WARD"}}},
        {"a lower-case x is no tick",
         {{8, "x"}},
         {{194, "No other member of my class is reasonably available."}}},
    };
    // A fresh store per case keeps answers from one case from leaking into the next.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kNextOfKin, c.input);
        runTwice(kNextOfKin, store, c.name);
        expectAnswers(store, kNextOfKin, c.expected, c.name);
    }
}

// Runs the defaults routines for pages 23 and 78 directly, with no rule set. The routines read
// city, state and attorney name from the globals.
TEST(AnatomicalGifts, DefaultsDateThePapersTodayAndLeaveTypedAnswers)
{
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::City, QStringLiteral("Toledo"));
    globals.setValue(GlobalDefault::State, QStringLiteral("Ohio"));
    globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Dana Ortiz"));
    TAnswer store;
    store.setText(kNextOfKin, 37, QStringLiteral("March 3, 2026"));
    Defaults23(store, globals);
    Defaults78(store, globals);

    // The date's wording is not pinned down here, so the check only requires that it ends with the
    // current year.
    const QString today = store.text(kNextOfKin, 36);
    EXPECT_TRUE(today.endsWith(QString::number(QDate::currentDate().year()))) << today.toStdString();
    // Answers 36 and 38 of page 23 both take today's date. Answer 37 was typed beforehand and must
    // keep its text.
    EXPECT_EQ(store.text(kNextOfKin, 38), today);
    EXPECT_EQ(store.text(kNextOfKin, 37), QStringLiteral("March 3, 2026"));
    // The attorney name from the globals lands in answer 31 of page 23.
    EXPECT_EQ(store.text(kNextOfKin, 31), QStringLiteral("Dana Ortiz"));
    // Page 78 takes city and state into answers 13 and 14, and today's date into 12, the same text
    // as page 23's answer 36.
    expectAnswers(store, kDonorsOwnGift, {{13, "Toledo"}, {14, "Ohio"}}, "donor's own gift");
    EXPECT_EQ(store.text(kDonorsOwnGift, 12), today);
    // The donor's own gift is printed as typed: no rule set runs over it.
    EXPECT_EQ(ruleSetFor(kDonorsOwnGift), nullptr);
    // Page 78 has a defaults routine but no rule set, so its answers are filled once and then
    // printed as typed.
    EXPECT_NE(defaultsRoutineFor(kDonorsOwnGift), nullptr);
}

// ---------------------------------------------------------------------------
// Gift, Inter Vivos (page 24)

TEST(GiftInterVivos, ListsEveryDoneeWithTheAddressWhereverTheRowStands)
{
    const struct
    {
        const char* name;
        Answers input;
        const char* list;
        const char* doneeWord;
    } cases[] = {
        {"no donee", {}, "", "Donee"},
        {"one donee", {{70, "Zoë Park"}, {71, "12 Elm St."}}, "/*25/\\tab /*26/", "Donee"},
        {"two donees",
         {{70, "Zoë Park"}, {71, "12 Elm St."}, {73, "Ian Park"}, {74, "4 Oak Ave."}},
         "/*25/\\tab /*26/\\par /*27/\\tab /*28/",
         "Donees"},
        // The donee in row 3 is listed, and the empty row 2 leaves no blank line.
        {"rows 1 and 3",
         {{70, "Zoë Park"}, {71, "12 Elm St."}, {76, "Ian Park"}, {77, "4 Oak Ave."}},
         "/*25/\\tab /*26/\\par /*29/\\tab /*30/",
         "Donee"},
        {"the tenth row", {{97, "Tenth Donee"}, {98, "Dayton"}}, "/*43/\\tab /*44/", "Donee"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kInterVivos, c.input);
        runTwice(kInterVivos, store, c.name);
        // The list skips empty rows without leaving a blank line. The singular or plural word
        // follows the second row only, so rows 1 and 3 together still read "Donee".
        EXPECT_EQ(store.text(kInterVivos, 199), s(c.list)) << c.name;
        EXPECT_EQ(store.text(kInterVivos, 195), s(c.doneeWord)) << c.name;
    }
}

// One store with rows 1, 2 and 10 filled checks every copy the rule set makes in a single pass.
TEST(GiftInterVivos, CopiesTheRowsTheDonorAndTheDoneesNames)
{
    TAnswer store;
    fill(store,
         kInterVivos,
         {{1, "Renée Dubois"},
          {14, "My 1965 Steinway grand piano, serial no. 412233"},
          {190, "Zoë Park and Grace Church"},
          {70, "Zoë Park"},
          {71, "12 Elm St."},
          {73, "Grace Church"},
          {74, "4 Oak Ave."},
          {97, "Tenth Donee"},
          {98, "Dayton"}});
    // The donor's name in 1 is capitalised into 17, and the description in 14 gains a closing
    // period. Answer 190 is copied into both 13 and 15.
    runTwice(kInterVivos, store, "gift");
    // Answer 29 is expected to be empty because row 3 was never typed, so its copy stays blank.
    expectAnswers(store,
                  kInterVivos,
                  {{17, "RENÉE DUBOIS"},
                   {14, "My 1965 Steinway grand piano, serial no. 412233."},
                   {13, "Zoë Park and Grace Church"},
                   {15, "Zoë Park and Grace Church"},
                   {25, "Zoë Park"},
                   {26, "12 Elm St."},
                   {27, "Grace Church"},
                   {28, "4 Oak Ave."},
                   {29, ""},
                   {43, "Tenth Donee"},
                   {44, "Dayton"}},
                  "gift");
    // Each donee accepts over a line of its own, a church through its officer.
    EXPECT_EQ(store.text(kInterVivos, 194),
              kLine + s("\\line /*25/\\line Donee\\par /*27/,\\line Donee\\line\\line By: ") +
                  QString(29, u'_') + s("\\line Its: ") + QString(28, u'_') + s("\\par ") + kLine +
                  s("\\line /*43/\\line Donee"));
}

// ---------------------------------------------------------------------------
// Gift, Deed of (page 25)

TEST(DeedOfGift, WordsTheDonorsByNumberAndGender)
{
    // Gender "M" gives he and his, and a lower-case "f" still gives she and her. A blank gender
    // gives it and its. A filled second row switches every word to the plural.
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"a man",
         {{70, "Tomás Ruiz"}, {71, "M"}},
         {{1, "I"}, {13, "I"}, {14, "my hand"}, {19, "DONOR"}, {29, "donor"}, {36, "he"}, {37, "his"}}},
        {"a woman", {{70, "Ana Ruiz"}, {71, "f"}}, {{36, "she"}, {37, "her"}, {14, "my hand"}}},
        {"a company (blank gender)",
         {{70, "Ruiz Farms, LLC"}, {71, ""}},
         {{1, "I"}, {14, "my hand"}, {36, "it"}, {37, "its"}, {19, "DONOR"}}},
        {"husband and wife",
         {{70, "Tomás Ruiz"}, {71, "M"}, {73, "Ana Ruiz"}, {74, "F"}},
         {{1, "We"},
          {13, "we"},
          {14, "our hands"},
          {19, "DONORS"},
          {29, "donors"},
          {36, "they"},
          {37, "their"}}},
        // Plural only by the second row, as every party block of the deeds.
        {"rows 1 and 3",
         {{70, "Tomás Ruiz"}, {71, "M"}, {76, "Ana Ruiz"}, {77, "F"}},
         {{1, "I"}, {36, "he"}}},
    };
    // Each case runs in its own store, so the gender and number of one case cannot carry into the
    // next.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, kDeedOfGift, c.input);
        runTwice(kDeedOfGift, store, c.name);
        expectAnswers(store, kDeedOfGift, c.expected, c.name);
    }
}

// Rows typed at 70, 76 and 88 leave row 2 empty, and 133 names a second donee. The tick in 40 with
// the name in 41 makes the spouse join the deed.
TEST(DeedOfGift, SignsEveryDonorAsDonorWithTheSpouseReleasingDower)
{
    TAnswer store;
    fill(store,
         kDeedOfGift,
         {{2, "Tomás Ruiz and Ruiz Farms, LLC"},
          {11, "Lot 7 of Maple Acres"},
          {24, "Wood"},
          {30, "Nora Public"},
          {70, "Tomás Ruiz"},
          {71, "M"},
          {76, "Ruiz Farms, LLC"},
          {88, "Fifth Row"},
          {89, "F"},
          {133, "Second Donee"},
          {40, "X"},
          {41, "Ana Ruiz"}});
    // Expected: 11 gains a period, and 2 is copied into 28. The names are capitalised into 20, 22
    // and 52, while 21 stays empty for the empty row. A second donee makes 195 read "Donees".
    runTwice(kDeedOfGift, store, "deed");
    expectAnswers(
        store,
        kDeedOfGift,
        {{11, "Lot 7 of Maple Acres."},
         {28, "Tomás Ruiz and Ruiz Farms, LLC"},
         {24, "WOOD"},
         {30, "NORA PUBLIC"},
         {20, "TOMÁS RUIZ"},
         {21, ""},
         {22, "RUIZ FARMS, LLC"},
         {52, "FIFTH ROW"},
         {42, "ANA RUIZ"},
         {195, "Donees"},
         {196,
          "\\b /*41/\\b0 , spouse of a Donor, joins in this deed and releases to the /*195/ all rights of "
          "dower in the premises."}},
        "deed");
    // The older block takes the rows by position; the deed prints every donor.
    EXPECT_EQ(store.text(kDeedOfGift, 199),
              s("TOMÁS RUIZ\\par\\par\\tab ") + kLine + s("\\par\\tab \\par\\par\\tab ") + kLine +
                  s("\\par\\tab RUIZ FARMS, LLC"));
    // Answer 193 opens with kLine over row 1 as "Donor". "Ruiz Farms, LLC" follows as an
    // organization, with a comma and a By: line.
    const QString signatures = store.text(kDeedOfGift, 193);
    EXPECT_TRUE(
        signatures.startsWith(kLine + s("\\line /*20/\\line Donor\\par /*22/,\\line Donor\\line\\line By:")))
        << signatures.toStdString();
    // The spouse signs last, under a kLine of their own, with the dower release as the capacity.
    EXPECT_TRUE(signatures.endsWith(s("\\line /*52/\\line Donor\\par ") + kLine +
                                    s("\\line /*42/\\line Spouse of a Donor, releasing all rights of dower")))
        << signatures.toStdString();
    // Answer 194 starts with the first donor and names each donor typed. It ends with the spouse's
    // name token.
    const QString acknowledged = store.text(kDeedOfGift, 194);
    EXPECT_TRUE(acknowledged.startsWith(s("Tomás Ruiz, ____")) &&
                acknowledged.contains(s("Ruiz Farms, LLC")) && acknowledged.contains(s("Fifth Row")) &&
                acknowledged.endsWith(s(", and by /*41/")))
        << acknowledged.toStdString();

    // Without the release the spouse neither joins nor signs.
    store.setText(kDeedOfGift, 40, QString());
    // A single direct run suffices here because the double run above has already shown the rules
    // are stable. It redoes 196, 193 and 194 from the cleared tick.
    ruleSetFor(kDeedOfGift)(store);
    EXPECT_EQ(store.text(kDeedOfGift, 196), QString());
    EXPECT_FALSE(store.text(kDeedOfGift, 193).contains(s("/*42/")));
    EXPECT_FALSE(store.text(kDeedOfGift, 194).contains(s("/*41/")));
}

// ---------------------------------------------------------------------------
// Gift, Acceptance of (page 26) and Renunciation of (page 27)

TEST(AcceptanceAndRenunciation, WordTheSignersByNumberOnly)
{
    // Only the number of signers changes the wording, decided by whether the second row at 73 is
    // filled. Acceptance capitalises names from 20 and renunciation from 18, and renunciation's
    // tenth row lands in 55.
    const struct
    {
        const char* name;
        int pageNo;
        Answers input;
        Answers expected;
    } cases[] = {
        {"one donee accepts", kAcceptance, {{70, "Zoë Park"}}, {{1, "I"}, {9, "me"}, {20, "ZOË PARK"}}},
        {"two donees accept",
         kAcceptance,
         {{70, "Zoë Park"}, {73, "Ian Park"}},
         {{1, "We"}, {9, "us"}, {21, "IAN PARK"}}},
        {"one disclaims",
         kRenunciation,
         {{70, "Zoë Park"}},
         {{1, "I"}, {8, "me"}, {10, "me, I"}, {17, "me"}, {18, "ZOË PARK"}}},
        {"two disclaim",
         kRenunciation,
         {{70, "Zoë Park"}, {73, "Ian Park"}, {97, "Tenth Heir"}},
         {{1, "We"}, {8, "us"}, {10, "us, we"}, {17, "us"}, {19, "IAN PARK"}, {55, "TENTH HEIR"}}},
    };
    // Each case names its own page, so one loop covers both papers with the shared helper.
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.pageNo, c.input);
        runTwice(c.pageNo, store, c.name);
        expectAnswers(store, c.pageNo, c.expected, c.name);
    }
}

// For each page: closingPeriod is the answer that gains a period, and capacity is the word printed
// under each signature. firstCapital is where row 1's capitalised name goes.
TEST(AcceptanceAndRenunciation, UnderlinedLinesCarryTheirOwnAnswersAndEverySignerSigns)
{
    const struct
    {
        int pageNo;
        int closingPeriod;
        const char* capacity;
        int firstCapital;
    } pages[] = {{kAcceptance, 8, "Donee", 20}, {kRenunciation, 9, "Disclaimant", 18}};
    for (const auto& page : pages) {
        const std::string name = "page " + std::to_string(page.pageNo);
        TAnswer store;
        // Answers 61 and 62 are notes set beside the first and second signers in answer 199.
        fill(store,
             page.pageNo,
             {{page.closingPeriod, "the piano"},
              {70, "Zoë Park"},
              {73, "Ian Park"},
              {76, "Saint Mary Church"},
              {61, "signed 3/1"},
              {62, "signed 3/2"}});
        runTwice(page.pageNo, store, name.c_str());
        EXPECT_EQ(store.text(page.pageNo, page.closingPeriod), s("the piano.")) << name;
        // Each capitalised name is followed by an underlined line holding its note. The third
        // signer has no note, so it ends the block.
        EXPECT_EQ(store.text(page.pageNo, 199),
                  s("ZOË PARK\\par\\par\\ul\\tab\\ulnone\\tab\\ul signed 3/1\\tab\\ulnone \\par IAN PARK"
                    "\\par\\par\\ul\\tab\\ulnone\\tab\\ul signed 3/2\\tab\\ulnone \\par SAINT MARY CHURCH"))
            << name;

        // A name below an empty row still signs; a parish through its officer.
        store.setText(page.pageNo, 73, QString());
        // A single direct run recomputes 193 and 199 after row 2 is cleared.
        ruleSetFor(page.pageNo)(store);
        const QString capacity = s(page.capacity);
        // The third row's capital sits two past the first. For example, acceptance uses 20+2=22
        // and renunciation 18+2=20.
        const QString third = QStringLiteral("/*%1/").arg(page.firstCapital + 2);
        // Row 1 signs as a person under kLine. Row 3 follows as an organization, with a comma and
        // the By: and Its: blanks, even though row 2 is empty.
        EXPECT_EQ(store.text(page.pageNo, 193),
                  kLine + QStringLiteral("\\line /*%1/\\line ").arg(page.firstCapital) + capacity +
                      s("\\par ") + third + s(",\\line ") + capacity + s("\\line\\line By: ") +
                      QString(29, u'_') + s("\\line Its: ") + QString(28, u'_'))
            << name;
        // With row 2 cleared, answer 199 keeps only the first name and its note, and the church is
        // no longer listed there.
        EXPECT_EQ(store.text(page.pageNo, 199),
                  s("ZOË PARK\\par\\par\\ul\\tab\\ulnone\\tab\\ul signed 3/1\\tab\\ulnone \\par "))
            << name;
    }
}

// When the second disclaimant is a company, answer 194 names the person, then "and" with two
// 20-underscore blanks for the officer's name and title "of" the company.
TEST(Renunciation, AcknowledgesACompanyThroughItsOfficer)
{
    TAnswer store;
    fill(store,
         kRenunciation,
         {{2, "Zoë Park and Park Holdings LLC"}, {70, "Zoë Park"}, {73, "Park Holdings LLC"}});
    // A single run suffices, since only answer 194 is checked.
    ruleSetFor(kRenunciation)(store);
    const QString acknowledged = store.text(kRenunciation, 194);
    const QString officerBlank(20, u'_');
    EXPECT_TRUE(acknowledged.startsWith(s("Zoë Park; and ") + officerBlank + s(", ") + officerBlank +
                                        s(" of Park Holdings LLC")))
        << acknowledged.toStdString();

    // Once row 2 holds a person, answer 194 falls back to the token for answer 2, the parties as
    // typed.
    store.setText(kRenunciation, 73, s("Ian Park"));
    ruleSetFor(kRenunciation)(store);
    EXPECT_EQ(store.text(kRenunciation, 194), s("/*2/"));
}
