// Trust, Testamentary: a will that leaves the estate to a trust it creates
// for the testator's spouse and children, with an optional outright gift to
// the spouse (Items I and II) ahead of the numbered articles.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/WillWording.h"

#include "text/Wording.h"

#include <iterator>

namespace scrivix {

namespace {

constexpr int kPage = 33;
constexpr int kTestator = 150;
constexpr int kSpouseAndSharers = 153;
constexpr int kChildren = 183;
constexpr int kGuardians = 213;
constexpr int kSuccessorGuardians = 228;
constexpr int kTrustees = 243;
constexpr int kExecutors = 258;
constexpr int kExecutorRows = 5;
constexpr int kSuccessorExecutors = 273;

constexpr int kSpouseWord = 7;
constexpr int kSpouseArticlesTick = 88;
constexpr int kResidueTick = 92;
constexpr int kResidueWording = 105;
constexpr int kTestatorSignature = 106;

// The spouse as the testator's gender names him or her ("unless overridden").
constexpr WordingRow kSpouse = {kSpouseWord, "", "wife", "husband", ""};

// The spouse word again wherever the trust articles name the spouse.
constexpr int kSpouseWordCopies[] = {9, 14, 15, 18, 20, 77, 79};

// The spouse's pronouns: the other gender from the testator's.
constexpr WordingRow kSpousePronouns[] = {
    {16, "", "her", "his", ""},
    {17, "", "her", "his", ""},
    {78, "", "her", "his", ""},
    {19, "", "she", "he", ""},
};

// Testator, his, his, Testator, Testator, from this answer on.
constexpr int kTestatorWords = 52;

constexpr WordingRow kChildrenWord = {12, "children", "child", "child", "child"};

constexpr WordingRow kTrusteeReference = {
    102,
    "referred to herein both individually and jointly as",
    "referred to herein as",
    "referred to herein as",
    "referred to herein as",
};

// The executors' words. The wills' shared executor wording looks for a man
// among ten rows, and this page's five executor rows are followed by the
// successor executors', so the page words its executors itself.
constexpr WordingRow kExecutorPronouns[] = {
    {30, "them", "him", "her", "it"},
    {31, "them", "him", "her", "it"},
    {33, "they", "he", "she", "it"},
    {34, "them", "him", "her", "it"},
    {37, "they", "he", "she", "it"},
    {38, "their", "his", "her", "its"},
    {44, "their", "his", "her", "its"},
};
constexpr WordingRow kExecutorTitles[] = {
    {29, "Executors", "Executor", "Executrix", "Executor"},
    {32, "Executors", "Executor", "Executrix", "Executor"},
    {35, "Executors", "Executor", "Executrix", "Executor"},
    {36, "Executors", "Executor", "Executrix", "Executor"},
    {39, "Executors", "Executor", "Executrix", "Executor"},
};
// The same titles when every executor is a woman.
constexpr WordingRow kExecutrixTitles[] = {
    {29, "Executrixes", "Executor", "Executrix", "Executor"},
    {32, "Executrixes", "Executor", "Executrix", "Executor"},
    {35, "Executrixes", "Executor", "Executrix", "Executor"},
    {36, "Executrixes", "Executor", "Executrix", "Executor"},
    {39, "Executrixes", "Executor", "Executrix", "Executor"},
};

// The numbered articles after the spouse's Items, by their offset from the
// first of them.
struct ArticleNumber
{
    int answer;
    int offset;
};
constexpr ArticleNumber kArticleNumbers[] = {
    {90, 0},
    {91, 1},
    {93, 2},
    {94, 3},
    {95, 4},
    {96, 5},
    {97, 6},
    {98, 7},
    {99, 8},
};

// Relationships typed in the party lists become the wording unless the
// preparer has typed over it.
constexpr CopyRow kRelationshipsUnlessOverridden[] = {
    {69, 214},  // the first guardian's
    {101, 131}, // a descendant's share is held to the child's age
    {27, 260},  // the first executor's
    {42, 275},  // the first successor executor's
};

constexpr CopyRow kCopies[] = {
    {72, 69},
    {73, 70},
    {74, 229},
    {1, 2},
    {51, 2},
    {87, 2},
    {10, 8},
    {22, 21},
    {23, 21},
    {41, 28},
    {40, 27},
};

constexpr CopyRow kCapitals[] = {{50, 2}, {63, 63}, {66, 66}};

// What older answer files hold in the residue tick: the wording itself.
constexpr auto kLegacyResidueWording = "the residue of my";
constexpr auto kLegacyEstateWording = "my entire estate";

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::PoliticalSubdivision},
    {4, GlobalDefault::City},
    {5, GlobalDefault::County},
    {48, GlobalDefault::Month},
    {49, GlobalDefault::Year},
    {57, GlobalDefault::PoliticalSubdivision},
    {58, GlobalDefault::City},
    {59, GlobalDefault::County},
    {61, GlobalDefault::Month},
    {62, GlobalDefault::Year},
    {80, GlobalDefault::AttorneyName},
    {81, GlobalDefault::BuildingDesignation},
    {82, GlobalDefault::StreetAddress},
    {83, GlobalDefault::CityStateZip},
    {84, GlobalDefault::TelephoneFax},
    {85, GlobalDefault::EMail},
    {86, GlobalDefault::SupremeCtRegNo},
};

bool ticked(const PageAnswers& answers, int answer)
{
    return answers[answer] == QLatin1String("X");
}

