// Cognovit Note: one or more makers promise to pay a sum in installments and
// authorise any attorney at law to confess judgment against them on default.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

namespace {

constexpr int kPage = 63;
constexpr int kMakers = 70; // names only

// The makers' wording takes their number only: the list asks for no gender.
constexpr WordingRow kMakerWording[] = {
    {4, "Makers", "Maker", "Maker", "Maker"},
    {5, "promise", "promises", "promises", "promises"},
    {16, "Makers", "Maker", "Maker", "Maker"},
    {18, "Makers", "Maker", "Maker", "Maker"},
    {19, "Makers", "Maker", "Maker", "Maker"},
    {20, "waive", "waives", "waives", "waives"},
    {21, "Each of the", "The", "The", "The"},
    {22, "Makers", "Maker", "Maker", "Maker"},
    {23, "MAKERS", "MAKER", "MAKER", "MAKER"},
};

constexpr int kPrincipal = 1;
constexpr int kPrincipalFigure = 9;
constexpr int kPrincipalWords = 40;
constexpr int kInstallment = 13;
constexpr int kInstallmentWords = 41;

// The place of signing, the makers' address and the county of the warrant
// print in capitals.
constexpr CopyRow kCopies[] = {{17, 16}};
constexpr CopyRow kCapitalisedInPlace[] = {{24, 24}, {25, 25}, {26, 26}, {27, 27}};

constexpr const auto& kMakerCapitals = kNamesInCapitals;

constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
};

} // namespace

void Calc63(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeWording(answers, kMakerWording, isPlural(answers, kMakers), GenderClass::Neuter);
    // The principal the note prints is always the one typed on the screen.
    answers.set(kPrincipalFigure, answers[kPrincipal]);
    writeAmountPair(answers, kPrincipalFigure, kPrincipalWords);
    writeAmountPair(answers, kInstallment, kInstallmentWords);
    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kMakerCapitals);
    answers.set(199, signatureBlock(answers, kMakers, partyCount(answers, kMakers)));
    // Every maker signs right under the warning with "Maker" under the name; a
    // company maker signs through its officer.
    answers.set(
        193, signatureBlockWithCapacities(signersByName(answers, kMakerCapitals, QStringLiteral("Maker"))));
}

void Defaults63(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
