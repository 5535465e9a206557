// The family wills: with spouse and children, single with children, single
// without children.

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

using RuleSet = void (*)(TAnswer&);

// Pairs a will page with the rule set that computes it, so one loop can run the same checks on
// every page.
struct Page
{
    int number;
    RuleSet rules;
};
// Order matters: later tests pick a single page by index, with kWills[0] for page 35, kWills[1]
// for page 36 and kWills[2] for page 37.
constexpr Page kWills[] = {{35, Calc35}, {36, Calc36}, {37, Calc37}};

// Checks only the answers listed in expected, so any other answer on the page may hold anything.
// Each failure names the case and the answer number.
void expectAnswers(const TAnswer& store, int pageNo, const Answers& expected, const std::string& name)
{
    for (const auto& [answerNo, text] : expected)
        EXPECT_EQ(store.text(pageNo, answerNo), s(text)) << name << ": answer " << answerNo;
}

// Runs a rule set twice over the answers: the second run must change nothing.
void calculate(TAnswer& store, const Page& page, const Answers& input)
{
    // The input is written before the first run, so the rules see it exactly as typed, including
    // deliberately stale values such as answer 42 in the first test.
    fill(store, page.number, input);
    page.rules(store);
    // Snapshots every answer on the page, not just the expected ones. A rule that reads its own
    // earlier output and changes it again on a second pass fails here even if its first result was
    // right.
    QStringList first;
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        first.append(store.text(page.number, n));
    page.rules(store);
    for (int n = 0; n < TAnswer::AnswersPerPage; ++n)
        EXPECT_EQ(store.text(page.number, n), first.at(n))
            << "page " << page.number << ": answer " << n << " changed on a second run";
}

// For example, page 36 and "two women" give "page 36, two women".
std::string caseName(const Page& page, const char* name)
{
    return "page " + std::to_string(page.number) + ", " + name;
}

} // namespace

// Each of the three gender cases runs on each of the three pages, nine runs in all, each on a
// fresh store.
TEST(FamilyWills, TestatorWordsTitleAndSignature)
{
    // The lower-case "f" case shows that gender is matched without regard to case. With an empty
    // gender, all five words come out empty rather than defaulting to the masculine.
    const struct
    {
        const char* name;
        const char* gender;
        Answers expected;
    } cases[] = {
        {"testator", "M", {{42, "Testator"}, {43, "his"}, {44, "his"}, {45, "Testator"}, {46, "Testator"}}},
        {"testatrix, lower case",
         "f",
         {{42, "Testatrix"}, {43, "her"}, {44, "her"}, {45, "Testatrix"}, {46, "Testatrix"}}},
        {"no gender", "", {{42, ""}, {43, ""}, {44, ""}, {45, ""}, {46, ""}}},
    };
    for (const Page& page : kWills) {
        for (const auto& c : cases) {
            const std::string name = caseName(page, c.name);
            // A fresh store per run keeps one case's answers from leaking into the next.
            TAnswer store;
            // Answer 42 starts as "stale", so the empty expectation in the no-gender case proves
            // the rules clear it rather than leaving old text in place.
            calculate(store,
                      page,
                      {{2, "Lucía Fernández"},
                       {150, "Lucía Fernández"},
                       {151, c.gender},
                       {42, "stale"},
                       {53, "Maria Santos"},
                       {56, "Kevin Brandt"}});
            expectAnswers(store, page.number, c.expected, name);
            // The name is expected in answers 1 and 41 and in capitals in 40. Answers 53 and 56
            // are expected back in capitals in the same answers they were typed into.
            expectAnswers(store,
                          page.number,
                          {{1, "Lucía Fernández"},
                           {41, "Lucía Fernández"},
                           {40, "LUCÍA FERNÁNDEZ"},
                           {53, "MARIA SANTOS"},
                           {56, "KEVIN BRANDT"}},
                          name);
            // A testator signs in person, whatever the gender column holds.
            const QString signature = store.text(page.number, 193);
            // The signature must hold this exact sequence and must not contain "By:", in all three
            // gender cases, including the empty one.
            EXPECT_TRUE(signature.contains(QLatin1String("/*40/\\line /*42/"))) << name;
            EXPECT_FALSE(signature.contains(QLatin1String("By:"))) << name;
        }
    }
}

