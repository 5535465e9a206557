#pragma once

#include "core/GlobalDefaults.h"
#include "rules/PageAnswers.h"

#include <QList>

#include <functional>
#include <span>

namespace scrivix {

// What every document rule set and defaults routine shares: party blocks,
// the plural and gender choice, wording tables, signature blocks, amount
// pairs and defaults lists.

enum class GenderClass { Masculine, Feminine, Neuter };

// A party block: ten rows of name, second column (gender in most documents)
// and third column, from its first answer on.
constexpr int PartyRows = 10;
constexpr int nameAnswer(int firstAnswer, int row)
{
    return firstAnswer + 3 * row;
}

// Plural when the second row holds a name, whatever the other rows hold.
bool isPlural(const PageAnswers& answers, int firstAnswer);
// The rows whose name is filled, wherever they stand.
int partyCount(const PageAnswers& answers, int firstAnswer);
// "M" masculine, "F" feminine (upper-cased first), anything else neuter.
GenderClass genderClass(const PageAnswers& answers, int genderAnswer);

// One line of a wording table: the answer and its four wordings.
struct WordingRow
{
    int answer;
    const char* plural;
    const char* masculine;
    const char* feminine;
    const char* neuter;
};
// Writes every row: the plural column when plural, else the gender's column.
void writeWording(PageAnswers& answers, std::span<const WordingRow> table, bool plural, GenderClass gender);
const char* wordingFor(const WordingRow& row, bool plural, GenderClass gender);

// The signature lines of the rows after the first, under the template's own
// first line: row 1's name in capitals, then for each further row an
// underscore line with its name in capitals under it.
QString signatureBlock(const PageAnswers& answers, int firstAnswer, int count);

// A capitalised copy: target := upper-cased source.
struct CopyRow
{
    int target;
    int source;
};

// The ten names of the party block at 70 in capitals, into 50 to 59: the
// copies printed under the signature lines of many documents.
constexpr CopyRow kNamesInCapitals[PartyRows] = {
    {50, 70}, {51, 73}, {52, 76}, {53, 79}, {54, 82}, {55, 85}, {56, 88}, {57, 91}, {58, 94}, {59, 97}};

// One signer of a signature block that names every signer's capacity.
struct Signer
{
    // As it prints: a name, or the answer variable of a name ("/*45/").
    QString name;
    // The line under the name: "Executrix of the Estate of /*19/, Deceased".
    QString capacity;
    // A company signs through an officer, who fills in the By and Its lines.
    bool entity = false;
};

// The signers of a party block, read through the table of its names in
// capitals (one copy per row, in row order, each copied from a row's name):
// every row that holds a name signs, wherever it stands; its name prints
// through its capitalised copy, its capacity is worded by the row's own
// gender, and a row of neuter gender (blank: a bank or trust company) signs
// as an entity.
QList<Signer> signersOf(const PageAnswers& answers,
                        std::span<const CopyRow> namesInCapitals,
                        const std::function<QString(GenderClass)>& capacity);

// The whole signature block, one RTF paragraph a signer, each taking its
// indent and spacing from the template's paragraph: a person signs on a line
// above the name, with the capacity under it; an entity's name and capacity
// stand above a "By:" line and an "Its:" line for its officer.
QString signatureBlockWithCapacities(const QList<Signer>& signers);

// The signers named as the acknowledgement names them: the joined names as
// the party list wrote them (an answer variable such as "/*54/") when only
// persons sign; with a company among them, each name in turn, the company's
// acknowledged by an officer on its behalf: "Mary Smith and ____, ____ of
// Ohio Trust Company, a ____ corporation, on behalf of the corporation".
QString acknowledgingSigners(const PageAnswers& answers,
                             std::span<const CopyRow> namesInCapitals,
                             const QString& joinedNames);

void writeCapitalisedCopies(PageAnswers& answers, std::span<const CopyRow> copies);
void writeCopies(PageAnswers& answers, std::span<const CopyRow> copies);
// The same, leaving an answer the preparer has typed over as typed.
void writeCopiesUnlessOverridden(PageAnswers& answers, std::span<const CopyRow> copies);

// The figure answer rewritten as 1,250.50 and the words answer from it.
void writeAmountPair(PageAnswers& answers, int figureAnswer, int wordsAnswer);
// Appends "." to a filled answer that does not end in ".", "?" or "!".
void addClosingPeriod(PageAnswers& answers, int answer);

// A clause switched by a check box: the clause answer takes the clause when
// the check answer holds exactly "X", else the other text (empty unless given).
void writeClauseSwitch(PageAnswers& answers,
                       int checkAnswer,
                       int clauseAnswer,
                       const QString& clause,
                       const QString& otherwise = {});

// The release of dower by a grantor's spouse, as deeds add it: who releases
// (names or answer variables such as "/*24/"), and the grantees' title and
// possessive, worded or as variables. The spouse's words stand in bold.
QString
dowerReleaseClause(const QString& spouse, const QString& granteeTitle, const QString& granteePossessive);

// A defaults list: which answer takes which global default, when empty.
struct DefaultsRow
{
    enum class Form { AsSet, Capitals, TodayInWords };
    int answer;
    GlobalDefault source;
    Form form = Form::AsSet;
};
void applyDefaults(PageAnswers& answers, std::span<const DefaultsRow> list, const GlobalDefaults& globals);
// The same, leaving alone an answer the preparer has typed over, even one
// typed empty.
void applyDefaultsUnlessOverridden(PageAnswers& answers,
                                   std::span<const DefaultsRow> list,
                                   const GlobalDefaults& globals);

} // namespace scrivix
