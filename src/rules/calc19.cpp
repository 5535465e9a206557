// Transfer on Death, Confirmation Affidavit: after the owner's death, the
// surviving transfer on death beneficiaries swear to it and confirm the title
// that passed to them, naming the beneficiaries designated and those who died
// before the owner.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/TransferAffidavitLists.h"

namespace scrivix {

namespace {

constexpr int kPage = 19;
// Each block's columns are name and address.
constexpr int kSurvivingBeneficiaries = 70; // the affiants
constexpr int kPredeceasedBeneficiaries = 130;
constexpr int kDesignatedBeneficiaries = 240;

constexpr WordingRow kSurvivingWording[] = {
    {7, "persons", "person", "person", "person"},
    {8, "Beneficiaries", "Beneficiary", "Beneficiary", "Beneficiary"},
    {10, "are", "is", "is", "is"},
    {39, "Beneficiaries", "Beneficiary", "Beneficiary", "Beneficiary"},
    {60, "BENEFICIARIES", "BENEFICIARY", "BENEFICIARY", "BENEFICIARY"},
};

constexpr WordingRow kPredeceasedWording[] = {
    {17, "persons", "person", "person", "person"},
    {18, "Beneficiaries", "Beneficiary", "Beneficiary", "Beneficiary"},
    {19, "are", "is", "is", "is"},
    {26, "certified copies", "a certified copy", "a certified copy", "a certified copy"},
    {28, "certificates", "certificate", "certificate", "certificate"},
    {29, "are", "is", "is", "is"},
    {30, "parties", "party", "party", "party"},
    {57, "BENEFICIARIES", "BENEFICIARY", "BENEFICIARY", "BENEFICIARY"},
};

// The beneficiaries the owner designated, worded by their own number.
constexpr WordingRow kDesignatedWording[] = {
    {31, "persons", "person", "person", "person"},
    {32, "are", "is", "is", "is"},
    {40, "Beneficiaries", "Beneficiary", "Beneficiary", "Beneficiary"},
    {58, "BENEFICIARIES", "BENEFICIARY", "BENEFICIARY", "BENEFICIARY"},
    {59, "Beneficiaries", "Beneficiary", "Beneficiary", "Beneficiary"},
};

// Name and address of each row of a block, copied two by two from `target` on.
constexpr std::array<CopyRow, 20> namesAndAddresses(int target, int firstAnswer)
{
    std::array<CopyRow, 20> copies{};
    for (int row = 0; row < PartyRows; ++row) {
        copies[2 * row] = {target + 2 * row, nameAnswer(firstAnswer, row)};
        copies[2 * row + 1] = {target + 2 * row + 1, nameAnswer(firstAnswer, row) + 1};
    }
    return copies;
}

constexpr auto kSurvivingCopies = namesAndAddresses(200, kSurvivingBeneficiaries);
constexpr auto kPredeceasedCopies = namesAndAddresses(220, kPredeceasedBeneficiaries);

// The designated beneficiaries' names and addresses. Rows 7 to 10 go to 160
// to 167: the answers 80 to 87 belong to the surviving beneficiaries' list.
constexpr CopyRow kDesignatedCopies[] = {
    {13, 240},  {14, 241},  {15, 243},  {16, 244},  {22, 246},  {23, 247},  {24, 249},
    {25, 250},  {35, 252},  {36, 253},  {37, 255},  {38, 256},  {160, 258}, {161, 259},
    {162, 261}, {163, 262}, {164, 264}, {165, 265}, {166, 267}, {167, 268},
};

// The lists print from the copies, row after row.
template <std::size_t N> constexpr std::array<int, N> targetsOf(std::span<const CopyRow, N> copies)
{
    std::array<int, N> targets{};
    for (std::size_t n = 0; n < N; ++n)
        targets[n] = copies[n].target;
    return targets;
}

constexpr CopyRow kCapitalisedInPlace[] = {{41, 41}, {50, 50}};

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::County},
    {6, GlobalDefault::County},
    {42, GlobalDefault::County},
    {48, GlobalDefault::Month},
    {49, GlobalDefault::Year},
    {50, GlobalDefault::Notary},
    {52, GlobalDefault::AttorneyName},
    {53, GlobalDefault::BuildingDesignation},
    {54, GlobalDefault::StreetAddress},
    {55, GlobalDefault::CityStateZip},
    {56, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// Printed only when a designated beneficiary died before the owner.
const QString kPredeceasedParagraph = QStringLiteral(
    "The /*17/ named below, who /*19/ named in the designation affidavit as transfer on death /*18/, died "
    "before "
    "the Owner. Attached to this affidavit /*29/ /*26/ of the death /*28/ of the deceased /*30/.\\par "
    "\\pard\\plain\\ql\\keep\\keepn\\li4320\\fi-4320\\tx720\\tx4320\\sb0\\sa0\\f0\\fs24\\b\\tab PREDECEASED "
    "/*57/\\tab ADDRESS\\b0\\par "
    "\\pard\\plain\\ql\\keep\\li4320\\fi-4320\\tx720\\tx4320\\sb0\\sa0\\f0\\fs24\\tab "
    "/*198/\\par \\pard\\plain\\sb0\\sa0\\f0\\fs24\\par ");

} // namespace

void Calc19(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int survivingCount = partyCount(answers, kSurvivingBeneficiaries);
    writeWording(answers, kSurvivingWording, isPlural(answers, kSurvivingBeneficiaries), GenderClass::Neuter);
    const int predeceasedCount = partyCount(answers, kPredeceasedBeneficiaries);
    writeWording(
        answers, kPredeceasedWording, isPlural(answers, kPredeceasedBeneficiaries), GenderClass::Neuter);
    const int designatedCount = partyCount(answers, kDesignatedBeneficiaries);
    writeWording(
        answers, kDesignatedWording, isPlural(answers, kDesignatedBeneficiaries), GenderClass::Neuter);

    // The county of the jurat follows the county at the head; the owner's
    // name is copied before it is put in capitals.
    answers.set(1, answers[1].toUpper());
    answers.set(42, answers[1]);
    answers.set(43, answers[41]);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    // Each list takes its own block's number of rows.
    writeCopies(answers, kSurvivingCopies);
    answers.set(197, tabList(answers, targetsOf(std::span(kSurvivingCopies)), 2, survivingCount, true));
    writeCopies(answers, kPredeceasedCopies);
    answers.set(198, tabList(answers, targetsOf(std::span(kPredeceasedCopies)), 2, predeceasedCount, true));
    writeCopies(answers, kDesignatedCopies);
    answers.set(199, tabList(answers, targetsOf(std::span(kDesignatedCopies)), 2, designatedCount, true));
    answers.set(196, predeceasedCount > 0 ? kPredeceasedParagraph : QString());

    // The surviving beneficiaries swear and sign, each name (through its copy)
    // with the capacity under it; the block's second column is an address,
    // not a gender, so every signer signs as a person.
    QList<Signer> signers;
    for (int row = 0; row < PartyRows; ++row) {
        const CopyRow& name = kSurvivingCopies[2 * row];
        if (!answers.isEmpty(name.source))
            signers.append({QStringLiteral("/*%1/").arg(name.target),
                            QStringLiteral("Transfer on Death Beneficiary and Affiant")});
    }
    answers.set(193, signatureBlockWithCapacities(signers));
}

void Defaults19(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