// Seven executor combinations run on all three pages. Only rows 258/259, 261/262 and 264 (five
// executors) and 273/274 (successors) are filled.
TEST(FamilyWills, ExecutorWordsByNumberAndGender)
{
    // Slots E1..E13 of pages 35 and 37; page 36 leaves the twelfth (30) to
    // the executor's relationship.
    const struct
    {
        const char* name;
        Answers executors;
        // noun is the word pages 35 and 36 use; coNoun is the word page 37 uses. For a single
        // executor the two are the same.
        const char* noun;
        const char* coNoun;
        const char* object;
        // object, subject and possessive are the pronouns, for example "them", "they" and "their"
        // for more than one executor.
        const char* subject;
        const char* possessive;
    } cases[] = {
        {"an executrix", {{258, "Ann Lee"}, {259, "F"}}, "Executrix", "Executrix", "her", "she", "her"},
        {"an executor", {{258, "John Lee"}, {259, "m"}}, "Executor", "Executor", "him", "he", "his"},
        {"a trust company", {{258, "Ohio Trust Co."}}, "Executor", "Executor", "it", "it", "its"},
        {"two women",
         {{258, "Ann Lee"}, {259, "F"}, {261, "Eva Lee"}, {262, "f"}},
         "Executrixes",
         "Co-Executrixes",
         "them",
         "they",
         "their"},
        // The successor executors' rows follow the five executors' rows and
        // have no say in the executors' title.
        {"two women, a man as successor",
         {{258, "Ann Lee"}, {259, "F"}, {261, "Eva Lee"}, {262, "F"}, {273, "John Lee"}, {274, "M"}},
         "Executrixes",
         "Co-Executrixes",
         "them",
         "they",
         "their"},
        // A man among them is never called an executrix, whoever stands first.
        {"a woman and a man",
         {{258, "Ann Lee"}, {259, "F"}, {261, "John Lee"}, {262, "M"}},
         "Executors",
         "Co-Executors",
         "them",
         "they",
         "their"},
        {"a woman, a trust company in row three",
         {{258, "Ann Lee"}, {259, "F"}, {261, "Eva Lee"}, {262, "F"}, {264, "Ohio Trust Co."}},
         "Executors",
         "Co-Executors",
         "them",
         "they",
         "their"},
    };
    for (const Page& page : kWills) {
        for (const auto& c : cases) {
            const std::string name = caseName(page, c.name);
            TAnswer store;
            calculate(store, page, c.executors);
            // For "two women" this picks "Co-Executrixes" on page 37 and "Executrixes" on pages 35
            // and 36.
            const char* noun = page.number == 37 ? c.coNoun : c.noun;
            // The same pattern of noun and pronouns is expected in answers 19 to 29 and 34 on
            // every page. Answer 30 is added below only where it holds the noun.
            Answers expected = {{19, noun},
                                {20, c.object},
                                {21, c.object},
                                {22, noun},
                                {23, c.subject},
                                {24, c.object},
                                {25, noun},
                                {26, noun},
                                {27, c.subject},
                                {28, c.possessive},
                                {29, noun},
                                {34, c.possessive}};
            // On page 36, answer 30 holds the executor's relationship instead, which the
            // single-parent test checks as "cousin".
            if (page.number != 36)
                expected[30] = noun;
            expectAnswers(store, page.number, expected, name);
        }
    }
}

