#pragma once

#include "rules/EntityNames.h"
#include "rules/RuleFramework.h"

#include <span>

namespace scrivix {

// The signers of a party list that asks for names only (no gender column, so
// the blank gender that marks a company elsewhere says nothing here): a name
// that reads as a company's, trust's or estate's signs through an officer or
// fiduciary on "By:" and "Its:" lines; every other name signs as a person.

// Every row that holds a name signs, wherever it stands, through its copy in
// capitals, with the one capacity under the name ("Maker", "Buyer").
QList<Signer>
signersByName(const PageAnswers& answers, std::span<const CopyRow> namesInCapitals, const QString& capacity);

} // namespace scrivix
