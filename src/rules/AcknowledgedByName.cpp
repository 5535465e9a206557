#include "rules/AcknowledgedByName.h"

#include "rules/EntityNames.h"
#include "rules/TransferAffidavitLists.h"

#include <QStringList>

namespace scrivix {

QString acknowledgingSignersByName(const PageAnswers& answers,
                                   std::span<const CopyRow> namesInCapitals,
                                   const QString& joinedNames)
{
    QStringList persons;
    QStringList organisations;
    for (const CopyRow& copy : namesInCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        if (namesAnOrganisation(name))
            organisations.append(organisationAcknowledged(name));
        else
            persons.append(name);
    }
    if (organisations.isEmpty())
        return joinedNames;
    // The persons first, then each organisation's officer; the officers'
    // clauses hold commas of their own, so semicolons part the signers.
    QStringList signers = organisations;
    if (!persons.isEmpty())
        signers.prepend(joinedAsSentence(persons));
    const QString last = signers.takeLast();
    return signers.isEmpty() ? last : signers.join(QLatin1String("; ")) + QLatin1String("; and ") + last;
}

} // namespace scrivix
