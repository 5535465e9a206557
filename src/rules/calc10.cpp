// Lease, Residential: the landlords lease a dwelling to the tenants on the
// terms, and with the duties of both sides, that Ohio's landlord and tenant
// law sets; landlords and tenants sign.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"
#include "text/Wording.h"

namespace scrivix {

namespace {

constexpr int kPage = 10;
constexpr int kLandlords = 70;
constexpr int kTenants = 130;
constexpr int kYearlyRent = 19;
constexpr int kMonthlyRent = 41;
constexpr int kPets = 13;        // the pets the tenants may keep; empty: none
constexpr int kOwnersAgent = 31; // the owner's agent for the premises; may be empty

// The parties' number only, never a gender: the lists hold names alone.
constexpr WordingRow kLandlordWording[] = {
    {2, "both individually and jointly as", "as", "as", "as"},
    {20, "LANDLORDS:", "LANDLORD:", "LANDLORD:", "LANDLORD:"},
};
constexpr WordingRow kTenantWording[] = {
    {4, "both individually and jointly as", "as", "as", "as"},
    {17, "TENANTS:", "TENANT:", "TENANT:", "TENANT:"},
};

// The names in capitals, rows 1 to 10, for the signature lines.
constexpr CopyRow kLandlordCapitals[] = {
    {21, 70},
    {60, 73},
    {61, 76},
    {62, 79},
    {63, 82},
    {64, 85},
    {65, 88},
    {66, 91},
    {67, 94},
    {68, 97},
};
constexpr CopyRow kTenantCapitals[] = {
    {18, 130},
    {50, 133},
    {51, 136},
    {52, 139},
    {53, 142},
    {54, 145},
    {55, 148},
    {56, 151},
    {57, 154},
    {58, 157},
};

constexpr DefaultsRow kDefaults[] = {
    {29, GlobalDefault::PoliticalSubdivision},
    {5, GlobalDefault::City},
    {6, GlobalDefault::County},
    {16, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {23, GlobalDefault::AttorneyName},
    {24, GlobalDefault::BuildingDesignation},
    {25, GlobalDefault::StreetAddress},
    {26, GlobalDefault::CityStateZip},
    {27, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc10(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int landlordCount = partyCount(answers, kLandlords);
    writeWording(answers, kLandlordWording, isPlural(answers, kLandlords), GenderClass::Neuter);
    const int tenantCount = partyCount(answers, kTenants);
    writeWording(answers, kTenantWording, isPlural(answers, kTenants), GenderClass::Neuter);

    writeAmountPair(answers, kYearlyRent, 11);
    writeAmountPair(answers, 22, 12);
    // The monthly installment is a twelfth of the yearly rent.
    answers.set(kMonthlyRent, Float2Amount(Str2Float_2(answers[kYearlyRent]) / 12));
    writeAmountPair(answers, kMonthlyRent, 40);
    addClosingPeriod(answers, 15);

    writeCapitalisedCopies(answers, kLandlordCapitals);
    answers.set(198, signatureBlock(answers, kLandlords, landlordCount));
    writeCapitalisedCopies(answers, kTenantCapitals);
    answers.set(199, signatureBlock(answers, kTenants, tenantCount));

    addClosingPeriod(answers, kPets);
    answers.set(
        160,
        answers.isEmpty(kPets)
            ? QStringLiteral("Tenant shall keep no animal on the Premises without Landlord's written "
                             "consent, except an assistance animal that the law allows a person with a "
                             "disability to keep.")
            : QStringLiteral("Tenant may keep on the Premises the following pets, and no others: /*13/"));
    // The owner's agent, when the owner has one, is named with an address.
    answers.set(161,
                answers.isEmpty(kOwnersAgent)
                    ? QStringLiteral("The owner has no agent for the Premises.")
                    : QStringLiteral("The owner's agent for the Premises is /*31/, whose address is /*32/."));

    // Every landlord and tenant signs with the capacity under the name; a
    // company landlord signs through its officer.
    answers.set(
        193,
        signatureBlockWithCapacities(signersByName(answers, kLandlordCapitals, QStringLiteral("Landlord"))));
    answers.set(
        194, signatureBlockWithCapacities(signersByName(answers, kTenantCapitals, QStringLiteral("Tenant"))));
}

void Defaults10(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
