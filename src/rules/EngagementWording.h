#pragma once

#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

// What the attorney's engagement papers share: the retainer agreement, the
// notice of the client's rights and the contingency fee contract.

// The ten clients of the block at 70 in capitals, into 50 to 59.
inline constexpr const auto& kClientsInCapitals = kNamesInCapitals;

// Every client named signs as "Client", a company through its officer.
inline QString clientsSignatures(const PageAnswers& answers, std::span<const CopyRow> namesInCapitals)
{
    return signatureBlockWithCapacities(signersByName(answers, namesInCapitals, QStringLiteral("Client")));
}

} // namespace scrivix
