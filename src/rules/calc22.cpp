// Domicile, Affidavit of: a person who knows the facts swears that the
// decedent was domiciled in an Ohio county at death, and shows it, for
// transfer agents and the courts of other states.

#include "rules/Calcs.h"
#include "rules/CodicilAndDomicileWording.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 22;

// The county of the oath, the affiant under the signature line and the
// notary's name print in capitals.
constexpr CopyRow kCapitals[] = {{1, 1}, {11, 2}, {15, 15}};

// The facts that show the domicile, in the order they print. A fact prints
// only when given: its box ticked, or its answer typed; an unticked box
// prints nothing rather than a statement that does not hold.
struct DomicileFact
{
    enum class Given { Ticked, Typed };
    int answer;
    Given given;
    const char* sentence;
};
using Given = DomicileFact::Given;
constexpr DomicileFact kFacts[] = {
    {21, Given::Typed, "The Decedent had lived at that address since /*21/."},
    {22, Given::Ticked, "The Decedent was registered to vote at that address, in /*10/ County, Ohio."},
    {23,
     Given::Typed,
     "The Decedent's last federal and Ohio income tax returns, for the year /*23/, were filed as those of a "
     "resident of Ohio living at that address."},
    {24, Given::Ticked, "The Decedent's motor vehicles were titled and registered in Ohio at that address."},
    {25, Given::Ticked, "The Decedent held an Ohio driver's license giving that address."},
    {27,
     Given::Typed,
     "The Decedent's estate is being administered in the Probate Court of /*10/ County, Ohio, Case No. "
     "/*27/."},
    {26, Given::Typed, "/*26/"},
};

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {6, GlobalDefault::State},
    {13, GlobalDefault::Month},
    {14, GlobalDefault::Year},
    {15, GlobalDefault::Notary},
    {16, GlobalDefault::AttorneyName},
    {17, GlobalDefault::BuildingDesignation},
    {18, GlobalDefault::StreetAddress},
    {19, GlobalDefault::CityStateZip},
    {20, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

bool isGiven(const PageAnswers& answers, const DomicileFact& fact)
{
    return fact.given == Given::Ticked ? answers[fact.answer] == QLatin1String("X")
                                       : !answers.isEmpty(fact.answer);
}

// The facts given, lettered (a), (b), (c) … without a gap.
QString letteredFacts(const PageAnswers& answers)
{
    QStringList given;
    for (const DomicileFact& fact : kFacts) {
        if (isGiven(answers, fact))
            given.append(QString::fromLatin1(fact.sentence));
    }
    return labelledClauses(given, [](int letter) {
        return QStringLiteral("(%1)").arg(QChar(QLatin1Char('a').unicode() + letter - 1));
    });
}

} // namespace

void Calc22(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeCapitalisedCopies(answers, kCapitals);
    endClause(answers, 26);

    // The affiant swears in person, with "Affiant" under the name.
    answers.set(193,
                signatureBlockWithCapacities({Signer{QStringLiteral("/*11/"), QStringLiteral("Affiant")}}));
    answers.set(194, letteredFacts(answers));
}

void Defaults22(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
