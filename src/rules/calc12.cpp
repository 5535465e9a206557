// Mechanics Lien, Satisfaction of: the lien claimants, paid in full, release
// their mechanic's lien of record.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 12;
constexpr int kClaimants = 70;

constexpr WordingRow kClaimantWording[] = {
    {14, "individuals", "individual", "individual", "individual"},
    {15, "they", "he", "she", "it"},
    {16, "their", "his", "her", "its"},
};

// The claimants' names in capitals: rows 1 to 4, then rows 5 to 10.
constexpr CopyRow kClaimantCapitals[] = {
    {10, 70},
    {11, 73},
    {12, 76},
    {13, 79},
    {50, 82},
    {51, 85},
    {52, 88},
    {53, 91},
    {54, 94},
    {55, 97},
};

// The notary and the county of the acknowledgement print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{21, 21}, {27, 27}};

constexpr DefaultsRow kDefaults[] = {
    {6, GlobalDefault::County},
    {8, GlobalDefault::Month},
    {9, GlobalDefault::Year},
    {27, GlobalDefault::County},
    {19, GlobalDefault::Month},
    {20, GlobalDefault::Year},
    {21, GlobalDefault::Notary},
    {22, GlobalDefault::AttorneyName},
    {23, GlobalDefault::BuildingDesignation},
    {24, GlobalDefault::StreetAddress},
    {25, GlobalDefault::CityStateZip},
    {26, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

QString claimantCapacity(GenderClass)
{
    return QStringLiteral("Lien Claimant");
}

} // namespace

void Calc12(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int count = partyCount(answers, kClaimants);
    writeWording(
        answers, kClaimantWording, isPlural(answers, kClaimants), genderClass(answers, kClaimants + 1));
    writeAmountPair(answers, 40, 3);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kClaimantCapitals);
    answers.set(199, signatureBlock(answers, kClaimants, count));

    // Each claimant signs with the capacity under the name, a company through
    // the officer whom the acknowledgement names.
    answers.set(193, signatureBlockWithCapacities(signersOf(answers, kClaimantCapitals, claimantCapacity)));
    answers.set(194, acknowledgingSigners(answers, kClaimantCapitals, QStringLiteral("/*2/")));
}

void Defaults12(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
