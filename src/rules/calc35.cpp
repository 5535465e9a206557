// Will, Spouse, Children: a married testator leaves the estate to the spouse,
// then to the children, and names guardians for minor children, executors
// and their successors.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/WillWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 35;
constexpr int kTestator = 150;
constexpr int kChildren = 183;
constexpr int kGuardians = 213;
constexpr int kSuccessorGuardians = 228;
constexpr int kExecutors = 258;
constexpr int kSuccessorExecutors = 273;

// The spouse by the testator's gender; a blank gender leaves answer 6 alone.
constexpr WordingRow kSpouse = {6, "", "wife", "husband", ""};

// The children: several, or one son or daughter.
constexpr WordingRow kChildrenNoun = {11, "children", "son", "daughter", ""};

constexpr ExecutorSlots kExecutorSlots = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34};

// Wording the preparer may type over: each takes the relationship of the
// first person of its list until overridden.
constexpr CopyRow kRelationships[] = {
    {14, 214}, // guardian
    {74, 229}, // successor guardian (name, relationship rows)
    {17, 260}, // executor
    {32, 275}, // successor executor
};

constexpr CopyRow kCopies[] = {{72, 14}, {73, 15}, {1, 2}, {8, 6}, {9, 7}, {13, 10}, {31, 18}, {41, 1}};

} // namespace

void Calc35(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const GenderClass testator = genderClass(answers, kTestator + 1);
    writeTestatorWords(answers, kTestator + 1, 42);
    if (testator != GenderClass::Neuter)
        answers.setUnlessOverridden(kSpouse.answer,
                                    QString::fromLatin1(wordingFor(kSpouse, false, testator)));
    answers.set(kChildrenNoun.answer,
                QString::fromLatin1(wordingFor(
                    kChildrenNoun, isPlural(answers, kChildren), genderClass(answers, kChildren + 1))));

    for (const CopyRow& relationship : kRelationships)
        answers.setUnlessOverridden(relationship.target, answers[relationship.source]);
    answers.set(16, guardianNoun(answers, kGuardians));
    answers.set(76, guardianNoun(answers, kSuccessorGuardians));

    // Several executors are worded as several, as on the other family wills.
    writeExecutorWords(answers, kExecutors, kExecutorSlots, kExecutorsPlural);
    answers.set(35, successorPronoun(answers, kSuccessorExecutors));

    writeCopies(answers, kCopies);
    writeFamilyWillSigning(answers);
}

void Defaults35(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyFamilyWillDefaults(answers, globals);
}

} // namespace scrivix
