#pragma once

#include <QString>

namespace scrivix {

class TAnswer;

// How the names of a party list are joined into one text.
enum class Joining {
    // "James J. Smith, Husband and Mary J. Smith, Wife"
    Plain,
    // "my brother, \b John\b0 , and my sister, \b Ann\b0 ": bold names for the wills
    RelationshipList,
};

// What a dialog button asks of the party list: how many rows it keeps, the
// column layout, and where the rows and the joined names go.
struct PartyListParams
{
    int MaxParties = 10;
    int partyKind = 0;
    // Answer that receives the joined names.
    int TheEditTag = 0;
    // Answer of the first row's name; row r takes this + 3r, + 3r + 1, + 3r + 2.
    int TheFirstPartyTag = 0;
    Joining joining = Joining::Plain;
};

// The lists of parties and bequests that the screens' dialog buttons open, by
// the button's Tag, and the joining of a list's names into the one answer
// that documents print. Headless: the party list dialog, the command-line
// tool and the document check share it.
class PartyLists
{
public:
    static constexpr int FirstBequestTag = 301;
    static constexpr int LastBequestTag = 321;
    static constexpr int ColumnCount = 3;

    // The party list a Tag opens, or null.
    static const PartyListParams* partyListFor(int tag);
    // The bequest (1 to 21) a Tag opens, or 0.
    static int bequestFor(int tag);

    // One row of a list: name, second column, third column.
    struct Row
    {
        QString name;
        QString second;
        QString third;
    };
    // The names of the rows joined as the list's joining says: every named
    // row takes part, wherever it stands.
    static QString joinedNames(const QList<Row>& rows, const PartyListParams& list);
    // The list's rows as the page's answers hold them.
    static QList<Row> rowsOf(const TAnswer& store, int pageNo, const PartyListParams& list);
    // Writes the joined names of the rows the page holds into the list's
    // joined-text answer, as the dialog's OK does.
    static void writeJoinedNames(TAnswer& store, int pageNo, const PartyListParams& list);
};

} // namespace scrivix
