// Survivor, Spouse or Joint Affidavit: the survivors of a survivorship
// tenancy, some or all of whom swear to the death of the other tenant, record
// the survivors' title.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/TransferAffidavitLists.h"

namespace scrivix {

namespace {

constexpr int kPage = 17;
constexpr int kSurvivors = 70;
// Answers 50 to 59 hold, row by row, the names of the survivors who swear.
constexpr int kAffiantCapitals = 50;

// Worded by the number of survivors.
constexpr WordingRow kSurvivorWording[] = {
    {27, "are", "is", "is", "is"},
    {28, "owners", "owner", "owner", "owner"},
    {29, "request", "requests", "requests", "requests"},
    {43, "survivors", "survivor", "survivor", "survivor"},
};

// Worded by the number of survivors who swear: one survivor of two may swear
// alone, and "The Affiant ... deposes and says" must agree.
constexpr WordingRow kAffiantWording[] = {
    {44, "The Affiants", "The Affiant", "The Affiant", "The Affiant"},
    {42, "depose and say", "deposes and says", "deposes and says", "deposes and says"},
};

constexpr CopyRow kCopies[] = {{26, 3}, {23, 4}, {10, 8}};
constexpr CopyRow kCapitalisedInPlace[] = {{1, 1}, {30, 30}, {31, 31}, {32, 32}, {33, 33}, {37, 37}};

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::County},
    {6, GlobalDefault::PoliticalSubdivision},
    {7, GlobalDefault::City},
    {8, GlobalDefault::County},
    {10, GlobalDefault::County},
    {35, GlobalDefault::Month},
    {36, GlobalDefault::Year},
    {37, GlobalDefault::Notary},
    {38, GlobalDefault::AttorneyName},
    {39, GlobalDefault::BuildingDesignation},
    {40, GlobalDefault::StreetAddress},
    {41, GlobalDefault::CityStateZip},
    {45, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The party list's second column holds "A" (any case) for a survivor who also
// signs as an affiant.
bool swears(const PageAnswers& answers, int row)
{
    return answers[nameAnswer(kSurvivors, row) + 1].toUpper() == QLatin1String("A");
}

} // namespace

void Calc17(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    int affiantCount = 0;
    for (int row = 0; row < PartyRows; ++row) {
        if (swears(answers, row))
            ++affiantCount;
    }
    const bool affiantsPlural = affiantCount >= 2;
    writeWording(answers, kAffiantWording, affiantsPlural, GenderClass::Neuter);
    writeWording(answers, kSurvivorWording, isPlural(answers, kSurvivors), GenderClass::Neuter);

    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    // The affiants are the marked survivors wherever they stand in the list,
    // so a survivor listed first who does not swear is never named as one.
    for (int row = 0; row < PartyRows; ++row) {
        const QString name =
            swears(answers, row) ? answers[nameAnswer(kSurvivors, row)].toUpper() : QString();
        answers.set(kAffiantCapitals + row, name);
    }
    QStringList affiantNames;
    QList<Signer> signers;
    for (int row = 0; row < PartyRows; ++row) {
        if (answers.isEmpty(kAffiantCapitals + row))
            continue;
        affiantNames.append(answers[nameAnswer(kSurvivors, row)]);
        signers.append(
            {QStringLiteral("/*%1/").arg(kAffiantCapitals + row), QStringLiteral("Survivor and Affiant")});
    }
    answers.set(2, joinedAsSentence(affiantNames));

    // The names-only block, kept for stored clients; the affidavit prints 193.
    QString namesOnly;
    for (const QString& name : affiantNames) {
        namesOnly += namesOnly.isEmpty() ? name.toUpper()
                                         : QLatin1String("\\par\\par\\tab ") + QString(33, QLatin1Char('_')) +
                                               QLatin1String("\\par\\tab ") + name.toUpper();
    }
    answers.set(199, namesOnly);
    answers.set(193, signatureBlockWithCapacities(signers));
}

void Defaults17(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
