#pragma once

#include <QString>

namespace scrivix {

// What a party's name says of its bearer. Names that carry an entity's
// designator (LLC, Inc., L.P., Trust ...) or an organisation's word (Bank,
// Estate, Association ...) belong to organisations, which sign through an
// officer or fiduciary and are acknowledged in the form of their kind.

// The kind of entity an acknowledgement names, with the word it acts "on
// behalf of": a ____ limited liability company, on behalf of the company.
struct EntityKind
{
    const char* designator; // upper case, full stops dropped: "LLC", "LIMITED PARTNERSHIP"
    const char* kind;
    const char* onBehalfOf;
};

// The kind that a name's designator gives, or null when the name carries none
// of them (a person, or an organisation of another kind: an estate, a bank).
const EntityKind* entityKindOf(const QString& name);

// True when a word of the name is one that only an organisation carries.
bool namesAnOrganisation(const QString& name);

// An organisation as its acknowledgement names it, for the notary to complete:
// "____, ____ of (name), a ____ (kind), on behalf of the (kind)", or "____,
// ____ of (name), on its behalf" when the name tells no kind.
QString organisationAcknowledged(const QString& name);

} // namespace scrivix
