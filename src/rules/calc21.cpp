// Codicil: the testator amends a will, named by its date, in numbered items
// and confirms it in every other respect; signed at the end before two
// attesting witnesses, as a will is.

#include "rules/Calcs.h"
#include "rules/CodicilAndDomicileWording.h"
#include "rules/RuleFramework.h"
#include "rules/WillWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 21;
constexpr int kTestator = 70;

// The changes to the will, one to a memo, in the order they print.
constexpr int kChanges[] = {8, 9, 10, 11};

// The testator's name in the footer and the attestation clause.
constexpr CopyRow kCopies[] = {{2, 1}, {18, 1}};
// The title and the signature, and the witnesses under their lines.
constexpr CopyRow kCapitals[] = {{17, 1}, {30, 30}, {33, 33}};

constexpr DefaultsRow kDefaults[] = {
    {4, GlobalDefault::PoliticalSubdivision},
    {5, GlobalDefault::City},
    {6, GlobalDefault::County},
    {15, GlobalDefault::Month},
    {16, GlobalDefault::Year},
    {24, GlobalDefault::PoliticalSubdivision},
    {25, GlobalDefault::City},
    {26, GlobalDefault::County},
    {28, GlobalDefault::Month},
    {29, GlobalDefault::Year},
    {36, GlobalDefault::AttorneyName},
    {37, GlobalDefault::BuildingDesignation},
    {38, GlobalDefault::StreetAddress},
    {39, GlobalDefault::CityStateZip},
    {40, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The changes typed, numbered 1, 2, 3 … without a gap for a memo left empty.
QString numberedChanges(const PageAnswers& answers)
{
    QStringList given;
    for (const int change : kChanges) {
        if (!answers.isEmpty(change))
            given.append(QStringLiteral("/*%1/").arg(change));
    }
    return labelledClauses(given, [](int number) { return QString::number(number) + QLatin1Char('.'); });
}

} // namespace

void Calc21(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeTestatorWords(answers, kTestator + 1, 19);
    for (const int change : kChanges)
        endClause(answers, change);
    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCapitals);

    answers.set(193, testatorSignature(QStringLiteral("/*17/"), QStringLiteral("/*19/")));
    answers.set(194, numberedChanges(answers));
    // A will already amended is named with its earlier codicils.
    answers.set(195, answers.isEmpty(7) ? QString() : QStringLiteral(", as amended by /*7/"));
}

void Defaults21(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
