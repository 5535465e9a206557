/*
 * Tests for the page-29 rules of the power of attorney. Each test fills or ticks answers in a
 * fresh TAnswer store, runs Calc29 through calculate, and checks the texts it writes. The checks
 * cover article numbering, section and power lettering, the attorneys' appointment and acceptance,
 * the clause choices and the durability wording. calculate also runs Calc29 a second time and
 * requires that run to change nothing, so every rule must give the same result when it reads its
 * own output. numberOf and lettersOf pull the Roman numeral and the power letters out of the
 * rich-text answers so that the tables can compare short strings.
 */
#include "QtPrinters.h"
#include "core/TAnswer.h"
#include "rules/Calcs.h"
#include "rules/PowerTexts.h"
#include "rules/RuleTestSupport.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace scrivix;

namespace {

// Every answer these tests write or read lives on this one page of the store.
constexpr int kPage = 29;

using ruletests::Answers;
using ruletests::s;

// Writes each answer's text in map order. Later calls overwrite earlier ones, so a test can refill
// an answer between runs.
void fill(TAnswer& store, const Answers& answers)
{
    for (const auto& [answerNo, text] : answers)
        store.setText(kPage, answerNo, s(text));
}

// A ticked box is an answer holding "X". Unticking is done by clearing the answer with setText
// directly.
void tick(TAnswer& store, const std::vector<int>& boxes)
{
    for (const int box : boxes)
        store.setText(kPage, box, QStringLiteral("X"));
}

// Runs the rule set twice: the second run must change nothing.
void calculate(TAnswer& store, const char* name)
{
    Calc29(store);
    // Snapshot of every answer on the page after the first run. The second run is compared against
    // it answer by answer, and the first difference stops the comparison.
    QStringList first;
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        first.append(store.text(kPage, n));
    Calc29(store);
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        ASSERT_EQ(store.text(kPage, n), first.at(n))
            << name << ": answer " << n << " changed on a second run";
}

// Every answer a power section prints through, in the order the sections print.
const std::vector<int> kSectionOutputs = {12, 53, 54, 55, 56, 57, 58, 59, 60, 64, 65, 66,
                                          67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 223};
// These 23 boxes are the gates that grant a section each. Ticking all of them gives the "every
// section" cases, whose sections run from II to XXIV.
const std::vector<int> kAllGates = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 129};

// The article number a section or optional article opens with ("\b IV. ..."),
// or the empty text when the answer is empty.
QString numberOf(const QString& article)
{
    // The pattern matches a literal backslash, "b", a space, the numeral, a period and a space at
    // the very start. "\b IV. SOMETHING" yields "IV". A text without that opening, or an empty
    // one, yields the empty capture.
    static const QRegularExpression opening(QStringLiteral(R"(^\\b ([IVXL]+)\. )"));
    return opening.match(article).captured(1);
}

// The letters of the powers in a section's text, in order: "ABCD...".
QString lettersOf(const QString& section)
{
    // A letter counts only at the start of the text or right after "\par\par", with the space
    // before "(" optional. "\par\par(E) To use" still yields "E", which the lettering test depends
    // on.
    static const QRegularExpression letter(QStringLiteral(R"((?:^|\\par\\par ?)\(([A-Z])\) )"));
    QString letters;
    // The letters are concatenated in match order, so "(A) ...\par\par (B) ..." gives "AB". A gap
    // or a repeat shows up in the string.
    for (auto it = letter.globalMatch(section); it.hasNext();)
        letters += it.next().captured(1);
    return letters;
}

} // namespace