// Answer 273/274 is the first successor executor and 276/277 the second. Answers 213 and 216 are
// guardians and 228 and 231 successor guardians.
TEST(FamilyWills, SuccessorPronounAndGuardianNouns)
{
    const struct
    {
        const char* name;
        Answers input;
        const char* pronoun;
        const char* guardians;
        const char* successorGuardians;
    } cases[] = {
        {"one successor executrix, one guardian each",
         {{273, "Ann Lee"}, {274, "F"}, {213, "Eva"}, {228, "Ray"}},
         "her",
         "Guardian",
         "Guardian"},
        {"a successor executor, two guardians",
         {{273, "Jon Lee"}, {274, "M"}, {213, "Eva"}, {216, "Al"}, {228, "Ray"}},
         "him",
         "Guardians",
         "Guardian"},
        {"a trust company, two successor guardians",
         {{273, "Ohio Trust Co."}, {228, "Ray"}, {231, "Kim"}},
         "it",
         "Guardian",
         "Guardians"},
        {"two successors",
         {{273, "Jon Lee"}, {274, "M"}, {276, "Ann Lee"}, {277, "F"}},
         "them",
         "Guardian",
         "Guardian"},
    };
    // Here the case is the outer loop and the page the inner one, with a fresh store for every
    // pair.
    for (const auto& c : cases) {
        for (const Page& page : kWills) {
            TAnswer store;
            calculate(store, page, c.input);
            // Answer 35 holds the successor's pronoun on every page. A trust company typed with no
            // gender gets "it", and two successors get "them" whatever their genders.
            EXPECT_EQ(store.text(page.number, 35), s(c.pronoun)) << caseName(page, c.name);
            // The guardian noun sits at answer 16 on page 35 and at answer 12 on page 36.
            const int guardianNoun = page.number == 35 ? 16 : 12;
            // Page 37 is skipped because its guardian answers are not checked by this test.
            if (page.number != 37)
                expectAnswers(store,
                              page.number,
                              {{guardianNoun, c.guardians}, {76, c.successorGuardians}},
                              caseName(page, c.name));
        }
    }
}

// Runs on page 35 only. Each case adds its gender and children to a common set of names and
// relationships, and the second expectation checks the copies that every case shares.
TEST(FamilyWills, SpouseChildrenAndCopies)
{
    const struct
    {
        const char* name;
        Answers input;
        Answers expected;
    } cases[] = {
        {"a testator with a daughter",
         {{151, "M"}, {183, "Sofía"}, {184, "F"}},
         {{6, "wife"}, {8, "wife"}, {11, "daughter"}}},
        {"a testatrix with two children",
         {{151, "F"}, {183, "Sofía"}, {184, "F"}, {186, "Mateo"}, {187, "M"}},
         {{6, "husband"}, {8, "husband"}, {11, "children"}}},
        {"a child of no given gender", {{151, "M"}, {183, "Sofía"}}, {{11, ""}}},
        // Without the testator's gender the spouse's word is left as it was.
        {"no gender for the testator", {{6, "spouse"}}, {{6, "spouse"}, {8, "spouse"}}},
    };
    // With a testator "M" the spouse word is "wife", and with "F" it is "husband". One daughter
    // gives "daughter", two children give "children", and a child without a gender gives an empty
    // answer 11.
    for (const auto& c : cases) {
        Answers input = c.input;
        input.insert({{7, "Sofía and Mateo"},
                      {10, "Élodie"},
                      {15, "Ana"},
                      {18, "Élodie"},
                      {213, "Ana"},
                      {214, "sister"},
                      {228, "Zoë"},
                      {229, "friend"},
                      {258, "Élodie"},
                      {259, "F"},
                      {260, "wife"},
                      {273, "Ana"},
                      {274, "F"},
                      {275, "sister"}});
        TAnswer store;
        calculate(store, kWills[0], input);
        expectAnswers(store, 35, c.expected, c.name);
        // Each expected copy comes from an input: 9 repeats 7, 13 repeats 10, 14 and 72 repeat
        // 214, 73 repeats 213, 74 repeats 229, 17 repeats 260, 31 repeats 258, and 32 repeats 275.
        expectAnswers(store,
                      35,
                      {{9, "Sofía and Mateo"},
                       {13, "Élodie"},
                       {14, "sister"},
                       {72, "sister"},
                       {73, "Ana"},
                       {74, "friend"},
                       {17, "wife"},
                       {31, "Élodie"},
                       {32, "sister"}},
                      c.name);
    }
}

