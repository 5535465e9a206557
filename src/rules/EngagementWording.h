#pragma once

#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

namespace scrivix {

// What the attorney's engagement papers share: the retainer agreement, the
// notice of the client's rights and the contingency fee contract.

// The clients' party block: ten rows of names from answer 70.
constexpr int kClients = 70;

// The clients' names in capitals (50 to 59), the names-only signature block
// kept for stored clients (199), and every client named signing as "Client"
// (193), a company through its officer.
inline void writeClientsSigning(PageAnswers& answers)
{
    writeCapitalisedCopies(answers, kNamesInCapitals);
    answers.set(199, signatureBlock(answers, kClients, partyCount(answers, kClients)));
    answers.set(
        193,
        signatureBlockWithCapacities(signersByName(answers, kNamesInCapitals, QStringLiteral("Client"))));
}

} // namespace scrivix
