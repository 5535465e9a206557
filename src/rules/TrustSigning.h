#pragma once

#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

#include <span>

namespace scrivix {

// The signing of a living trust's papers, the trust agreement and its
// revocation: the trustors list each name with a gender, the trustees names
// alone. Kept in the header, so the two pages share it without a source file
// of their own in the build.

// "\pard\tx4680 " and the trustors' names-only lines under the template's
// first signature line: the block that stored clients of both papers hold.
inline QString trustorNamesBlock(const PageAnswers& answers, int firstTrustor)
{
    return QStringLiteral("\\pard\\tx4680 ") +
           signatureBlock(answers, firstTrustor, partyCount(answers, firstTrustor));
}

// Every trustor on a line of his or her own with "Trustor" under the name; a
// trustor of blank gender (a company) signs through its officer.
inline QList<Signer> trustorSigners(const PageAnswers& answers, std::span<const CopyRow> trustorsInCapitals)
{
    return signersOf(answers, trustorsInCapitals, [](GenderClass) { return QStringLiteral("Trustor"); });
}

// Every trustee with "Trustee" under the name; a name that reads as a bank's
// or trust company's signs through its officer.
inline QList<Signer> trusteeSigners(const PageAnswers& answers, std::span<const CopyRow> trusteesInCapitals)
{
    return signersByName(answers, trusteesInCapitals, QStringLiteral("Trustee"));
}

} // namespace scrivix
