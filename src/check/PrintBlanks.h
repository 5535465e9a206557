#pragma once

#include <QList>
#include <QString>

namespace scrivix {

class ScreenFile;
class TAnswer;
class TemplateVariables;

// The answers a document prints that are still empty, named as the screen
// names them, so the preparer hears of ", in Case No. ," before the deed goes
// out. Only answers the preparer fills (screen fields, party lists) count;
// check boxes and amounts always print something.
class PrintBlanks
{
public:
    struct Blank
    {
        int answerNo;
        QString label; // the screen's label, or "answer N"
    };

    static QList<Blank>
    find(const TAnswer& store, int pageNo, const TemplateVariables& document, const ScreenFile& screen);
    // "County of the probate court, Probate case number are empty"; empty
    // when there are none.
    static QString sentence(const QList<Blank>& blanks);
    // The sentence for a calculated page, from its template and screen files;
    // empty when nothing is blank or a file cannot be read (the document
    // itself reports what it cannot read).
    static QString sentenceFor(const TAnswer& store,
                               int pageNo,
                               const QString& templatesFolder,
                               const QString& screensFolder);
};

} // namespace scrivix