// Every granted section takes the next number after Article I, and the fixed
// articles, the alternate attorney's and the successor guardian's among them,
// go on from the last without a gap.
TEST(PowerOfAttorney, NumbersTheGrantedSectionsAndTheArticlesAfterThemWithoutAGap)
{
    // Each case ticks some boxes and lists the numerals expected in selected answers after the
    // rules run.
    const struct
    {
        const char* name;
        std::vector<int> ticks;
        // Answer and the Roman numeral it holds (a number answer) or opens with
        // (a section or optional article); "" for an empty answer.
        std::map<int, const char*> numbers;
    } cases[] = {
        {"no power granted",
         {},
         {{12, ""},
          {71, ""},
          {223, ""},
          {13, "II"},
          {16, "III"},
          {18, "IV"},
          {20, "V"},
          {21, "VI"},
          {22, "VII"},
          {24, "VIII"},
          {26, "IX"},
          {86, ""},
          {27, "X"},
          {29, ""},
          {30, "XI"},
          {31, "XII"}}},
        {"the tax section only", {116}, {{71, "II"}, {12, ""}, {13, "III"}, {26, "X"}, {31, "XIII"}}},
        {"three sections apart",
         {100, 107, 129},
         {{12, "II"}, {53, ""}, {59, "III"}, {60, ""}, {223, "IV"}, {13, "V"}, {26, "XII"}, {31, "XV"}}},
        {"the delegation between others", {119, 120, 121}, {{74, "II"}, {75, "III"}, {76, "IV"}, {13, "V"}}},
        {"every section",
         kAllGates,
         {{12, "II"},
          {60, "X"},
          {64, "XI"},
          {76, "XXIII"},
          {223, "XXIV"},
          {13, "XXV"},
          {26, "XXXII"},
          {27, "XXXIII"},
          {30, "XXXIV"},
          {31, "XXXV"}}},
        {"a successor guardian without an alternate attorney",
         {213},
         {{26, "IX"}, {86, ""}, {27, "X"}, {29, "XI"}, {30, "XII"}, {31, "XIII"}}},
        {"an alternate attorney without a successor guardian",
         {80},
         {{26, "IX"}, {86, "X"}, {27, "XI"}, {29, ""}, {30, "XII"}, {31, "XIII"}}},
        {"every section, an alternate attorney and a successor guardian",
         [] {
             // Every section gate plus 80 (the alternate attorney) and 213 (the successor
             // guardian). This checks that both optional articles follow the last of 23 sections.
             std::vector<int> all = kAllGates;
             all.insert(all.end(), {80, 213});
             return all;
         }(),
         {{26, "XXXII"}, {86, "XXXIII"}, {27, "XXXIV"}, {29, "XXXV"}, {30, "XXXVI"}, {31, "XXXVII"}}},
    };
    // These answers hold a bare numeral, so their whole text is compared. The other answers are
    // sections or optional articles and are compared by their opening numeral. In "three sections
    // apart", sections II to IV push 13 to V.
    const std::vector<int> numberAnswers = {13, 16, 18, 20, 21, 22, 24, 26, 27, 30, 31};
    for (const auto& c : cases) {
        TAnswer store;
        tick(store, c.ticks);
        calculate(store, c.name);
        for (const auto& [answer, number] : c.numbers) {
            const QString& text = store.text(kPage, answer);
            const bool isNumber =
                std::find(numberAnswers.begin(), numberAnswers.end(), answer) != numberAnswers.end();
            // With "every section", 23 sections fill II to XXIV, so answer 13 must read XXV and
            // answer 31 XXXV.
            EXPECT_EQ(isNumber ? text : numberOf(text), s(number)) << c.name << ": answer " << answer;
            // An empty expected numeral must mean an empty answer. A text that merely lacks the
            // "\b N. " opening would otherwise pass.
            if (!isNumber && *number == '\0') {
                EXPECT_EQ(text, QString()) << c.name << ": answer " << answer;
            }
        }
    }
}

TEST(PowerOfAttorney, PrintsASectionAsItsHeadingOpeningSentenceAndLetteredPowers)
{
    TAnswer store;
    // Only box 116 is ticked, so the tax text in answer 71 is the sole section and takes number
    // II.
    tick(store, {116});
    calculate(store, "tax matters");
    const QString tax = store.text(kPage, 71);
    EXPECT_TRUE(
        tax.startsWith(s("\\b II. TAX MATTERS \\b0\\par\\par My Attorney in Fact shall have the following "
                         "duties and powers with respect to any tax matters:\\par\\par (A) To prepare, sign, "
                         "and file federal, state, local, and foreign income, gift, payroll, and other tax "
                         "returns, claims")))
        << tax.toStdString();
    // A section ends with its last power and a trailing "\par\par ". Nothing follows the final
    // power.
    EXPECT_TRUE(
        tax.endsWith(s("(D) To act for me in all tax matters for all periods before any tax collection or "
                       "enforcement agency.\\par\\par ")))
        << tax.toStdString();
    // The tax section carries exactly four powers, (A) to (D).
    EXPECT_EQ(lettersOf(tax), s("ABCD"));
}