// Runs on page 36 only. Answer 6 names the child or children, and answer 13 is the lapse wording,
// which becomes "any of my said children" once there are two.
TEST(FamilyWills, SingleParentNamesTheChildrenAndTheExecutorsRelationship)
{
    const struct
    {
        const char* name;
        Answers children;
        const char* noun;
        const char* lapse;
    } cases[] = {
        {"a son", {{183, "Diego"}, {184, "M"}}, "son", "my said son"},
        {"a daughter", {{183, "Inés"}, {184, "F"}}, "daughter", "my said daughter"},
        {"two children",
         {{183, "Diego"}, {184, "M"}, {186, "Inés"}, {187, "F"}},
         "children",
         "any of my said children"},
    };
    for (const auto& c : cases) {
        Answers input = c.children;
        input.insert({{11, "Ana"},
                      {18, "Tomás"},
                      {213, "Ana"},
                      {214, "cousin"},
                      {228, "Józef"},
                      {229, "M"},
                      {230, "uncle"},
                      {258, "Tomás"},
                      {259, "M"},
                      {260, "cousin"},
                      {273, "Zoë"},
                      {274, "F"},
                      {275, "friend"}});
        TAnswer store;
        calculate(store, kWills[1], input);
        // On this page, row 229 is a gender and row 230 the relationship, so answer 74 is expected
        // to copy 230 ("uncle"). Answers 17 and 30 both repeat 260.
        expectAnswers(store,
                      36,
                      {{6, c.noun},
                       {13, c.lapse},
                       {10, "cousin"},
                       {72, "cousin"},
                       {73, "Ana"},
                       {74, "uncle"},
                       {17, "cousin"},
                       {30, "cousin"},
                       {31, "Tomás"},
                       {32, "friend"}},
                      c.name);
    }
}

// Runs on page 37 only. Answers 66 to 69 are typed with the \b and \b0 bold switches, as the party
// dialogs join names.
TEST(FamilyWills, BeneficiariesWithoutBoldAndTheirShares)
{
    const struct
    {
        const char* name;
        Answers input;
        // Answers 7 and 11 copy 66 and 67 with the bold switches removed. The sharing phrase in 6
        // and 8 and the plural wording of 9 appear only when 183 and 186 (or 213 and 216) both
        // name someone.
        Answers expected;
    } cases[] = {
        {"one beneficiary, one alternate",
         {{66, "my brother, \\b Tomás\\b0 "},
          {67, "my nephew, \\b Mateo\\b0 "},
          {183, "Tomás"},
          {213, "Mateo"}},
         {{7, "my brother, Tomás"},
          {11, "my nephew, Mateo"},
          {8, ""},
          {9, "the beneficiary named in Item I"},
          {6, ""}}},
        {"two of each",
         {{66, "my brother, \\b Tomás\\b0 , and my sister, \\b Ana\\b0 "},
          {67, "\\b Mateo\\b0 , and my niece, \\b Sofía\\b0 "},
          {183, "Tomás"},
          {186, "Ana"},
          {213, "Mateo"},
          {216, "Sofía"}},
         {{7, "my brother, Tomás, and my sister, Ana"},
          {11, "Mateo, and my niece, Sofía"},
          {8, "equally, share and share alike, "},
          {9, "any of the beneficiaries named in Item I"},
          {6, "equally, share and share alike, "}}},
    };
    for (const auto& c : cases) {
        Answers input = c.input;
        input.insert({{68, "my sister, \\b Ana\\b0 "},
                      {69, "\\b Ohio Trust Co.\\b0 "},
                      {258, "Ana"},
                      {273, "Ohio Trust Co."}});
        TAnswer store;
        calculate(store, kWills[2], input);
        expectAnswers(store, 37, c.expected, c.name);
        // Answer 18 is 68 with the bold removed, while 31 keeps 68's bold exactly as typed, and 33
        // is 69 stripped.
        expectAnswers(store,
                      37,
                      {{18, "my sister, Ana"}, {31, "my sister, \\b Ana\\b0 "}, {33, "Ohio Trust Co."}},
                      c.name);
    }
}

