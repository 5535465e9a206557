// Gift, Deed of: one or more donors give real property to one or more donees
// without consideration, sign before a notary, and a donor's spouse may join
// to release dower. The deed is recorded.

#include "rules/Calcs.h"
#include "rules/GiftWording.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 25;
constexpr int kDonors = 70;
constexpr int kDonees = 130;

constexpr WordingRow kDonorWording[] = {
    {1, "We", "I", "I", "I"},
    {13, "we", "I", "I", "I"},
    {14, "our hands", "my hand", "my hand", "my hand"},
    {19, "DONORS", "DONOR", "DONOR", "DONOR"},
    {29, "donors", "donor", "donor", "donor"},
    {36, "they", "he", "she", "it"},
    {37, "their", "his", "her", "its"},
};

// The donees' list holds names alone: only their number is worded.
constexpr WordingRow kDoneeWording[] = {
    {195, "Donees", "Donee", "Donee", "Donee"},
};

constexpr auto kDonorCapitals = namesInCapitals(20);

// The county of the acknowledgement and the notary print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{24, 24}, {30, 30}};

// The release of dower by a donor's spouse who is not a donor.
constexpr int kDowerRelease = 40;
constexpr int kSpouse = 41;
constexpr int kSpouseInCapitals = 42;
constexpr int kDowerClause = 196;

constexpr int kSignatures = 193;
constexpr int kAcknowledged = 194;

constexpr DefaultsRow kDefaults[] = {
    {4, GlobalDefault::PoliticalSubdivision},
    {5, GlobalDefault::City},
    {6, GlobalDefault::County},
    {8, GlobalDefault::PoliticalSubdivision},
    {9, GlobalDefault::City},
    {10, GlobalDefault::County},
    {17, GlobalDefault::Month},
    {18, GlobalDefault::Year},
    {24, GlobalDefault::County},
    {26, GlobalDefault::Month},
    {27, GlobalDefault::Year},
    {30, GlobalDefault::Notary},
    {31, GlobalDefault::AttorneyName},
    {32, GlobalDefault::BuildingDesignation},
    {33, GlobalDefault::StreetAddress},
    {34, GlobalDefault::CityStateZip},
    {35, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// Every donor signs with "Donor" under the name, a company through its
// officer; a spouse releasing dower signs after them and is acknowledged too.
void writeSigning(PageAnswers& answers)
{
    const bool releasing = answers[kDowerRelease] == QLatin1String("X");
    QList<Signer> signers =
        signersOf(answers, kDonorCapitals, [](GenderClass) { return QStringLiteral("Donor"); });
    QString acknowledged = acknowledgingSigners(answers, kDonorCapitals, QStringLiteral("/*28/"));
    if (releasing) {
        signers.append({QStringLiteral("/*%1/").arg(kSpouseInCapitals),
                        QStringLiteral("Spouse of a Donor, releasing all rights of dower")});
        acknowledged += QStringLiteral(", and by /*%1/").arg(kSpouse);
    }
    answers.set(kSignatures, signatureBlockWithCapacities(signers));
    answers.set(kAcknowledged, acknowledged);
}

} // namespace

void Calc25(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int donorCount = partyCount(answers, kDonors);
    writeWording(answers, kDonorWording, isPlural(answers, kDonors), genderClass(answers, kDonors + 1));

    addClosingPeriod(answers, 11);
    answers.set(28, answers[2]);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    writeCapitalisedCopies(answers, kDonorCapitals);
    answers.set(199, signatureBlock(answers, kDonors, donorCount));

    writeWording(answers, kDoneeWording, isPlural(answers, kDonees), GenderClass::Neuter);
    answers.set(kSpouseInCapitals, answers[kSpouse].toUpper());
    writeClauseSwitch(
        answers,
        kDowerRelease,
        kDowerClause,
        QStringLiteral("\\b /*%1/\\b0 , spouse of a Donor, joins in this deed and releases to the "
                       "/*195/ all rights of dower in the premises.")
            .arg(kSpouse));
    writeSigning(answers);
}

void Defaults25(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