// The lettered powers are data a template author edits: every section must
// still read (A), (B), (C) ... without a gap or a repeat.
TEST(PowerOfAttorney, EverySectionLettersItsPowersFromAWithoutAGap)
{
    TAnswer store;
    tick(store, kAllGates);
    calculate(store, "every section");
    // The expected last letter of each section. An empty letter (answer 75) means that section
    // prints no lettered powers at all.
    const std::map<int, const char*> lastLetter = {
        {12, "I"}, {53, "F"}, {54, "F"}, {55, "C"}, {56, "K"}, {57, "K"}, {58, "E"}, {59, "N"},
        {60, "F"}, {64, "C"}, {65, "K"}, {66, "C"}, {67, "J"}, {68, "F"}, {69, "E"}, {70, "F"},
        {71, "D"}, {72, "B"}, {73, "B"}, {74, "B"}, {75, ""},  {76, "H"}, {223, "E"}};
    for (const auto& [answer, last] : lastLetter) {
        QString expected;
        // Builds "A" through the last letter. "D" gives "ABCD", and "" leaves the string empty
        // because *last is zero.
        for (char letter = 'A'; *last && letter <= *last; ++letter)
            expected += QLatin1Char(letter);
        EXPECT_EQ(lettersOf(store.text(kPage, answer)), expected) << "answer " << answer;
        // A double space would show a join between pieces of text that adds a blank twice.
        EXPECT_FALSE(store.text(kPage, answer).contains(QLatin1String("  "))) << "answer " << answer;
    }
    // The one power that ends without the blank after its paragraph break.
    EXPECT_TRUE(store.text(kPage, 12).contains(s("make repairs or alterations;\\par\\par(E) To use")));
}

TEST(PowerOfAttorney, ReadsThePowerTextsAsParagraphsWithTheirOwnEndings)
{
    // The input shows the parsing rules the expectation pins down. Lines starting with "#" are
    // dropped. Blank lines separate paragraphs. Continuation lines are joined with a single space
    // after their indent is trimmed.
    const QStringList powers = PowerTexts::parse(s("# a note\n"
                                                   "(A) To keep\n"
                                                   "  records;\n"
                                                   "\n"
                                                   "\n"
                                                   "(B) To file;\\par\\par\n"
                                                   "# a note inside\n"
                                                   "\n"
                                                   "(C) To sign."));
    // A paragraph without its own ending gets "\par\par " appended. (B) already ends in
    // "\par\par", so it is kept exactly, with no space added.
    EXPECT_EQ(powers,
              QStringList({s("(A) To keep records;\\par\\par "),
                           s("(B) To file;\\par\\par"),
                           s("(C) To sign.\\par\\par ")}));
    // An unknown section name yields an empty list rather than a failure.
    EXPECT_TRUE(PowerTexts::powers(QStringLiteral("no-such-section")).isEmpty());
}

