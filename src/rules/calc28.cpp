// Living Will Declaration: the declarant directs that life-sustaining
// treatment be withheld or withdrawn in a terminal condition or a permanently
// unconscious state, names whom the attending physician notifies first, and
// signs before two witnesses or a notary.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

#include <QStringList>

namespace scrivix {

namespace {

constexpr int kPage = 28;
constexpr int kDeclarant = 0;

constexpr CopyRow kDeclarantCopies[] = {{1, kDeclarant}};
// The declarant's name under the signature line, the witnesses' names, the
// county of the acknowledgement and the notary print in capitals.
constexpr CopyRow kCapitalised[] = {{15, kDeclarant}, {17, 17}, {20, 20}, {23, 23}, {26, 26}};

// A person the attending physician is to notify: name, relationship to the
// declarant, address and telephone, each printed through its own answer.
struct PersonToNotify
{
    int name;
    int relationship;
    int address;
};
constexpr PersonToNotify kPersonsToNotify[] = {{6, 7, 8}, {9, 10, 11}};

QString personToNotify(const PageAnswers& answers, const PersonToNotify& person)
{
    QString line = QStringLiteral("/*%1/").arg(person.name);
    if (!answers.isEmpty(person.relationship))
        line += QStringLiteral(", my /*%1/").arg(person.relationship);
    if (!answers.isEmpty(person.address))
        line += QStringLiteral(", /*%1/").arg(person.address);
    return line;
}

// Whom the physician notifies before acting on the declaration: the persons
// named, or, with none, those the law names in its order.
QString notification(const PageAnswers& answers)
{
    QStringList named;
    for (const PersonToNotify& person : kPersonsToNotify) {
        if (!answers.isEmpty(person.name))
            named.append(personToNotify(answers, person));
    }
    if (named.isEmpty())
        return QStringLiteral(
            "I designate no one to be notified. Before life-sustaining treatment is withheld or withdrawn "
            "under this Declaration, my attending physician shall make a reasonable effort to notify the "
            "persons whom section 2133.05 of the Revised Code names, in the order of priority it sets.");
    return QStringLiteral(
               "Before life-sustaining treatment is withheld or withdrawn under this Declaration, my "
               "attending physician shall make a reasonable effort to notify the following %1 at the "
               "address and telephone given:")
               .arg(named.size() == 1 ? QStringLiteral("person")
                                      : QStringLiteral("persons, in this order,")) +
           QLatin1String("\\line\\tab ") + named.join(QLatin1String("\\line\\tab "));
}

constexpr DefaultsRow kDefaults[] = {
    {13, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {14, GlobalDefault::City},
    {16, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {23, GlobalDefault::County},
    {24, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {26, GlobalDefault::Notary},
};

} // namespace

void Calc28(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeCopies(answers, kDeclarantCopies);
    writeCapitalisedCopies(answers, kCapitalised);

    // The declarant signs in person, with the capacity under the name.
    answers.set(193,
                signatureBlockWithCapacities({Signer{QStringLiteral("/*15/"), QStringLiteral("Declarant")}}));
    answers.set(194, notification(answers));
}

void Defaults28(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
