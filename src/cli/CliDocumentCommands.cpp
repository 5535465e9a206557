// The commands that read screens beside answer files and templates: the
// document check, joining party lists, importing typed answers, and the
// blanks that assemble reports.

#include "cli/CliCommands.h"

#include "check/AllowList.h"
#include "check/DocumentCheck.h"
#include "check/ScreenFile.h"
#include "cli/CliSupport.h"
#include "core/AnswerFile.h"
#include "core/DocumentPages.h"
#include "core/FileError.h"
#include "core/ProgramFolders.h"
#include "core/TAnswer.h"
#include "core/TypedAnswers.h"
#include "rules/PageRules.h"
#include "rules/PartyLists.h"
#include "text/Wording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace scrivix {

using namespace cli;

namespace {

// Each call builds a new option, so every command adds its own; commands later look it up by its
// first name ("screens" or "templates") through folderOf.
QCommandLineOption screensOption()
{
    return {QStringLiteral("screens"),
            QStringLiteral("The screens folder (default: the shipped screens)."),
            QStringLiteral("DIR")};
}

QCommandLineOption templatesOption()
{
    return {QStringLiteral("templates"),
            QStringLiteral("The templates folder (default: the shipped templates)."),
            QStringLiteral("DIR")};
}

// option is the option's name, not the option object; the folder given on the command line wins,
// otherwise the shipped folder passed in is used.
QString folderOf(const QCommandLineParser& parser, const QString& option, const QString& shipped)
{
    return parser.isSet(option) ? parser.value(option) : shipped;
}

// Screen files are named after their page number, e.g. page 7 in folder "screens" gives
// "screens/page7.psf".
QString screenPath(const QString& screensFolder, int pageNo)
{
    return QDir(screensFolder).filePath(QStringLiteral("page%1.psf").arg(pageNo));
}

} // namespace

// documentPage returns null for a number missing from the page table, so such a page 42 prints as
// "Page 42".
QString CliCommands::documentName(int pageNo)
{
    const DocumentPage* page = documentPage(pageNo);
    return page ? QString::fromUtf8(page->name) : QStringLiteral("Page %1").arg(pageNo);
}

int CliCommands::checkDocuments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Holds every document page's screen, rules, defaults and template against each other\n"
        "and lists, page by page, what does not meet: a template variable that nothing fills,\n"
        "a screen question that no document prints, a party list nobody reads, a rule output\n"
        "that goes nowhere (a warning), a broken variable, a Tag without meaning, a page\n"
        "without its screen or template. Findings that are right by design are named in the\n"
        "allow-list (one line each: PAGE KIND SUBJECT reason); they are not shown, and a\n"
        "line that no longer names a finding is. Exits with 1 when anything is listed.\n"
        "Without PAGE, every page of the page table is checked."));
    parser.addPositionalArgument(
        QStringLiteral("PAGE"), QStringLiteral("Pages to check."), QStringLiteral("[PAGE...]"));
    const QCommandLineOption templates = templatesOption();
    const QCommandLineOption screens = screensOption();
    const QCommandLineOption allowListOption(
        QStringLiteral("allow-list"),
        QStringLiteral("The reviewed findings (default: check-documents.allow beside the shipped data)."),
        QStringLiteral("FILE"));
    parser.addOptions({templates, screens, allowListOption});
    // No PAGE is required and any number is allowed, so an empty list is valid and means every
    // page.
    int status = 0;
    if (!parseCommand(parser, arguments, 0, true, status))
        return status;

    QList<int> pages;
    for (const QString& text : parser.positionalArguments()) {
        int pageNo = 0;
        // Every PAGE is range-checked before any check runs; the first bad one ends the command
        // with the usage status.
        if (!parsePage(text, pageNo, status))
            return status;
        pages.append(pageNo);
    }
    // everyPage is taken before the table fills the list; it later sets checkPage's second
    // argument and decides whether unused allow-list lines are reported.
    const bool everyPage = pages.isEmpty();
    if (everyPage) {
        for (const DocumentPage& page : documentPages())
            pages.append(page.number);
    }

    AllowList allowList;
    const QString allowPath =
        parser.isSet(allowListOption)
            ? parser.value(allowListOption)
            : QDir(ProgramFolders::dataFolder()).filePath(QStringLiteral("check-documents.allow"));
    // A named allow-list must be readable, so a missing one fails the command; the default file is
    // read only if it exists, else the empty list allows nothing.
    if (parser.isSet(allowListOption) || QFileInfo::exists(allowPath)) {
        try {
            allowList = AllowList::read(allowPath);
        } catch (const FileError& e) {
            return fail(e.message());
        }
    }

    const DocumentCheck check(
        folderOf(parser, templates.names().constFirst(), ProgramFolders::shippedTemplatesFolder()),
        folderOf(parser, screens.names().constFirst(), ProgramFolders::shippedScreensFolder()));
    int shown = 0;
    int allowed = 0;
    int pagesWithFindings = 0;
    for (const int pageNo : pages) {
        QList<DocumentCheck::Finding> findings = check.checkPage(pageNo, !everyPage);
        const qsizetype before = findings.size();
        // Allowed findings are counted by the size difference: 5 findings of which 2 are allowed
        // leaves 3 to show and adds 2 to allowed.
        findings.removeIf([&allowList](const DocumentCheck::Finding& f) { return allowList.allows(f); });
        allowed += int(before - findings.size());
        // A page left with no findings prints no heading and does not count in pagesWithFindings.
        if (findings.isEmpty())
            continue;
        ++pagesWithFindings;
        out() << "Page " << pageNo << ", " << documentName(pageNo) << ":\n";
        for (const DocumentCheck::Finding& finding : findings) {
            out() << "  " << finding.kind << ' ' << finding.subject << ": " << finding.detail
                  << (finding.warning ? " (warning)" : "") << '\n';
            ++shown;
        }
    }
    // Unused allow-list lines are reported only on a full run, since a line may name a finding on
    // a page not checked; each counts as shown and so makes the exit status 1.
    if (everyPage) {
        for (const AllowList::Entry& entry : allowList.unused()) {
            out() << "Allow-list line " << entry.line << " (" << entry.key << ") names no finding any more\n";
            ++shown;
        }
    }
    // With 3 findings on 1 page and 2 allowed the summary reads "3 findings on 1 page (2 allowed
    // by the allow-list)."
    if (shown == 0)
        out() << "No findings on " << pages.size() << (pages.size() == 1 ? " page" : " pages");
    else
        out() << shown << (shown == 1 ? " finding" : " findings") << " on " << pagesWithFindings
              << (pagesWithFindings == 1 ? " page" : " pages");
    if (allowed > 0)
        out() << " (" << allowed << " allowed by the allow-list)";
    out() << ".\n";
    out().flush();
    return shown == 0 ? 0 : ExitFailure;
}

