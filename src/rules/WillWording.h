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

// Fills the slots from the executors' block (five rows of name, gender,
// relationship; the successors' block follows it): singular by the first
// executor's gender, plural when a second is named, the feminine plural only
// when every named executor is a woman.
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

// The signing part the three family wills (spouse and children, single with
// children, single without) share: the title and the witnesses' names in
// capitals, and the testator's signature under the title in capitals.
void writeFamilyWillSigning(PageAnswers& answers);

// The family wills' defaults: where and when the will and the attestation
// are signed, and the preparer.
void applyFamilyWillDefaults(PageAnswers& answers, const GlobalDefaults& globals);

} // namespace scrivix
