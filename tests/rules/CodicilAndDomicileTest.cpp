// The codicil and the affidavit of domicile.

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
using ruletests::s;

// The page numbers of the codicil and of the affidavit of domicile; Calc21 and Defaults21 work on
// the first, Calc22 and Defaults22 on the second.
constexpr int kCodicil = 21;
constexpr int kDomicile = 22;

// Compares each listed answer of one page with its expected text after s, labelling failures with
// the case name and answer number; unlisted answers go unchecked.
void expectAnswers(const TAnswer& store, int pageNo, const Answers& expected, const std::string& name)
{
    for (const auto& [answerNo, text] : expected)
        EXPECT_EQ(store.text(pageNo, answerNo), s(text)) << name << ": answer " << answerNo;
}

// Runs the page's rule set twice over the answers: the second run must
// change nothing.
void calculate(TAnswer& store, int pageNo, void (*rules)(TAnswer&), const Answers& input)
{
    // Fills the given answers and runs the rules, then snapshots every answer from 0 to
    // AnswersPerPage - 1. It runs the rules again and requires each answer to be unchanged, so a
    // rule that ends an already ended answer a second time would fail here.
    fill(store, pageNo, input);
    rules(store);
    QStringList first;
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        first.append(store.text(pageNo, n));
    rules(store);
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        EXPECT_EQ(store.text(pageNo, n), first.at(n))
            << "page " << pageNo << ": answer " << n << " changed on a second run";
}

} // namespace

// Gender M gives Testator and his, and lower-case f gives Testatrix and her. An empty gender or
// the word Female leaves answers 19 to 23 empty. Answer 19 starts as "stale", so an empty
// expectation shows the rule clears it.
TEST(Codicil, TestatorWordsNamesAndSignature)
{
    const struct
    {
        const char* name;
        const char* gender;
        Answers expected;
    } cases[] = {
        {"testator", "M", {{19, "Testator"}, {20, "his"}, {21, "his"}, {22, "Testator"}, {23, "Testator"}}},
        {"testatrix, lower case",
         "f",
         {{19, "Testatrix"}, {20, "her"}, {21, "her"}, {22, "Testatrix"}, {23, "Testatrix"}}},
        {"no gender", "", {{19, ""}, {20, ""}, {21, ""}, {22, ""}, {23, ""}}},
        {"a word for a gender", "Female", {{19, ""}, {20, ""}, {21, ""}, {22, ""}, {23, ""}}},
    };
    for (const auto& c : cases) {
        TAnswer store;
        // The name is given in both answers 1 and 70; its ł must come out as Ł in the capitals of
        // answer 17. Answers 30 and 33 are capitalized in place, and answers 2 and 18 get the name
        // as typed.
        calculate(store,
                  kCodicil,
                  Calc21,
                  {{1, "Małgorzata Kowalska-Øberg"},
                   {70, "Małgorzata Kowalska-Øberg"},
                   {71, c.gender},
                   {19, "stale"},
                   {30, "Maria Santos"},
                   {33, "Kevin O'Brien"}});
        expectAnswers(store, kCodicil, c.expected, c.name);
        expectAnswers(store,
                      kCodicil,
                      {{2, "Małgorzata Kowalska-Øberg"},
                       {18, "Małgorzata Kowalska-Øberg"},
                       {17, "MAŁGORZATA KOWALSKA-ØBERG"},
                       {30, "MARIA SANTOS"},
                       {33, "KEVIN O'BRIEN"}},
                      c.name);
        // A testator signs in person, with the title under the name.
        const QString signature = store.text(kCodicil, 193);
        // Answer 193 must join the placeholders for answers 17 and 19, the name and the title,
        // with an RTF \line, and must carry no By: line.
        EXPECT_TRUE(signature.contains(QLatin1String("/*17/\\line /*19/"))) << c.name;
        EXPECT_FALSE(signature.contains(QLatin1String("By:"))) << c.name;
    }
}

