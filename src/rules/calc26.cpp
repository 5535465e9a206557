// Gift, Acceptance of: the persons to whom a gift was made accept it in
// writing and acknowledge its delivery.

#include "rules/Calcs.h"
#include "rules/GiftWording.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

namespace {

constexpr int kPage = 26;
constexpr int kDonees = 70; // names only

// Only the number of the donees is read: their list holds names alone.
constexpr WordingRow kDoneeWording[] = {
    {1, "We", "I", "I", "I"},
    {9, "us", "me", "me", "me"},
};

constexpr auto kDoneeCapitals = namesInCapitals(20);

constexpr DefaultsRow kDefaults[] = {
    {4, GlobalDefault::PoliticalSubdivision},
    {5, GlobalDefault::City},
    {6, GlobalDefault::County},
    {7, GlobalDefault::State},
    {16, GlobalDefault::PoliticalSubdivision},
    {17, GlobalDefault::City},
    {18, GlobalDefault::County},
    {19, GlobalDefault::State},
    {24, GlobalDefault::AttorneyName},
    {25, GlobalDefault::BuildingDesignation},
    {26, GlobalDefault::StreetAddress},
    {27, GlobalDefault::CityStateZip},
    {28, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc26(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int doneeCount = partyCount(answers, kDonees);
    writeWording(answers, kDoneeWording, isPlural(answers, kDonees), GenderClass::Neuter);
    addClosingPeriod(answers, 8);
    writeCapitalisedCopies(answers, kDoneeCapitals);
    answers.set(199, underlinedSignatureLines(answers, kDonees, doneeCount));

    // Every donee signs with "Donee" under the name, a church or a charity
    // through its officer, wherever the row stands in the list.
    answers.set(
        193, signatureBlockWithCapacities(signersByName(answers, kDoneeCapitals, QStringLiteral("Donee"))));
}

void Defaults26(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
