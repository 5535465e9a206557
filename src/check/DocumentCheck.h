#pragma once

#include <QList>
#include <QString>

namespace scrivix {

// Holds each document page's four sides against each other (the screen, the
// rule set, the defaults routine and the template) and reports the seams
// between them: a variable that nothing fills, a question that nothing
// prints, a party list nobody reads, a rule output that goes nowhere, a
// broken variable, a Tag without meaning, a page without its screen or
// template.
class DocumentCheck
{
public:
    struct Finding
    {
        int pageNo;
        QString kind;   // "unfilled-variable", "unprinted-question", ...
        int subject;    // the answer, Tag or template line the finding is about; -1 for the page
        QString detail; // one sentence for the template author
        bool warning = false;

        // "0 unfilled-variable 48": how the allow-list names it.
        QString key() const;
    };

    DocumentCheck(QString templatesFolder, QString screensFolder);

    // The findings of one page. A page that has nothing yet (no rule set,
    // defaults, screen or template) has none unless asked for by name.
    QList<Finding> checkPage(int pageNo, bool named) const;

private:
    QString m_templates;
    QString m_screens;
};

} // namespace scrivix