TEST(Codicil, ChangesEndInOnePeriodAndAreNumberedWithoutGaps)
{
    const struct
    {
        const char* name;
        Answers changes;
        Answers ended;
        // Memos listed in ended are checked after the rules; an empty string there means the memo
        // must be cleared or left empty.
        const char* numbered;
    } cases[] = {
        {"four changes",
         {{8, "I revoke Item III"}, {9, "I amend Item V."}, {10, "I add Item VIII"}, {11, "I give my piano"}},
         {{8, "I revoke Item III."},
          {9, "I amend Item V."},
          {10, "I add Item VIII."},
          {11, "I give my piano."}},
         "1.\\tab /*8/\\par 2.\\tab /*9/\\par 3.\\tab /*10/\\par 4.\\tab /*11/"},
        {"the second memo left empty",
         {{8, "I revoke Item III"}, {10, "I add Item VIII"}},
         {{9, ""}, {10, "I add Item VIII."}},
         "1.\\tab /*8/\\par 2.\\tab /*10/"},
        {"a single change in the last memo", {{11, "I give my piano"}}, {}, "1.\\tab /*11/"},
        {"no change", {}, {{8, ""}, {9, ""}, {10, ""}, {11, ""}}, ""},
        // A memo ended with Enter keeps its period on the last line of text,
        // never on a line of its own.
        {"line breaks typed after the change",
         {{8, "I revoke Item III | Item IV stays | "}, {9, "I amend Item V. |  | "}},
         {{8, "I revoke Item III | Item IV stays."}, {9, "I amend Item V."}},
         "1.\\tab /*8/\\par 2.\\tab /*9/"},
        // Blank lines alone are no change, and take no number.
        {"a memo of blank lines", {{8, " |  | "}, {9, "I amend Item V"}}, {{8, ""}}, "1.\\tab /*9/"},
        {"two periods are kept as typed", {{8, "See Item II.."}}, {{8, "See Item II.."}}, "1.\\tab /*8/"},
        // An Item quoted in full ends its own sentence: no period after the
        // closing quote or bracket, straight or curly.
        {"quotations and brackets that end a sentence",
         {{8, "I amend Item VI to read: | \"ITEM VI. No bond is required.\""},
          {9, "I amend Item V to read: \u201cITEM V. I give my car to Ana.\u201d | "},
          {10, "I revoke Item III (the gift of my boat.)"},
          {11, "I give my piano to \"Zoë\""}},
         {{8, "I amend Item VI to read: | \"ITEM VI. No bond is required.\""},
          {9, "I amend Item V to read: \u201cITEM V. I give my car to Ana.\u201d"},
          {10, "I revoke Item III (the gift of my boat.)"},
          {11, "I give my piano to \"Zoë\"."}},
         "1.\\tab /*8/\\par 2.\\tab /*9/\\par 3.\\tab /*10/\\par 4.\\tab /*11/"},
    };
    // Each case uses a fresh store. In the quotation case, a closing quote or bracket right after
    // a period counts as ending the sentence, so "(the gift of my boat.)" gets no period, while
    // the quote after "Zoë", having none inside, gets one after it.
    for (const auto& c : cases) {
        TAnswer store;
        calculate(store, kCodicil, Calc21, c.changes);
        expectAnswers(store, kCodicil, c.ended, c.name);
        EXPECT_EQ(store.text(kCodicil, 194), s(c.numbered)) << c.name;
    }
}

TEST(Codicil, AnAmendedWillIsNamedWithItsEarlierCodicils)
{
    // One store is shared by all three runs, so each run starts from what the previous one left.
    TAnswer store;
    calculate(store, kCodicil, Calc21, {});
    EXPECT_EQ(store.text(kCodicil, 195), QString());

    calculate(store, kCodicil, Calc21, {{7, "my First Codicil dated June 2, 2021"}});
    EXPECT_EQ(store.text(kCodicil, 195), QLatin1String(", as amended by /*7/"));

    // Clearing the earlier codicils clears the words that named them.
    calculate(store, kCodicil, Calc21, {{7, ""}});
    // Passing 7 as empty clears answer 195 again, rather than leaving the words from the second
    // run.
    EXPECT_EQ(store.text(kCodicil, 195), QString());
}

TEST(DomicileAffidavit, CapitalsAndTheAffiantsSignature)
{
    TAnswer store;
    // Answers 1 and 15 are expected in capitals in place, answer 2 is kept and copied to answer 11
    // in capitals (ą to Ą), and answer 4 stays as typed.
    calculate(
        store,
        kDomicile,
        Calc22,
        {{1, "Franklin"}, {2, "Helena M. Dąbrowska"}, {15, "Ewa Zielińska"}, {4, "Stanisław Dąbrowski"}});
    expectAnswers(store,
                  kDomicile,
                  {{1, "FRANKLIN"},
                   {2, "Helena M. Dąbrowska"},
                   {11, "HELENA M. DĄBROWSKA"},
                   {15, "EWA ZIELIŃSKA"},
                   {4, "Stanisław Dąbrowski"}},
                  "capitals");
    // The affiant swears in person, with Affiant under the name.
    const QString signature = store.text(kDomicile, 193);
    // The affiant's signature puts Affiant on the line under the placeholder for answer 11.
    EXPECT_TRUE(signature.contains(QLatin1String("/*11/\\line Affiant"))) << signature.toStdString();
    EXPECT_FALSE(signature.contains(QLatin1String("By:")));
}

