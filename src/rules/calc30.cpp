// Power of Attorney, Health Care: the principal designates an attorney in
// fact (and alternates) to make health care decisions once the attending
// physician finds that the principal cannot, and may nominate a guardian.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

#include <QStringList>

#include <iterator>

namespace scrivix {

namespace {

constexpr int kPage = 30;
constexpr int kPrincipal = 1;
constexpr int kSpecialInstructions = 35;
constexpr int kGuardianText = 37;
constexpr int kNoGuardian = 42;        // "X": no guardian is nominated
constexpr int kAlternateGuardian = 56; // "X": an alternate guardian is named

// The principal's name in the acknowledgement (0) and under the signature (29).
constexpr CopyRow kPrincipalCopies[] = {{0, kPrincipal}, {29, kPrincipal}};
// The witnesses' names, the county of the acknowledgement and the notary
// print in capitals.
constexpr CopyRow kCapitalisedInPlace[] = {{23, 23}, {24, 24}, {25, 25}, {30, 30}};

// A guardian's answers: name, street, city, phone, and the two ticks that
// make him or her guardian of the person and of the estate.
struct GuardianAnswers
{
    int name;
    int street;
    int city;
    int phone;
    int person;
    int estate;
};
constexpr GuardianAnswers kGuardian = {44, 45, 46, 47, 48, 49};
constexpr GuardianAnswers kAlternate = {50, 51, 52, 53, 54, 55};

// What the nominee becomes, by the two ticks. With neither ticked the
// nomination names a guardian without saying of what, rather than leave
// "guardian of my" standing before the name.
struct GuardianKind
{
    bool person;
    bool estate;
    const char* guardian;
    const char* alternate;
};
constexpr GuardianKind kGuardianKinds[] = {
    {true, true, "guardian of my person and estate", "alternate guardian of my person and estate"},
    {true, false, "guardian of my person", "alternate guardian of my person"},
    {false, true, "guardian of my estate", "alternate guardian of my estate"},
    {false, false, "my guardian", "my alternate guardian"},
};

const GuardianKind& kindOf(const PageAnswers& answers, const GuardianAnswers& nominee)
{
    const bool person = answers[nominee.person] == QLatin1String("X");
    const bool estate = answers[nominee.estate] == QLatin1String("X");
    for (const GuardianKind& kind : kGuardianKinds) {
        if (kind.person == person && kind.estate == estate)
            return kind;
    }
    return kGuardianKinds[std::size(kGuardianKinds) - 1];
}

// "Jane Roe of 12 Elm Street, Dublin, Ohio (Phone - 614-555-0100)"
QString nomineeWithAddress(const PageAnswers& answers, const GuardianAnswers& nominee)
{
    return answers[nominee.name] + QLatin1String(" of ") + answers[nominee.street] + QLatin1String(", ") +
           answers[nominee.city] + QLatin1String(" (Phone - ") + answers[nominee.phone] + QLatin1Char(')');
}

// The alternate guardian's sentence, when one is ticked and named.
QString alternateGuardianNomination(const PageAnswers& answers)
{
    if (answers[kAlternateGuardian] != QLatin1String("X") || answers.isEmpty(kAlternate.name))
        return {};
    return QLatin1String(
               "\\par\\par\\tab Should however my guardian nominated above fail to qualify or having "
               "qualified fail or be unable to perform the duties of guardian, I nominate as ") +
           QLatin1String(kindOf(answers, kAlternate).alternate) + QLatin1Char(' ') +
           nomineeWithAddress(answers, kAlternate) + QLatin1Char('.');
}

// The guardian nomination: none, or the guardian with an optional
// alternate. A nominee left unnamed nominates nobody, so no sentence is
// printed around an empty name. The alternate's sentence is worded before
// the choice, so the document check sees its answers read whatever the
// no-guardian tick holds.
QString guardianNomination(const PageAnswers& answers)
{
    const QString alternate = alternateGuardianNomination(answers);
    if (answers[kNoGuardian] == QLatin1String("X"))
        return QStringLiteral(
            "I choose not to nominate any person as the guardian or conservator of my estate "
            "under this \\b Power of Attorney\\b0 . ");
    if (answers.isEmpty(kGuardian.name))
        return {};
    return QLatin1String("If a guardian is ever needed for my estate, I nominate as ") +
           QLatin1String(kindOf(answers, kGuardian).guardian) + QLatin1Char(' ') +
           nomineeWithAddress(answers, kGuardian) +
           QLatin1String(". This nomination revokes any other nomination I may have made in any "
                         "other document dated prior to the date of this Power of Attorney, "
                         "including any nomination set forth in a Health Care Power "
                         "of Attorney.") +
           alternate;
}

// The alternate attorneys in fact, each with the answers that print his or
// her name, address and telephone.
struct AlternateAgent
{
    int name;
    const char* printed;
};
constexpr AlternateAgent kAlternateAgents[] = {
    {13, "/*13/, of /*14/, telephone /*15/"},
    {16, "/*16/, of /*17/, telephone /*18/"},
};

// The designation of the alternates that are named: none, one, or a first
// and a second in turn.
QString alternateAgents(const PageAnswers& answers)
{
    QStringList named;
    for (const AlternateAgent& agent : kAlternateAgents) {
        if (!answers.isEmpty(agent.name))
            named.append(QLatin1String(agent.printed));
    }
    const QString lead = QStringLiteral(
        "If my attorney in fact dies, resigns, is removed, or is unwilling or unable to serve or to go on "
        "serving, ");
    const QString powers = QStringLiteral(
        " An alternate who serves has every authority and is subject to every limit that this instrument "
        "gives my attorney in fact.");
    if (named.size() == 1)
        return lead + QLatin1String("I designate as my alternate attorney in fact ") + named.first() +
               QLatin1Char('.') + powers;
    if (named.size() == 2)
        return lead + QLatin1String("I designate as my first alternate attorney in fact ") + named.first() +
               QLatin1String("; and if my first alternate cannot serve or go on serving for any of those "
                             "reasons, I designate as my second alternate attorney in fact ") +
               named.last() + QLatin1Char('.') + powers;
    return {};
}

constexpr DefaultsRow kDefaults[] = {
    {2, GlobalDefault::PoliticalSubdivision},
    {3, GlobalDefault::City},
    {4, GlobalDefault::County},
    {8, GlobalDefault::PoliticalSubdivision},
    {9, GlobalDefault::City},
    {10, GlobalDefault::Month},
    {19, GlobalDefault::City},
    {20, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {22, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {25, GlobalDefault::County},
    {27, GlobalDefault::Month},
    {28, GlobalDefault::Year},
    {30, GlobalDefault::Notary},
    {31, GlobalDefault::AttorneyName},
    {32, GlobalDefault::BuildingDesignation},
    {33, GlobalDefault::StreetAddress},
    {34, GlobalDefault::CityStateZip},
    {36, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc30(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeCopies(answers, kPrincipalCopies);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);
    answers.set(kGuardianText, guardianNomination(answers));
    addClosingPeriod(answers, kSpecialInstructions);

    // The principal signs in person, with the capacity under the name; the
    // alternates are designated only when named.
    answers.set(193,
                signatureBlockWithCapacities({Signer{QStringLiteral("/*29/"), QStringLiteral("Principal")}}));
    answers.set(194, alternateAgents(answers));
}

void Defaults30(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
