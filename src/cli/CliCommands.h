#pragma once

#include <QStringList>

class QString;

namespace scrivix {

// The commands of scrivix-cli. Each takes its own arguments (the command name
// first) and returns the process exit status.
class CliCommands
{
public:
    static int run(const QStringList& arguments);

private:
    static int words(const QStringList& arguments);
    static int dump(const QStringList& arguments);
    static int set(const QStringList& arguments);
    static int calc(const QStringList& arguments);
    static int defaults(const QStringList& arguments);
    static int assemble(const QStringList& arguments);
    static int fixTemplate(const QStringList& arguments);
    static int checkDocuments(const QStringList& arguments);
    static int join(const QStringList& arguments);
    static int importAnswers(const QStringList& arguments);

    // The document's name in the page table, or "Page N".
    static QString documentName(int pageNo);
};

} // namespace scrivix