TEST(DomicileAffidavit, OnlyTheFactsGivenPrintLetteredWithoutGaps)
{
    // These are the texts each fact paragraph must end with; since comes from answer 21, voter
    // from box 22, license from box 25, probate from answer 27.
    const QString since = QStringLiteral("The Decedent had lived at that address since /*21/.");
    const QString voter =
        QStringLiteral("The Decedent was registered to vote at that address, in /*10/ County, Ohio.");
    const QString license = QStringLiteral("The Decedent held an Ohio driver's license giving that address.");
    const QString probate = QStringLiteral("Case No. /*27/.");
    const struct
    {
        const char* name;
        Answers answers;
        QStringList facts;
    } cases[] = {
        {"nothing given", {}, {}},
        {"since when and a ticked box", {{21, "June 1987"}, {22, "X"}}, {since, voter}},
        // An unticked box in between takes no letter, and a lower-case x is
        // no tick: the affidavit states nothing the preparer did not confirm.
        {"boxes unticked in between",
         {{21, "1987"}, {22, "x"}, {24, ""}, {25, "X"}, {27, "2025 ES 00417"}},
         {since, license, probate}},
        {"other facts alone", {{26, "The Decedent received all mail there | "}}, {QStringLiteral("/*26/")}},
    };
    // Each case sets only its listed answers, so any fact not given must produce no paragraph at
    // all.
    for (const auto& c : cases) {
        TAnswer store;
        calculate(store, kDomicile, Calc22, c.answers);
        // SkipEmptyParts makes an empty answer 194 yield no paragraphs, which the "nothing given"
        // case needs.
        const QStringList paragraphs =
            store.text(kDomicile, 194).split(QLatin1String("\\par "), Qt::SkipEmptyParts);
        ASSERT_EQ(paragraphs.size(), c.facts.size())
            << c.name << ": " << store.text(kDomicile, 194).toStdString();
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            // The letter follows the position in the list: index 0 gives "(a)\tab ", and index 2
            // gives "(c)\tab ". So with box 22 unticked, the license fact is (b), not (c).
            const QString label = QStringLiteral("(%1)\\tab ").arg(QChar(char16_t(u'a' + i)));
            EXPECT_TRUE(paragraphs.at(i).startsWith(label))
                << c.name << ": " << paragraphs.at(i).toStdString();
            // endsWith together with the label check requires each paragraph to hold exactly its
            // label followed by the expected fact.
            EXPECT_TRUE(paragraphs.at(i).endsWith(c.facts.at(i)))
                << c.name << ": " << paragraphs.at(i).toStdString();
        }
    }
}

TEST(DomicileAffidavit, OtherFactsEndInOnePeriod)
{
    TAnswer store;
    calculate(store, kDomicile, Calc22, {{26, "The Decedent received all mail there | "}});
    // The trailing " | " line is removed and the single period goes on the text itself.
    EXPECT_EQ(store.text(kDomicile, 26), QLatin1String("The Decedent received all mail there."));
}

// Defaults must fill only the answers that are still empty.
TEST(CodicilAndDomicileDefaults, FillOnlyTheEmptyListedAnswers)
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
    // These two answers are set beforehand; the expectations show they survive the defaults
    // unchanged.
    store.setText(kCodicil, 26, s("Delaware"));
    store.setText(kDomicile, 6, s("Florida"));
    // Only the defaults run here, no Calc21 or Calc22, yet the county in answer 1 of the affidavit
    // is expected in capitals.
    Defaults21(store, globals);
    Defaults22(store, globals);
    // The same global value can fill several answers: the political subdivision and city appear in
    // answers 4 and 24 and in 5 and 25, and the month and year in 15 and 16 and in 28 and 29.
    expectAnswers(store,
                  kCodicil,
                  {{4, "City"},
                   {5, "Columbus"},
                   {6, "Franklin"},
                   {15, "December"},
                   {16, "2026"},
                   {24, "City"},
                   {25, "Columbus"},
                   {26, "Delaware"},
                   {28, "December"},
                   {29, "2026"},
                   {36, "Alice Attorney"},
                   {37, "Suite 200"},
                   {38, "1 Main St"},
                   {39, "Columbus, Ohio 43215"},
                   {40, "614-555-0100"},
                   {191, "alice@example.com"},
                   {192, "0012345"}},
                  "codicil");
    expectAnswers(store,
                  kDomicile,
                  {{1, "FRANKLIN"},
                   {6, "Florida"},
                   {13, "December"},
                   {14, "2026"},
                   {15, "Nora Public"},
                   {16, "Alice Attorney"},
                   {17, "Suite 200"},
                   {18, "1 Main St"},
                   {19, "Columbus, Ohio 43215"},
                   {20, "614-555-0100"},
                   {191, "alice@example.com"},
                   {192, "0012345"}},
                  "affidavit of domicile");
}
