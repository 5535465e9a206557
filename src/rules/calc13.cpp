// Mortgage, Satisfaction of: the mortgagee, or the servicer or holder that
// acts for it, releases a mortgage paid in full.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 13;
constexpr int kSigners = 70;
// The capacity typed for the signers (a servicer, a holder by assignment),
// and the capacity the release names them in.
constexpr int kTypedCapacity = 28;
constexpr int kCapacity = 195;

constexpr WordingRow kSignerWording[] = {
    {14, "affiants", "affiant", "affiant", "affiant"},
    {10, "AFFIANTS", "AFFIANT", "AFFIANT", "AFFIANT"},
    {15, "they", "he", "she", "it"},
    {16, "their", "his", "her", "its"},
};

// The mortgage's parties, the notary and the county of the acknowledgement
// print in capitals; the figure of the principal is unchanged by it.
constexpr CopyRow kCapitalisedInPlace[] = {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {27, 27}, {21, 21}};

// The ten signers' names in capitals, row by row.
constexpr const auto& kSignerCapitals = kNamesInCapitals;

constexpr DefaultsRow kDefaults[] = {
    {6, GlobalDefault::County},
    {8, GlobalDefault::Month},
    {9, GlobalDefault::Year},
    {19, GlobalDefault::Month},
    {20, GlobalDefault::Year},
    {21, GlobalDefault::Notary},
    {22, GlobalDefault::AttorneyName},
    {23, GlobalDefault::BuildingDesignation},
    {24, GlobalDefault::StreetAddress},
    {25, GlobalDefault::CityStateZip},
    {26, GlobalDefault::TelephoneFax},
    {27, GlobalDefault::County},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// Without a typed capacity the signers release as the mortgagees.
constexpr WordingRow kMortgageeCapacity = {kCapacity, "Mortgagees", "Mortgagee", "Mortgagee", "Mortgagee"};

} // namespace

void Calc13(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const bool plural = isPlural(answers, kSigners);
    const int count = partyCount(answers, kSigners);
    writeWording(answers, kSignerWording, plural, genderClass(answers, kSigners + 1));
    writeAmountPair(answers, 11, 3);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kSignerCapitals);
    answers.set(199, signatureBlock(answers, kSigners, count));

    // The release is acknowledged, not sworn: the signers release as the
    // mortgagees or in the capacity typed, each signs with that capacity
    // under the name, and a company signs through the officer whom the
    // acknowledgement names.
    const bool typed = !answers.isEmpty(kTypedCapacity);
    answers.set(kCapacity,
                typed ? answers[kTypedCapacity]
                      : QString::fromLatin1(wordingFor(kMortgageeCapacity, plural, GenderClass::Neuter)));
    const QString capacity =
        typed ? QStringLiteral("/*%1/").arg(kTypedCapacity) : QStringLiteral("Mortgagee");
    const auto sameCapacity = [&capacity](GenderClass) { return capacity; };
    answers.set(193, signatureBlockWithCapacities(signersOf(answers, kSignerCapitals, sameCapacity)));
    answers.set(194, acknowledgingSigners(answers, kSignerCapitals, QStringLiteral("/*2/")));
}

void Defaults13(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