// A relationship typed as "wife." reads "my wife., Mary" wherever it stands.
QString withoutClosingPeriod(const QString& text)
{
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

void writeRow(PageAnswers& answers, const WordingRow& row, bool plural, GenderClass gender)
{
    writeWording(answers, std::span(&row, 1), plural, gender);
}

// "Executrixes" only when the gender of every named executor is "F".
bool allExecutorsWomen(const PageAnswers& answers)
{
    for (int row = 0; row < kExecutorRows; ++row) {
        const int name = nameAnswer(kExecutors, row);
        if (!answers.isEmpty(name) && genderClass(answers, name + 1) != GenderClass::Feminine)
            return false;
    }
    return true;
}

// Item I gives the spouse (and anyone listed beside the spouse) the property
// of answer 6 outright; Item II passes it to the children if the spouse dies
// first. The joined names stand in bold.
QString spouseArticles(const PageAnswers& answers)
{
    return QStringLiteral("\\par\\qc\\b Item I\\b0\\par\\par "
                          "\\ql\\tab I give, devise and bequeath /+6/ to my ") +
           answers[kSpouseWord] + QStringLiteral(", \\b ") + answers[8] + QStringLiteral("\\b0 , ") +
           answers[100] + QStringLiteral("absolutely and in fee simple.\\par\\par ") +
           QStringLiteral("\\qc\\b Item II\\b0\\par\\par "
                          "\\ql\\tab However, should my said ") +
           answers[9] + QStringLiteral(", \\b ") + answers[10] +
           QStringLiteral("\\b0 , predecease me or fail to survive me by ") + answers[11] +
           QStringLiteral(" days, I give, devise and bequeath the property described in Item I above to my "
                          "children") +
           answers[12] + QStringLiteral(", \\b ") + answers[13] +
           QStringLiteral("\\b0 , including any subsequently born or adopted children, equally, share and "
                          "share alike, absolutely and in fee simple.\\par ");
}

} // namespace

void Calc33(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    const GenderClass testator = genderClass(answers, kTestator + 1);

    // The spouse word, then its copies: an overridden word is copied as
    // typed, less a closing period.
    answers.setUnlessOverridden(kSpouseWord, QString::fromLatin1(wordingFor(kSpouse, false, testator)));
    answers.set(kSpouseWord, withoutClosingPeriod(answers[kSpouseWord]));
    for (const int copy : kSpouseWordCopies)
        answers.set(copy, answers[kSpouseWord]);
    writeWording(answers, kSpousePronouns, false, testator);
    writeTestatorWords(answers, kTestator + 1, kTestatorWords);

    int firstArticle = 1;
    if (ticked(answers, kSpouseArticlesTick)) {
        answers.set(kSpouseWord, withoutClosingPeriod(answers[nameAnswer(kSpouseAndSharers, 0) + 1]));
        // Shared equally only when someone is listed beside the spouse.
        answers.set(100,
                    isPlural(answers, kSpouseAndSharers) ? QStringLiteral("equally, share and share alike, ")
                                                         : QString());
        answers.set(9, answers[kSpouseWord]);
        answers.set(10, answers[8]);
        answers.set(12, answers[nameAnswer(kChildren, 0) + 1]);
        answers.set(89, spouseArticles(answers));
        firstArticle = 3;
    } else {
        answers.set(89, {});
    }
    for (const ArticleNumber& article : kArticleNumbers)
        answers.set(article.answer, RomanNumeral(firstArticle + article.offset));

    writeRow(answers, kChildrenWord, isPlural(answers, kChildren), GenderClass::Neuter);

    for (const CopyRow& relationship : kRelationshipsUnlessOverridden)
        answers.setUnlessOverridden(relationship.target, answers[relationship.source]);
    answers.set(71, guardianNoun(answers, kGuardians));
    answers.set(76, guardianNoun(answers, kSuccessorGuardians));

    // The residue tick stays a tick, so that the screen shows it again after
    // the calculation; the wording goes to an answer of its own.
    if (answers[kResidueTick] == QLatin1String(kLegacyResidueWording))
        answers.set(kResidueTick, QStringLiteral("X"));
    else if (answers[kResidueTick] == QLatin1String(kLegacyEstateWording))
        answers.set(kResidueTick, {});
    answers.set(kResidueWording,
                ticked(answers, kResidueTick) ? QStringLiteral("the residue of my estate")
                                              : QStringLiteral("my entire estate"));

    writeRow(answers, kTrusteeReference, isPlural(answers, kTrustees), GenderClass::Neuter);

    const bool executorsPlural = isPlural(answers, kExecutors);
    const GenderClass executor = genderClass(answers, kExecutors + 1);
    writeWording(answers, kExecutorPronouns, executorsPlural, executor);
    writeWording(answers,
                 executorsPlural && allExecutorsWomen(answers) ? kExecutrixTitles : kExecutorTitles,
                 executorsPlural,
                 executor);
    answers.set(45, successorPronoun(answers, kSuccessorExecutors));

    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitals);

    const bool spouseArticlesUsed = ticked(answers, kSpouseArticlesTick);
    answers.set(103, spouseArticlesUsed ? QStringLiteral("I") : QStringLiteral("Not Used"));
    answers.set(104, spouseArticlesUsed ? QStringLiteral("II") : QStringLiteral("Not Used"));

    // The will is signed by the testator alone, "Testator" or "Testatrix"
    // under the name.
    answers.set(kTestatorSignature,
                answers.isEmpty(kTestator)
                    ? QString()
                    : testatorSignature(QStringLiteral("/*50/"), QStringLiteral("/*52/")));
}

void Defaults33(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
