#pragma once

#include "rules/EntityNames.h"
#include "rules/RuleFramework.h"

#include <span>

namespace scrivix {

// The acknowledgement of the signers of a names-only party list (see
// SignersByName.h): a person is named as typed; an organisation is
// acknowledged by its officer on its behalf, in the short form of its kind of
// entity, told by the designator its name carries (LLC, Inc., L.P., Trust ...).

// The signers as the acknowledgement names them, from the names' sources in
// the table of names in capitals: the joined names (an answer variable such as
// "/*1/") when only persons sign; with an organisation among them, the persons
// first ("A and B"), then each organisation as "____, ____ of (name), a ____
// (kind), on behalf of the (kind)", or "____, ____ of (name), on its behalf"
// when its kind is not known, for the notary to complete; the signers parted
// by semicolons ("A and B; and ____, ____ of X, ...").
QString acknowledgingSignersByName(const PageAnswers& answers,
                                   std::span<const CopyRow> namesInCapitals,
                                   const QString& joinedNames);

} // namespace scrivix
