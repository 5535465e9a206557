// Gift, Renunciation of: the persons to whom an interest in property passes
// disclaim it in writing, sign before a notary, and deliver, file or record
// the disclaimer.

#include "rules/AcknowledgedByName.h"
#include "rules/Calcs.h"
#include "rules/GiftWording.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

namespace {

constexpr int kPage = 27;
constexpr int kDisclaimants = 70; // names only

// Only the number of the disclaimants is read: their list holds names alone.
constexpr WordingRow kDisclaimantWording[] = {
    {1, "We", "I", "I", "I"},
    {8, "us", "me", "me", "me"},
    {10, "us, we", "me, I", "me, I", "me, I"},
    {17, "us", "me", "me", "me"},
};

constexpr auto kDisclaimantCapitals = namesInCapitals(18);

constexpr DefaultsRow kDefaults[] = {
    {4, GlobalDefault::PoliticalSubdivision},
    {5, GlobalDefault::City},
    {6, GlobalDefault::County},
    {7, GlobalDefault::State},
    {13, GlobalDefault::PoliticalSubdivision},
    {14, GlobalDefault::City},
    {15, GlobalDefault::County},
    {16, GlobalDefault::State},
    {22, GlobalDefault::AttorneyName},
    {23, GlobalDefault::BuildingDesignation},
    {24, GlobalDefault::StreetAddress},
    {25, GlobalDefault::CityStateZip},
    {26, GlobalDefault::TelephoneFax},
    {60, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc27(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int disclaimantCount = partyCount(answers, kDisclaimants);
    writeWording(answers, kDisclaimantWording, isPlural(answers, kDisclaimants), GenderClass::Neuter);
    addClosingPeriod(answers, 9);
    writeCapitalisedCopies(answers, kDisclaimantCapitals);
    answers.set(199, underlinedSignatureLines(answers, kDisclaimants, disclaimantCount));

    // Every disclaimant signs with "Disclaimant" under the name, and the
    // acknowledgement names a company's officer on its behalf.
    answers.set(193,
                signatureBlockWithCapacities(
                    signersByName(answers, kDisclaimantCapitals, QStringLiteral("Disclaimant"))));
    answers.set(194, acknowledgingSignersByName(answers, kDisclaimantCapitals, QStringLiteral("/*2/")));
}

void Defaults27(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
