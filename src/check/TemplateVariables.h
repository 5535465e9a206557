#pragma once

#include <QList>
#include <QString>

namespace scrivix {

// What a template asks of the answers: every answer variable in it, and what
// looks like a variable that the merge would not recognise (a "/*" broken by
// formatting, a number too long). Line breaks inside a variable are read
// through, as the merge reads them.
class TemplateVariables
{
public:
    struct Variable
    {
        QChar kindCharacter;
        int kind;
        int answerNo;
        int line; // 1-based line of the template
    };
    struct Broken
    {
        QString text; // the slash and what follows it, up to 12 characters
        int line;
    };

    static TemplateVariables scan(const QString& rtf);
    // Reads the template file (Windows-1252). Throws FileError.
    static TemplateVariables read(const QString& path);

    const QList<Variable>& variables() const { return m_variables; }
    const QList<Broken>& broken() const { return m_broken; }
    // Whether any variable prints the answer.
    bool prints(int answerNo) const;

private:
    QList<Variable> m_variables;
    QList<Broken> m_broken;
};

} // namespace scrivix
