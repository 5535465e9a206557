// Mechanics Lien, Affidavit For: the lien claimants swear to the amount due
// for the labor, work or materials they furnished and claim a lien on the
// owner's property.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 11;
constexpr int kClaimants = 70;

constexpr WordingRow kClaimantWording[] = {
    {4,
     "depose and say that they",
     "deposes and says that he",
     "deposes and says that she",
     "deposes and says that it"},
    {21, "LIEN CLAIMANTS", "LIEN CLAIMANT", "LIEN CLAIMANT", "LIEN CLAIMANT"},
};

// The claimants' names in capitals: rows 1 to 4, then rows 5 to 10.
constexpr CopyRow kClaimantCapitals[] = {
    {22, 70},
    {23, 73},
    {24, 76},
    {25, 79},
    {50, 82},
    {51, 85},
    {52, 88},
    {53, 91},
    {54, 94},
    {55, 97},
};

// The venue county and the notary print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{1, 1}, {29, 29}};

// The claimants' names (13) and the owner's name (14, 17), repeated where the
// affidavit names them again.
constexpr CopyRow kNameCopies[] = {{13, 2}, {14, 5}, {17, 5}};

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::County},
    {8, GlobalDefault::Month},
    {9, GlobalDefault::Year},
    {11, GlobalDefault::Month},
    {12, GlobalDefault::Year},
    {27, GlobalDefault::Month},
    {28, GlobalDefault::Year},
    {29, GlobalDefault::Notary},
    {30, GlobalDefault::AttorneyName},
    {31, GlobalDefault::BuildingDesignation},
    {32, GlobalDefault::StreetAddress},
    {33, GlobalDefault::CityStateZip},
    {34, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// A person swears for himself or herself; a company claims through the
// officer who signs and swears for it on the By and Its lines.
QString claimantCapacity(GenderClass gender)
{
    return gender == GenderClass::Neuter ? QStringLiteral("Lien Claimant") : QStringLiteral("Affiant");
}

} // namespace

void Calc11(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const bool plural = isPlural(answers, kClaimants);
    const int count = partyCount(answers, kClaimants);
    writeWording(answers, kClaimantWording, plural, genderClass(answers, kClaimants + 1));
    writeCopies(answers, kNameCopies);
    answers.set(16, answers[2] + (plural ? QLatin1String(" claim") : QLatin1String(" claims")));
    writeAmountPair(answers, 40, 15);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kClaimantCapitals);
    answers.set(199, signatureBlock(answers, kClaimants, count));

    // The affidavit signs with each claimant's capacity under the name, and
    // a company claimant deposes through the officer the jurat names.
    answers.set(193, signatureBlockWithCapacities(signersOf(answers, kClaimantCapitals, claimantCapacity)));
    answers.set(194, acknowledgingSigners(answers, kClaimantCapitals, QStringLiteral("/*13/")));
}

void Defaults11(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
