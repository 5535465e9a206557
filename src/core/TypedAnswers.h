#pragma once

#include <QList>
#include <QString>

namespace scrivix {

class TAnswer;

// Answers written as text, as a preparer would type them (fixture clients,
// `scrivix-cli import`): UTF-8, a line "[page N]" starts the answers of page
// N, a line "NUMBER=TEXT" sets an answer (blanks around both dropped), "#"
// starts a comment line; a multi-line answer keeps its " | ".
class TypedAnswers
{
public:
    // Sets the answers into the store and returns the first page named, or
    // -1 for none. Throws FileError "line N: ..." for a line it cannot read
    // or a text an answer file cannot hold; answers set before stay set.
    static int read(const QString& text, TAnswer& store);
    // The pages a text names, in order.
    static QList<int> pages(const QString& text);
};

} // namespace scrivix