// The Ohio public retirement elections belong to the retirement section: they
// print after its (F) only when it is granted, lettered by those ticked.
TEST(PowerOfAttorney, LettersTheRetirementElectionsOnFromTheRetirementSection)
{
    // Each case lists how answers 61, 62 and 63 must begin. An empty start means the answer must
    // be empty.
    const struct
    {
        const char* name;
        std::vector<int> ticks;
        const char* letter61;
        const char* letter62;
        const char* letter63;
    } cases[] = {
        {"all three", {108, 122, 123, 124}, "(G) To elect", "(H) If authorized", "(I) To terminate"},
        {"the second and third", {108, 123, 124}, "", "(G) If authorized", "(H) To terminate"},
        {"the third alone", {108, 124}, "", "", "(G) To terminate"},
        {"the first and third", {108, 122, 124}, "(G) To elect", "", "(H) To terminate"},
        {"without the retirement section", {122, 123, 124, 107, 109}, "", "", ""},
    };
    for (const auto& c : cases) {
        TAnswer store;
        tick(store, c.ticks);
        calculate(store, c.name);
        const std::pair<int, const char*> expected[] = {{61, c.letter61}, {62, c.letter62}, {63, c.letter63}};
        for (const auto& [answer, start] : expected) {
            const QString& text = store.text(kPage, answer);
            // A printed election must both start with its letter and end with "\par\par ", like a
            // power inside a section.
            if (*start)
                EXPECT_TRUE(text.startsWith(s(start)) && text.endsWith(QLatin1String("\\par\\par ")))
                    << c.name << ": answer " << answer << " reads " << text.toStdString();
            else
                EXPECT_EQ(text, QString()) << c.name << ": answer " << answer;
        }
    }
}