// The relationships the preparer may type over, on the pages that have them.
TEST(FamilyWills, AnOverriddenRelationshipLastsUntilTheOverrideIsCancelled)
{
    // Each row names the page and its rules, the overridable answer, the source answer it is
    // computed from, and a single-answer input that sets that source.
    const struct
    {
        int page;
        RuleSet rules;
        int answer;
        int source;
        Answers input;
    } cases[] = {
        {35, Calc35, 6, 151, {{151, "M"}}},
        {35, Calc35, 14, 214, {{214, "sister"}}},
        {35, Calc35, 74, 229, {{229, "friend"}}},
        {35, Calc35, 17, 260, {{260, "wife"}}},
        {35, Calc35, 32, 275, {{275, "sister"}}},
        {36, Calc36, 10, 214, {{214, "cousin"}}},
        {36, Calc36, 74, 230, {{230, "uncle"}}},
        {36, Calc36, 17, 260, {{260, "cousin"}}},
        {36, Calc36, 32, 275, {{275, "friend"}}},
    };
    for (const auto& c : cases) {
        const std::string name = "page " + std::to_string(c.page) + ", answer " + std::to_string(c.answer);
        TAnswer store;
        // A plain first run records what the rule computes from the source, so the last step can
        // prove the same value returns.
        fill(store, c.page, c.input);
        c.rules(store);
        const QString computed = store.text(c.page, c.answer);
        // ASSERT ends the whole test on failure, so the remaining cases are not run. An empty
        // computed value would make the later comparisons meaningless.
        ASSERT_FALSE(computed.isEmpty()) << name;

        store.setText(c.page, c.answer, s("son and daughter"));
        store.setOvRide(c.page, c.answer, true);
        c.rules(store);
        // Changes the source so the rule would now compute something different: a gender of "M"
        // becomes "F", and any relationship becomes "brother". An unchanged answer then shows the
        // override held, not that the rule happened to produce the same text.
        store.setText(
            c.page, c.source, store.text(c.page, c.source) == QLatin1String("M") ? s("F") : s("brother"));
        c.rules(store);
        EXPECT_EQ(store.text(c.page, c.answer), s("son and daughter")) << name;

        // begin()->second is the original source text, because every input holds exactly one
        // answer, the source.
        store.setText(c.page, c.source, s(c.input.begin()->second));
        store.setOvRide(c.page, c.answer, false);
        c.rules(store);
        // With the source restored and the override dropped, the rule must write its first result
        // again, which shows the override flag alone kept the typed text.
        EXPECT_EQ(store.text(c.page, c.answer), computed) << name;
    }

    // Copies of an overridden answer carry the preparer's text.
    TAnswer store;
    // Answer 6 is overridden while holding "spouse" and no gender is given. Answer 14 is
    // overridden with typed text. Copies 8 and 72 must carry those texts rather than recomputed
    // ones.
    fill(store, 35, {{214, "sister"}, {6, "spouse"}});
    store.setOvRide(35, 6, true);
    store.setOvRide(35, 14, true);
    store.setText(35, 14, s("sister and brother-in-law"));
    Calc35(store);
    expectAnswers(store, 35, {{8, "spouse"}, {72, "sister and brother-in-law"}}, "copies");
}

// Only the defaults functions run, with no Calc rules, on a store in which answer 4 alone is
// already filled.
TEST(FamilyWills, DefaultsFillOnlyWhatIsEmpty)
{
    // Only these eight defaults are set, so answers fed from any other default stay empty, as
    // answer 37 is expected to.
    GlobalDefaults globals;
    globals.setValue(GlobalDefault::PoliticalSubdivision, s("City"));
    globals.setValue(GlobalDefault::City, s("Cleveland"));
    globals.setValue(GlobalDefault::County, s("Cuyahoga"));
    globals.setValue(GlobalDefault::Month, s("March"));
    globals.setValue(GlobalDefault::Year, s("2026"));
    globals.setValue(GlobalDefault::AttorneyName, s("Rebecca Okonkwo"));
    globals.setValue(GlobalDefault::SupremeCtRegNo, s("0079321"));
    globals.setValue(GlobalDefault::EMail, s("ro@example.com"));
    const struct
    {
        int page;
        void (*defaults)(TAnswer&, const GlobalDefaults&);
    } pages[] = {{35, Defaults35}, {36, Defaults36}, {37, Defaults37}};
    for (const auto& page : pages) {
        TAnswer store;
        // The city answer is pre-filled on each page, and "Lakewood" must survive while answer 48,
        // which is empty, receives "Cleveland".
        store.setText(page.page, 4, s("Lakewood"));
        page.defaults(store, globals);
        expectAnswers(store,
                      page.page,
                      {{3, "City"},
                       {4, "Lakewood"},
                       {5, "Cuyahoga"},
                       {38, "March"},
                       {39, "2026"},
                       {47, "City"},
                       {48, "Cleveland"},
                       {49, "Cuyahoga"},
                       {51, "March"},
                       {52, "2026"},
                       {59, "Rebecca Okonkwo"},
                       {64, "ro@example.com"},
                       {65, "0079321"},
                       {37, ""}},
                      "page " + std::to_string(page.page));
    }
}
