/*
 * Builds a signer list from names alone, judging entity or person by the name's wording through
 * namesAnOrganisation, with one shared capacity.
 */
#include "rules/SignersByName.h"

#include "rules/EntityNames.h"

namespace scrivix {

QList<Signer>
signersByName(const PageAnswers& answers, std::span<const CopyRow> namesInCapitals, const QString& capacity)
{
    QList<Signer> signers;
    for (const CopyRow& copy : namesInCapitals) {
        const QString& name = answers[copy.source];
        if (name.isEmpty())
            continue;
        signers.append({QStringLiteral("/*%1/").arg(copy.target), capacity, namesAnOrganisation(name)});
    }
    return signers;
}

} // namespace scrivix
