// Gift, Anatomical, By Next of Kin: after a death, the member of the highest
// class of the decedent's relatives who is reasonably available gives the
// decedent's body or parts, for the purposes ticked, and signs before two
// witnesses.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 23;
constexpr int kPartsNamed = 26;
constexpr int kOthersInClass = 8;
constexpr int kRecipient = 17;

// The maker's and the two witnesses' names print in capitals under their lines.
constexpr CopyRow kCapitalisedInPlace[] = {{28, 28}, {29, 29}, {30, 30}};

// What is given: the parts named, or else whatever is needed.
constexpr int kWhatIsGiven = 193;
constexpr int kClassClause = 194;
constexpr int kRecipientClause = 195;

constexpr DefaultsRow kDefaults[] = {
    {31, GlobalDefault::AttorneyName},
    {32, GlobalDefault::BuildingDesignation},
    {33, GlobalDefault::StreetAddress},
    {34, GlobalDefault::CityStateZip},
    {35, GlobalDefault::TelephoneFax},
    {36, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {37, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {38, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void Calc23(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    addClosingPeriod(answers, kPartsNamed);
    writeCapitalisedCopies(answers, kCapitalisedInPlace);

    answers.set(kWhatIsGiven,
                answers.isEmpty(kPartsNamed)
                    ? QStringLiteral("any needed organs, tissues or eyes.")
                    : QStringLiteral("only the following organs, tissues or eyes: /*%1/").arg(kPartsNamed));
    // A class of several members (children, siblings) gives through any one of
    // them only while none of the others is known to object.
    writeClauseSwitch(
        answers,
        kOthersInClass,
        kClassClause,
        QStringLiteral("Other members of my class are reasonably available. I know of no objection "
                       "to this gift by any of them."),
        QStringLiteral("No other member of my class is reasonably available."));
    answers.set(
        kRecipientClause,
        answers.isEmpty(kRecipient)
            ? QStringLiteral("the person or organization entitled to receive it under Chapter 2108. of "
                             "the Revised Code")
            : QStringLiteral("/*%1/").arg(kRecipient));
}

void Defaults23(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
