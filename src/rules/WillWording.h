#pragma once

#include "rules/RuleFramework.h"

#include <QString>

#include <array>
#include <span>

namespace scrivix {

// The wording the family wills share: the testator's title and pronouns, the
// executors' nouns and pronouns in their fixed slots, the successor
// executors' pronoun, the guardians' noun and the testator's signature.

// The testator's five words in a run of answers from the first: title,
// possessive, possessive, title, title. A blank gender leaves all five empty.
void writeTestatorWords(PageAnswers& answers, int genderAnswer, int firstWord);

// The thirteen executor slots of a will, in their fixed order.
enum class ExecutorWord { Noun, Object, Subject, Possessive };
constexpr std::array<ExecutorWord, 13> kExecutorSlotWords = {
    ExecutorWord::Noun,
    ExecutorWord::Object,
    ExecutorWord::Object,
    ExecutorWord::Noun,
    ExecutorWord::Subject,
    ExecutorWord::Object,
    ExecutorWord::Noun,
    ExecutorWord::Noun,
    ExecutorWord::Subject,
    ExecutorWord::Possessive,
    ExecutorWord::Noun,
    ExecutorWord::Noun,
    ExecutorWord::Possessive,
};
// The answer of each slot on a page; 0 for a slot the page does not write.
using ExecutorSlots = std::array<int, 13>;

// The plural title of several executors, and of several executrixes.
struct ExecutorPlural
{
    const char* noun;
    const char* feminineNoun;
};
constexpr ExecutorPlural kExecutorsPlural = {"Executors", "Executrixes"};
constexpr ExecutorPlural kCoExecutorsPlural = {"Co-Executors", "Co-Executrixes"};

// Fills the slots from the executors' block (name, gender, relationship
// rows): singular by the first executor's gender, plural when a second is
// named, the feminine plural only when every named executor is a woman.
void writeExecutorWords(PageAnswers& answers,
                        int firstExecutor,
                        const ExecutorSlots& slots,
                        const ExecutorPlural& plural);

// "them" for several successors, else "him", "her" or "it" by the first
// successor's gender (the row's second column).
QString successorPronoun(const PageAnswers& answers, int firstSuccessor);

// "Guardians" when a second guardian is named, else "Guardian".
QString guardianNoun(const PageAnswers& answers, int firstGuardian);

// The testator's signature line: the name as it prints and the title under
// it ("/*42/": Testator or Testatrix). A testator always signs in person.
QString testatorSignature(const QString& name, const QString& title);

// Implementation, kept in the header so the three pages share it without a
// library of its own.

namespace willwording {

constexpr WordingRow kTestatorWords[] = {
    {0, "", "Testator", "Testatrix", ""},
    {1, "", "his", "her", ""},
    {2, "", "his", "her", ""},
    {3, "", "Testator", "Testatrix", ""},
    {4, "", "Testator", "Testatrix", ""},
};

// One executor's words; the noun's plural comes from the page.
constexpr WordingRow kExecutorWords[] = {
    {0, "", "Executor", "Executrix", "Executor"},
    {0, "them", "him", "her", "it"},
    {0, "they", "he", "she", "it"},
    {0, "their", "his", "her", "its"},
};

inline const WordingRow& executorWord(ExecutorWord word)
{
    return kExecutorWords[static_cast<int>(word)];
}

constexpr int kGenderColumn = 1;

inline bool everyExecutorAWoman(const PageAnswers& answers, int firstExecutor)
{
    for (int row = 0; row < PartyRows; ++row) {
        const int name = nameAnswer(firstExecutor, row);
        if (!answers.isEmpty(name) && genderClass(answers, name + kGenderColumn) != GenderClass::Feminine)
            return false;
    }
    return true;
}

} // namespace willwording

inline void writeTestatorWords(PageAnswers& answers, int genderAnswer, int firstWord)
{
    const GenderClass gender = genderClass(answers, genderAnswer);
    for (const WordingRow& row : willwording::kTestatorWords)
        answers.set(firstWord + row.answer, QString::fromLatin1(wordingFor(row, false, gender)));
}

inline void writeExecutorWords(PageAnswers& answers,
                               int firstExecutor,
                               const ExecutorSlots& slots,
                               const ExecutorPlural& plural)
{
    const bool several = isPlural(answers, firstExecutor);
    const GenderClass gender = genderClass(answers, firstExecutor + willwording::kGenderColumn);
    const char* pluralNoun =
        willwording::everyExecutorAWoman(answers, firstExecutor) ? plural.feminineNoun : plural.noun;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] == 0)
            continue;
        const ExecutorWord word = kExecutorSlotWords[slot];
        const char* text = several && word == ExecutorWord::Noun
                               ? pluralNoun
                               : wordingFor(willwording::executorWord(word), several, gender);
        answers.set(slots[slot], QString::fromLatin1(text));
    }
}

inline QString successorPronoun(const PageAnswers& answers, int firstSuccessor)
{
    return QString::fromLatin1(wordingFor(willwording::executorWord(ExecutorWord::Object),
                                          isPlural(answers, firstSuccessor),
                                          genderClass(answers, firstSuccessor + willwording::kGenderColumn)));
}

inline QString guardianNoun(const PageAnswers& answers, int firstGuardian)
{
    return isPlural(answers, firstGuardian) ? QStringLiteral("Guardians") : QStringLiteral("Guardian");
}

inline QString testatorSignature(const QString& name, const QString& title)
{
    return signatureBlockWithCapacities({Signer{name, title, false}});
}

} // namespace scrivix
