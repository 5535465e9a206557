// Will, Single, Children: an unmarried testator leaves the estate to the
// children and names guardians for minor children, executors and their
// successors.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/WillWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 36;
constexpr int kTestator = 150;
constexpr int kChildren = 183;
constexpr int kGuardians = 213;
constexpr int kSuccessorGuardians = 228;
constexpr int kExecutors = 258;
constexpr int kSuccessorExecutors = 273;

// The children, and how the lapse clause names them.
constexpr WordingRow kChildrenNoun = {6, "children", "son", "daughter", ""};

// The twelfth slot (30) holds the executor's relationship instead.
constexpr ExecutorSlots kExecutorSlots = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 0, 34};

// Wording the preparer may type over: each takes the relationship of the
// first person of its list until overridden.
constexpr CopyRow kRelationships[] = {
    {10, 214}, // guardian
    {74, 230}, // successor guardian (name, gender, relationship rows)
    {17, 260}, // executor
    {32, 275}, // successor executor
};

constexpr CopyRow kCopies[] = {{72, 10}, {73, 11}, {1, 2}, {41, 1}, {31, 18}, {30, 17}};

} // namespace

void Calc36(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeTestatorWords(answers, kTestator + 1, 42);
    const bool severalChildren = isPlural(answers, kChildren);
    answers.set(
        kChildrenNoun.answer,
        QString::fromLatin1(wordingFor(kChildrenNoun, severalChildren, genderClass(answers, kChildren + 1))));
    answers.set(13,
                severalChildren ? QStringLiteral("any of my said children")
                                : QStringLiteral("my said ") + answers[6]);

    answers.set(12, guardianNoun(answers, kGuardians));
    answers.set(76, guardianNoun(answers, kSuccessorGuardians));
    writeExecutorWords(answers, kExecutors, kExecutorSlots, kExecutorsPlural);
    for (const CopyRow& relationship : kRelationships)
        answers.setUnlessOverridden(relationship.target, answers[relationship.source]);
    answers.set(35, successorPronoun(answers, kSuccessorExecutors));

    writeCopies(answers, kCopies);
    writeFamilyWillSigning(answers);
}

void Defaults36(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyFamilyWillDefaults(answers, globals);
}

} // namespace scrivix