// Article I appoints every attorney in fact named, wherever the row stands;
// several are appointed jointly and severally.
TEST(PowerOfAttorney, AppointsEveryAttorneyNamed)
{
    // This phrase is appended only when more than one attorney is named. A single attorney's
    // sentence ends with a comma instead.
    const QString jointly =
        s(", referred herein both jointly and severally as \"attorney-in-fact\" or \"agent,\"");
    const struct
    {
        const char* name;
        // Each attorney row is three answers: name, street and city. The rows start at 133, 136
        // and 139.
        Answers agents;
        QString sentence;
        // The rows whose names sign the acceptance (capitals in 90 to 94).
        std::vector<int> signers;
    } cases[] = {
        {"one attorney",
         {{133, "Ana Muñoz"}, {134, "12 Elm Street"}, {135, "Columbus, Ohio 43215"}},
         s("\\b Ana Muñoz\\b0  of 12 Elm Street, Columbus, Ohio 43215,"),
         {90}},
        {"three attorneys",
         {{133, "A. One"},
          {134, "1 First St"},
          {135, "Kent, Ohio"},
          {136, "B. Two"},
          {137, "2 Second St"},
          {138, "Akron, Ohio"},
          {139, "C. Three"},
          {140, "3 Third St"},
          {141, "Stow, Ohio"}},
         s("\\b A. One\\b0  of 1 First St, Kent, Ohio and \\b B. Two\\b0  of 2 Second St, Akron, Ohio and "
           "\\b C. Three\\b0  of 3 Third St, Stow, Ohio") +
             jointly,
         {90, 91, 92}},
        {"rows one and three, the second left empty",
         {{133, "A. One"},
          {134, "1 First St"},
          {135, "Kent, Ohio"},
          {139, "C. Three"},
          {140, "3 Third St"},
          {141, "Stow, Ohio"}},
         s("\\b A. One\\b0  of 1 First St, Kent, Ohio and \\b C. Three\\b0  of 3 Third St, Stow, Ohio") +
             jointly,
         {90, 92}},
        {"the second row alone",
         {{136, "B. Two"}, {137, "2 Second St"}, {138, "Akron, Ohio"}},
         s("\\b B. Two\\b0  of 2 Second St, Akron, Ohio,"),
         {91}},
        {"no address typed", {{133, "A. One"}}, s("\\b A. One\\b0 ,"), {90}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        fill(store, c.agents);
        calculate(store, c.name);
        // Answer 8 carries the bold markup, while answers 7 and 79 carry the same sentence without
        // it.
        EXPECT_EQ(store.text(kPage, 8), c.sentence) << c.name;
        QString plain = c.sentence;
        // "\b A. One\b0  of" becomes "A. One of": the "\b0 " removal takes one of the two spaces.
        plain.remove(QStringLiteral("\\b0 ")).remove(QStringLiteral("\\b "));
        EXPECT_EQ(store.text(kPage, 7), plain) << c.name;
        EXPECT_EQ(store.text(kPage, 79), plain) << c.name;
        for (const int capitals : {90, 91, 92, 93, 94}) {
            const bool signs = std::find(c.signers.begin(), c.signers.end(), capitals) != c.signers.end();
            EXPECT_EQ(store.text(kPage, 194).contains(QStringLiteral("/*%1/").arg(capitals)), signs)
                << c.name << ": row of answer " << capitals;
        }
    }
}

TEST(PowerOfAttorney, EachAttorneyAcceptsUnderHisOrHerOwnNameAndTheTrustCompanyThroughAnOfficer)
{
    TAnswer store;
    fill(store,
         {{130, "Róisín Ní Bhriain"},
          {131, "F"},
          {133, "Ciarán Ó Briain"},
          {134, "4 Elm St"},
          {135, "Dublin, Ohio 43017"},
          {136, "Buckeye Trust Company"},
          {137, "10 Main St"},
          {138, "Columbus, Ohio 43215"}});
    calculate(store, "two attorneys");
    EXPECT_EQ(store.text(kPage, 90), s("CIARÁN Ó BRIAIN"));
    EXPECT_EQ(store.text(kPage, 91), s("BUCKEYE TRUST COMPANY"));
    const QString acceptance = store.text(kPage, 194);
    // The acceptance blocks are separated by "\par ", so two named attorneys give two blocks.
    const QStringList signers = acceptance.split(QStringLiteral("\\par "));
    ASSERT_EQ(signers.size(), 2) << acceptance.toStdString();
    // A person signs directly under his or her own capitalised name, with no "By:" line.
    EXPECT_TRUE(signers[0].contains(QLatin1String("/*90/\\line Attorney in Fact\\line Date: ")));
    EXPECT_FALSE(signers[0].contains(QLatin1String("By:")));
    // A name containing "Company" signs through an officer, so its block adds a "By: " line.
    EXPECT_TRUE(signers[1].startsWith(QLatin1String("/*91/,\\line Attorney in Fact")));
    EXPECT_TRUE(signers[1].contains(QLatin1String("By: ")));
    // The principal signs once, as Principal; the names print in capitals.
    EXPECT_TRUE(store.text(kPage, 193).endsWith(QLatin1String("\\line /*36/\\line Principal")));
    // The principal's name from 130 is copied in capitals into each of these answers. Answer 131
    // "F" sets the pronouns to she and her.
    for (const int answer : {1, 36, 40, 77, 78})
        EXPECT_EQ(store.text(kPage, answer), s("RÓISÍN NÍ BHRIAIN")) << answer;
    EXPECT_EQ(store.text(kPage, 41), s("she"));
    EXPECT_EQ(store.text(kPage, 42), s("her"));
}

TEST(PowerOfAttorney, LeavesThePronounsTypedForAPrincipalWithoutAGender)
{
    TAnswer store;
    // An empty gender leaves the typed pronouns untouched instead of clearing or overwriting them.
    fill(store, {{130, "Sam Doe"}, {131, ""}, {41, "they"}, {42, "their"}});
    calculate(store, "no gender");
    EXPECT_EQ(store.text(kPage, 41), s("they"));
    EXPECT_EQ(store.text(kPage, 42), s("their"));
    // The gender is read case-insensitively: a lower-case "m" still gives he and his.
    store.setText(kPage, 131, QStringLiteral("m"));
    calculate(store, "lower-case m");
    EXPECT_EQ(store.text(kPage, 41), s("he"));
    EXPECT_EQ(store.text(kPage, 42), s("his"));
}

// Of each pair of boxes the second wins when both are ticked, and with neither
// the clause stays as it was.
TEST(PowerOfAttorney, ChoosesEachClauseByItsPairOfBoxes)
{
    // Each row gives the pair of boxes, the clause answer they choose and how that clause begins
    // for each box.
    const struct
    {
        int first;
        int second;
        int clause;
        const char* firstStart;
        const char* secondStart;
    } pairs[] = {
        {125, 126, 17, "My Attorney in Fact shall be treated", "My Attorney in Fact shall not be treated"},
        {127, 128, 19, "My Attorney in Fact is entitled", "My Attorney in Fact shall not receive"},
        {200, 201, 23, "My Attorney in Fact can enter", "My Attorney in Fact cannot enter"},
        {202,
         203,
         25,
         "This instrument will apply to all of my property, real or personal, wherever located. ",
         "This instrument will apply to all of my property, real or personal, wherever located except"},
        {205, 206, 28, "I choose not to nominate", "If a guardian is ever needed"},
        {220,
         221,
         222,
         "This Power of Attorney shall be considered a durable",
         "This Power of Attorney is not a durable"},
    };
    for (const auto& p : pairs) {
        TAnswer store;
        // The same store is reused for all three steps, so the second box is ticked while the
        // first one still is.
        tick(store, {p.first});
        calculate(store, "first");
        EXPECT_TRUE(store.text(kPage, p.clause).startsWith(s(p.firstStart))) << p.clause;
        tick(store, {p.second});
        calculate(store, "both");
        EXPECT_TRUE(store.text(kPage, p.clause).startsWith(s(p.secondStart))) << p.clause;
        // With both boxes cleared, the rule must leave the typed clause as it is rather than reset
        // it.
        store.setText(kPage, p.first, QString());
        store.setText(kPage, p.second, QString());
        store.setText(kPage, p.clause, QStringLiteral("My own clause."));
        calculate(store, "neither");
        EXPECT_EQ(store.text(kPage, p.clause), s("My own clause.")) << p.clause;
    }
}

TEST(PowerOfAttorney, ExceptsTheTypedPropertyWithItsClosingPeriod)
{
    TAnswer store;
    // Box 203 chooses the "except" wording, and the typed property from 204 is appended with a
    // closing period.
    tick(store, {203});
    fill(store,
         {{204, "my cottage at 5 Shore Lane, Marblehead, Ohio"}, {14, "Consult my daughter"}, {15, ""}});
    calculate(store, "except");
    EXPECT_EQ(
        store.text(kPage, 25),
        s("This instrument will apply to all of my property, real or personal, wherever located except for "
          "the following: my cottage at 5 Shore Lane, Marblehead, Ohio."));
    // A period is added to a typed answer 14 that lacks one. An empty answer 15 stays empty rather
    // than becoming a lone period.
    EXPECT_EQ(store.text(kPage, 14), s("Consult my daughter."));
    EXPECT_EQ(store.text(kPage, 15), QString());
}

// The nomination names the guardianship the boxes choose; with neither box
// ticked it nominates for any guardianship.
TEST(PowerOfAttorney, NominatesTheGuardianAndTheSuccessorForTheGuardianshipTicked)
{
    // Each case ticks the person and estate boxes for the guardian and the successor. It gives the
    // expected opening of answer 28 and a phrase expected in answer 29.
    const struct
    {
        const char* name;
        std::vector<int> ticks;
        const char* nomination;
        const char* successor;
    } cases[] = {
        {"person and estate",
         {211, 212, 218, 219},
         "If a guardian is ever needed for my person or estate, I nominate as guardian of my person and "
         "estate Eva "
         "Lind of 7 Oak St, Kent, Ohio (Phone - 555-0101).",
         "as my alternate guardian of my person and estate in the event"},
        {"person",
         {211, 218},
         "If a guardian is ever needed for my person, I nominate as guardian of my person Eva",
         "as my alternate guardian of my person in the event"},
        {"estate",
         {212, 219},
         "If a guardian is ever needed for my estate, I nominate as guardian of my estate Eva",
         "as my alternate guardian of my estate in the event"},
        {"neither",
         {},
         "If a guardian is ever needed for my person or estate, I nominate as guardian Eva",
         "as my alternate guardian in the event"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        tick(store, c.ticks);
        // 206 chooses the nominating wording and 213 adds the successor guardian's article in
        // every case.
        tick(store, {206, 213});
        fill(store,
             {{207, "Eva Lind"},
              {208, "7 Oak St"},
              {209, "Kent, Ohio"},
              {210, "555-0101"},
              {214, "Jon Lind"},
              {215, "9 Elm St"},
              {216, "Stow, Ohio"},
              {217, "555-0102"}});
        calculate(store, c.name);
        EXPECT_TRUE(store.text(kPage, 28).startsWith(s(c.nomination)))
            << c.name << ": " << store.text(kPage, 28).toStdString();
        EXPECT_TRUE(store.text(kPage, 29).contains(s(c.successor)))
            << c.name << ": " << store.text(kPage, 29).toStdString();
        EXPECT_TRUE(store.text(kPage, 29).contains(
            s("I hereby appoint and designate Jon Lind of 9 Elm St, Stow, Ohio "
              "(Phone - 555-0102)")))
            << c.name;
    }
}

// An article switched off leaves nothing behind of an earlier run.
TEST(PowerOfAttorney, DropsTheAlternateArticleWhenNoAlternateIsNamedAnyMore)
{
    TAnswer store;
    // Box 80 with answers 82 to 85 names an alternate. With no section granted, its article takes
    // number X.
    tick(store, {80});
    fill(store,
         {{82, "Daniel Kowalczyk"},
          {83, "1420 Bryden Road"},
          {84, "Columbus, Ohio 43205"},
          {85, "(614) 555-0177"}});
    calculate(store, "alternate named");
    EXPECT_EQ(
        store.text(kPage, 86),
        s("\\b X. DESIGNATION OF ALTERNATE ATTORNEY IN FACT\\b0\\par\\par Because I wish that an Attorney in "
          "Fact "
          "shall be available to exercise the authorities granted hereunder at all times, I designate the "
          "following individual to succeed such authorities and to serve under this instrument in the event "
          "the first named Attorney in Fact dies, resigns or is unable to serve or to continue to "
          "serve:\\par\\par \\tab Daniel Kowalczyk\\par \\tab 1420 Bryden Road\\par \\tab Columbus, Ohio "
          "43205\\par \\tab (614) 555-0177\\par\\par "));
    // Unticking 80 must empty answer 86 even though the details in 82 to 85 stay typed.
    store.setText(kPage, 80, QString());
    // Granting one section here moves the fixed articles up by one. With no section and no
    // alternate, answer 27 reads X, so XI shows it was renumbered from the new section and not
    // from the dropped alternate.
    store.setText(kPage, 120, QStringLiteral("X"));
    calculate(store, "alternate dropped");
    EXPECT_EQ(store.text(kPage, 86), QString());
    EXPECT_EQ(store.text(kPage, 27), s("XI"));
}

// The title and the notice to the principal say what the durability article
// says: durable, as the law presumes, unless "not durable" is ticked.
TEST(PowerOfAttorney, TitlesAndExplainsThePowerByItsDurability)
{
    const struct
    {
        const char* name;
        std::vector<int> ticks;
        const char* title;
        const char* notice;
        const char* ends;
    } cases[] = {
        {"durable",
         {220},
         "DURABLE POWER OF ATTORNEY",
         "whether or not you are able to act for yourself.",
         "until you die or revoke"},
        {"not durable",
         {221},
         "NON-DURABLE POWER OF ATTORNEY",
         "only while you are able to act for yourself",
         "until you die, become incapacitated, or revoke"},
        {"both ticked",
         {220, 221},
         "NON-DURABLE POWER OF ATTORNEY",
         "only while you are able",
         "become incapacitated"},
        {"neither ticked",
         {},
         "DURABLE POWER OF ATTORNEY",
         "whether or not you are able",
         "until you die or revoke"},
    };
    for (const auto& c : cases) {
        TAnswer store;
        tick(store, c.ticks);
        calculate(store, c.name);
        // Answer 197 is the title, 195 the notice to the principal and 196 the sentence on when
        // the power ends.
        EXPECT_EQ(store.text(kPage, 197), s(c.title)) << c.name;
        EXPECT_TRUE(store.text(kPage, 195).contains(s(c.notice))) << c.name;
        EXPECT_TRUE(store.text(kPage, 196).contains(s(c.ends))) << c.name;
    }
}