int CliCommands::join(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the joined names of every party list on PAGE's screen from the rows that\n"
                       "FILE holds, as the party list dialog's OK does (\"Mary A. Smith and John Smith\"),\n"
                       "and writes FILE back. Prints each joined answer."));
    addFileAndPage(parser);
    const QCommandLineOption screens = screensOption();
    parser.addOption(screens);
    int status = 0;
    int pageNo = 0;
    // parseFileAndPage requires exactly FILE and PAGE; --screens is added beforehand so the parser
    // accepts it.
    if (!parseFileAndPage(parser, arguments, pageNo, status))
        return status;
    // The screen is read before the answer file, so a missing screen fails before FILE is loaded
    // or written.
    std::optional<ScreenFile> screen;
    try {
        screen = ScreenFile::read(screenPath(
            folderOf(parser, screens.names().constFirst(), ProgramFolders::shippedScreensFolder()), pageNo));
    } catch (const FileError& e) {
        return fail(e.message());
    }
    const QString path = parser.positionalArguments().at(0);
    // ruleSetFor goes to the store's constructor here; importAnswers builds its store without it.
    TAnswer store(ruleSetFor);
    if (!loadStore(path, store, status))
        return status;
    // Only dialog buttons whose tag names a party list count; for each, the joined names are
    // written on this page and printed as the edit tag, a tab and the answer text.
    for (const ScreenFile::Control* button : screen->dialogButtons()) {
        if (const PartyListParams* list = PartyLists::partyListFor(button->tag)) {
            PartyLists::writeJoinedNames(store, pageNo, *list);
            out() << list->TheEditTag << '\t' << store.text(pageNo, list->TheEditTag) << '\n';
        }
    }
    out().flush();
    // FILE is written back even when no button named a party list, with this page passed to
    // saveStore.
    return saveStore(path, store, pageNo, status) ? 0 : status;
}

int CliCommands::importAnswers(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the answers of a text file into a new answer file FILE.scx. The text is UTF-8:\n"
        "a line \"[page N]\" starts the answers of page N, a line \"NUMBER=TEXT\" sets an answer\n"
        "(blanks around NUMBER and TEXT are dropped), \"#\" starts a comment line. Write the\n"
        "line breaks of a multi-line answer as \" | \". The first page named is the page the\n"
        "client opens at. A text that an answer file cannot hold is refused."));
    parser.addPositionalArgument(QStringLiteral("ANSWERS"), QStringLiteral("The answers as text."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The answer file to write (.scx)."));
    int status = 0;
    // Exactly two positional arguments: the text file and the answer file.
    if (!parseCommand(parser, arguments, 2, false, status))
        return status;
    const QString source = parser.positionalArguments().at(0);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(source, file.errorString()));
    TAnswer store;
    // firstPage stays -1 only when read throws, and then the command returns before saving;
    // otherwise it is the first page named, handed to saveStore.
    int firstPage = -1;
    try {
        // The whole file is decoded as UTF-8 at once; a FileError from parsing is reported with
        // the source path in front of its message.
        firstPage = TypedAnswers::read(QString::fromUtf8(file.readAll()), store);
    } catch (const FileError& e) {
        return fail(QStringLiteral("%1 %2").arg(source, e.message()));
    }
    return saveStore(parser.positionalArguments().at(1), store, firstPage, status) ? 0 : status;
}

} // namespace scrivix
