// Promissory Note: one or more makers promise to pay a sum, with interest, to
// the order of one or more payees.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

namespace {

constexpr int kPage = 14;
constexpr int kMakers = 70;
constexpr int kPayees = 130;

// The makers' wording takes the number of makers only, never their genders.
constexpr WordingRow kMakerWording[] = {
    {4, "agree", "agrees", "agrees", "agrees"},
    {22, "makers do", "maker does", "maker does", "maker does"},
    {24, "makers", "maker", "maker", "maker"},
};

constexpr WordingRow kPayeeWording[] = {
    {11, "holders", "holder", "holder", "holder"},
    {23, "payees", "payee", "payee", "payee"},
};

// The place and the makers' address print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{18, 18}, {19, 19}, {20, 20}, {21, 21}};

// The makers' names in capitals, rows 1 to 10.
constexpr const auto& kMakerCapitals = kNamesInCapitals;

// Today's date needs no global default.
constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {26, GlobalDefault::AttorneyName},
    {27, GlobalDefault::BuildingDesignation},
    {28, GlobalDefault::StreetAddress},
    {29, GlobalDefault::CityStateZip},
    {30, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc14(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int makerCount = partyCount(answers, kMakers);
    writeWording(answers, kMakerWording, isPlural(answers, kMakers), GenderClass::Neuter);
    writeWording(answers, kPayeeWording, isPlural(answers, kPayees), GenderClass::Neuter);
    writeAmountPair(answers, 1, 6);
    addClosingPeriod(answers, 8);
    addClosingPeriod(answers, 9);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    answers.set(25, answers[1]);
    writeCapitalisedCopies(answers, kMakerCapitals);
    answers.set(199, signatureBlock(answers, kMakers, makerCount));
    // The note prints every maker on a line of his own with "Maker" under the
    // name; a company maker signs through its officer.
    answers.set(
        193, signatureBlockWithCapacities(signersByName(answers, kMakerCapitals, QStringLiteral("Maker"))));
}

void Defaults14(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
