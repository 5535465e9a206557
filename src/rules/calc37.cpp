// Will, Single, No Children: an unmarried testator without children leaves
// the estate to named beneficiaries, then to alternates, and names executors
// and their successors.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/WillWording.h"

#include "text/Wording.h"

namespace scrivix {

namespace {

constexpr int kPage = 37;
constexpr int kTestator = 150;
constexpr int kBeneficiaries = 183;
constexpr int kAlternates = 213;
constexpr int kExecutors = 258;
constexpr int kSuccessorExecutors = 273;

const QString kEqualShares = QStringLiteral("equally, share and share alike, ");

constexpr ExecutorSlots kExecutorSlots = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34};

// Plain copies of the party lists' joined names, which name each person in
// bold after "my" and the relationship.
constexpr CopyRow kWithoutBold[] = {{7, 66}, {11, 67}, {18, 68}, {33, 69}};

constexpr CopyRow kCopies[] = {{1, 2}, {41, 1}, {31, 68}};

} // namespace

void Calc37(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeTestatorWords(answers, kTestator + 1, 42);
    for (const CopyRow& copy : kWithoutBold)
        answers.set(copy.target, RemoveBoldCodes(answers[copy.source]));

    const bool severalBeneficiaries = isPlural(answers, kBeneficiaries);
    answers.set(8, severalBeneficiaries ? kEqualShares : QString());
    answers.set(9,
                severalBeneficiaries ? QStringLiteral("any of the beneficiaries named in Item I")
                                     : QStringLiteral("the beneficiary named in Item I"));
    answers.set(6, isPlural(answers, kAlternates) ? kEqualShares : QString());

    writeExecutorWords(answers, kExecutors, kExecutorSlots, kCoExecutorsPlural);
    answers.set(35, successorPronoun(answers, kSuccessorExecutors));

    writeCopies(answers, kCopies);
    writeFamilyWillSigning(answers);
}

void Defaults37(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyFamilyWillDefaults(answers, globals);
}

} // namespace scrivix
