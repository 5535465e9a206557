#pragma once

#include "rules/RuleFramework.h"

#include <span>

namespace scrivix {

// The signing of a deed whose grantor's spouse may join to release dower:
// where the page keeps the check box, the spouse's name and that name in
// capitals, and where it writes the signature block and the acknowledged
// signers.
struct DowerSigning
{
    int releaseCheck;
    int spouse;
    int spouseInCapitals;
    int signatureBlock;
    int acknowledgedSigners;
};

// Every grantor signs as "Grantor" (a company through its officer); when the
// release is ticked the spouse signs under them, and the acknowledgement names
// the spouse too. Persons are named as typed, without the marital status the
// joined party list carries.
void writeDowerSigning(PageAnswers& answers,
                       std::span<const CopyRow> grantorsInCapitals,
                       const DowerSigning& signing);

} // namespace scrivix
