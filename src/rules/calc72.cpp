// Medical Records, Request (HIPAA): the patient's request for his or her own
// medical records and the authorization for the provider to send them to the
// patient's attorney. The page computes nothing; its defaults fill the
// attorney who receives the records, the attorney's address and the date.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"

#include <QStringList>

namespace scrivix {

namespace {

constexpr int kPage = 72;
constexpr int kRecipientAddress = 23;

constexpr DefaultsRow kDefaults[] = {
    {22, GlobalDefault::AttorneyName},
    {25, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
};

// The office's address on one line: building, street, city, state and ZIP,
// the parts that are set joined by ", ", so an unset building leaves no
// leading comma and nothing set leaves the answer empty.
QString oneLineAddress(const GlobalDefaults& globals)
{
    QStringList parts;
    for (const GlobalDefault part :
         {GlobalDefault::BuildingDesignation, GlobalDefault::StreetAddress, GlobalDefault::CityStateZip}) {
        if (!globals.value(part).isEmpty())
            parts.append(globals.value(part));
    }
    return parts.join(QLatin1String(", "));
}

} // namespace

void Defaults72(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
    if (answers.isEmpty(kRecipientAddress))
        answers.set(kRecipientAddress, oneLineAddress(globals));
}

} // namespace scrivix
