/*
 * Implements the scrivix-cli commands. run picks a command by the first argument, and each command
 * builds its own QCommandLineParser, parses the arguments with the CliSupport helpers and returns
 * an exit status: 0 on success, otherwise the code that fail or a helper gives. Commands that
 * change answers load the .scx into a TAnswer built with ruleSetFor, change the given page and
 * write the file back with saveStore, naming the page. assemble only reads the answer file; it
 * writes RTF documents and then converts them with a single DocumentConverter. Errors from the
 * lower layers arrive as FileError and become messages through fail.
 */
#include "cli/CliCommands.h"

#include "check/PrintBlanks.h"
#include "cli/CliSupport.h"
#include "convert/DocumentConverter.h"

#include "core/AnswerFile.h"
#include "core/Cp1252Codec.h"
#include "core/FileError.h"
#include "core/ProgramFolders.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/TAnswer.h"
#include "rules/PageRules.h"
#include "rules/TransferGlobals.h"
#include "template/DocumentAssembly.h"
#include "template/DocumentWriter.h"
#include "template/TemplateMerge.h"
#include "template/TemplateRepair.h"
#include "text/Wording.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace scrivix {

using namespace cli;

namespace {

// Printed by run for help and also when no command is given.
const char* const kOverview =
    "Usage: scrivix-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Works on Scrivix answer files (.scx) without the window.\n"
    "\n"
    "Commands:\n"
    "  words AMOUNT                 Write an amount out in words, as documents state it.\n"
    "  dump FILE.scx PAGE           List the answers of a page that hold text or are overridden.\n"
    "  set FILE.scx PAGE N=TEXT...  Set answers of a page and write the answer file.\n"
    "  calc FILE.scx PAGE           Run the page's rules and write the answer file.\n"
    "  defaults FILE.scx PAGE --settings FILE.ini\n"
    "                               Fill the page's empty answers from the global defaults.\n"
    "  import ANSWERS.txt FILE.scx  Write answers typed as text into a new answer file.\n"
    "  join FILE.scx PAGE           Join the names of the page's party lists, as the dialog does.\n"
    "  assemble FILE.scx PAGE -o OUT.rtf [--pdf OUT.pdf] [--docx OUT.docx] [--strict]\n"
    "  assemble FILE.scx PAGE... --outdir DIR [--pdf] [--docx] [--strict]\n"
    "                               Produce the pages' documents; list printed answers left empty.\n"
    "  fix-template FILE.rtf        Repair answer variables a word processor split.\n"
    "  check-documents [PAGE...]    Check that each page's screen, rules and template agree.\n"
    "\n"
    "Run 'scrivix-cli COMMAND --help' for the details of a command.\n";

} // namespace

int CliCommands::run(const QStringList& arguments)
{
    // value(0) gives an empty string when there are no arguments, and that case falls into the
    // help branch below.
    const QString command = arguments.value(0);
    if (command == QLatin1String("words"))
        return words(arguments);
    if (command == QLatin1String("dump"))
        return dump(arguments);
    if (command == QLatin1String("set"))
        return set(arguments);
    if (command == QLatin1String("calc"))
        return calc(arguments);
    if (command == QLatin1String("defaults"))
        return defaults(arguments);
    if (command == QLatin1String("assemble"))
        return assemble(arguments);
    if (command == QLatin1String("fix-template"))
        return fixTemplate(arguments);
    if (command == QLatin1String("check-documents"))
        return checkDocuments(arguments);
    if (command == QLatin1String("join"))
        return join(arguments);
    if (command == QLatin1String("import"))
        return importAnswers(arguments);
    // Asking for help exits with 0, but giving no command at all prints the same text and exits
    // with ExitUsage.
    if (command.isEmpty() || command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        out() << kOverview;
        out().flush();
        return command.isEmpty() ? cli::ExitUsage : 0;
    }
    if (command == QLatin1String("--version")) {
        out() << "scrivix-cli " << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    // An unknown command is a usage error, so it exits with ExitUsage.
    return fail(QStringLiteral("unknown command \"%1\"; see 'scrivix-cli --help'").arg(command),
                cli::ExitUsage);
}

int CliCommands::words(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes AMOUNT out in words with its cents, as documents state amounts:\n"
                       "1250 gives \"One Thousand Two Hundred Fifty and 00/100\".\n"
                       "AMOUNT may be typed as in a money field: $1,250.00 or (300).\n"
                       "Put -- before a negative amount written with a minus sign."));
    parser.addPositionalArgument(QStringLiteral("AMOUNT"), QStringLiteral("The amount."));
    int status = 0;
    if (!parseCommand(parser, arguments, 1, false, status))
        return status;
    // The amount goes through Str2Float_2 and then Float2Dollar, so "$1,250.00" and "(300)" are
    // read the way a money field reads them.
    out() << Float2Dollar(Str2Float_2(parser.positionalArguments().at(0))) << Qt::endl;
    return 0;
}

int CliCommands::dump(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lists the answers of PAGE in FILE that hold text or are overridden,\n"
                       "one a line: answer number, tab, 1 when overridden else 0, tab, text."));
    addFileAndPage(parser);
    int status = 0;
    int pageNo = 0;
    if (!parseFileAndPage(parser, arguments, pageNo, status))
        return status;

    const QString path = parser.positionalArguments().at(0);
    TAnswer store(ruleSetFor);
    if (!loadStore(path, store, status))
        return status;
    const TAnswer::AnswerList& answers = store.answers(pageNo);
    // Answer 0 is listed like any other; empty entries that are not overridden are skipped, so the
    // output holds only answers with content.
    for (int answerNo = 0; answerNo < int(answers.size()); ++answerNo) {
        const TAnswer::Entry& entry = answers[answerNo];
        if (entry.text.isEmpty() && !entry.obj.OvRide)
            continue;
        out() << answerNo << '\t' << (entry.obj.OvRide ? '1' : '0') << '\t' << entry.text << '\n';
    }
    // The lines end in '\n' rather than Qt::endl, so this one flush writes them all.
    out().flush();
    return 0;
}

int CliCommands::set(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sets answers of PAGE and writes FILE as a client file, with PAGE as the page\n"
                       "to return to. FILE is created when it does not exist yet. Line breaks in a\n"
                       "TEXT are kept as \" | \". A TEXT with characters that an answer file cannot\n"
                       "hold is refused and nothing is written."));
    addFileAndPage(parser);
    parser.addPositionalArgument(QStringLiteral("N=TEXT"),
                                 QStringLiteral("Answer number (0 to 1000) and its new text."),
                                 QStringLiteral("N=TEXT..."));
    int status = 0;
    int pageNo = 0;
    if (!parseCommand(parser, arguments, 3, true, status) ||
        !parsePage(parser.positionalArguments().at(1), pageNo, status))
        return status;

    const QString path = parser.positionalArguments().at(0);
    QList<std::pair<int, QString>> assignments;
    // Every assignment is checked before the answer file is touched, so one bad N=TEXT fails the
    // command with nothing written.
    for (const QString& assignment : parser.positionalArguments().mid(2)) {
        // The text is split at the first '=' only, so "5=a=b" sets answer 5 to "a=b".
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        int answerNo = 0;
        if (equals < 0 || !parseNumber(assignment.left(equals), 0, TAnswer::AnswersPerPage - 1, answerNo))
            return fail(QStringLiteral("\"%1\" is not N=TEXT with N from 0 to 1000").arg(assignment),
                        cli::ExitUsage);
        // The text is checked after its lines are joined, so the encoding test covers exactly the
        // text that will be stored.
        const QString text = JoinLines(assignment.mid(equals + 1));
        if (!Cp1252Codec::canEncode(text))
            return fail(QStringLiteral("answer %1: \"%2\" holds characters that an answer file cannot "
                                       "store; nothing was written")
                            .arg(answerNo)
                            .arg(text));
        assignments.append({answerNo, text});
    }

    TAnswer store(ruleSetFor);
    // When the file does not exist, the store stays empty and saveStore creates the file.
    if (QFileInfo::exists(path) && !loadStore(path, store, status))
        return status;
    // The assignments are applied in the order given, so a later one for the same N replaces an
    // earlier one.
    for (const auto& [answerNo, text] : assignments)
        store.setText(pageNo, answerNo, text);
    return saveStore(path, store, pageNo, status) ? 0 : status;
}

int CliCommands::calc(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the rules of PAGE on the answers in FILE (wording, amounts in words,\n"
                       "signature block) and writes FILE back, with PAGE as the page to return to."));
    addFileAndPage(parser);
    int status = 0;
    int pageNo = 0;
    if (!parseFileAndPage(parser, arguments, pageNo, status))
        return status;
    const QString path = parser.positionalArguments().at(0);
    TAnswer store(ruleSetFor);
    if (!loadStore(path, store, status))
        return status;
    // Runs the page's rules on the loaded answers; the results are only kept because saveStore
    // writes the store back afterwards.
    store.Calculate(pageNo, false);
    return saveStore(path, store, pageNo, status) ? 0 : status;
}

int CliCommands::defaults(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fills the empty answers of PAGE in FILE from the global defaults kept in a\n"
                       "settings file (scrivix.ini), and writes FILE back. Filled answers are left alone."));
    addFileAndPage(parser);
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                            QStringLiteral("The settings file with the global defaults."),
                                            QStringLiteral("FILE.ini"));
    parser.addOption(settingsOption);
    int status = 0;
    int pageNo = 0;
    if (!parseFileAndPage(parser, arguments, pageNo, status))
        return status;
    // QCommandLineParser has no required options, so a missing --settings is only caught here,
    // after parsing.
    if (!parser.isSet(settingsOption))
        return fail(QStringLiteral("--settings FILE.ini is required"), cli::ExitUsage);

    Settings settings;
    const QString settingsPath = parser.value(settingsOption);
    // The settings are loaded before the answer file, so a bad settings file fails before the .scx
    // is read or written.
    try {
        SettingsFile::load(settingsPath, settings);
    } catch (const FileError& e) {
        return fail(QStringLiteral("%1: %2").arg(settingsPath, e.message()));
    }
    const QString path = parser.positionalArguments().at(0);
    TAnswer store(ruleSetFor);
    if (!loadStore(path, store, status))
        return status;
    // Fills the page from the global defaults; saveStore then writes the page number with the
    // answers.
    TransferGlobals(store, pageNo, settings.globals);
    return saveStore(path, store, pageNo, status) ? 0 : status;
}

namespace {

// With --outdir, --pdf and --docx are flags; the parser knows them as options
// with a value (the file, with -o), so they are given theirs here.
QStringList folderFormatFlags(const QStringList& arguments)
{
    // Both "--outdir DIR" and "--outdir=DIR" switch the rewrite on.
    const bool toFolder = std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == QLatin1String("--outdir") || argument.startsWith(QLatin1String("--outdir="));
    });
    if (!toFolder)
        return arguments;
    QStringList rewritten;
    // With --outdir, "--pdf" becomes "--convert=pdf", so the parser does not take the next
    // argument as the PDF's file name. With -o, the arguments pass through unchanged, and "--pdf
    // OUT.pdf" keeps its value.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--pdf") || argument == QLatin1String("--docx"))
            rewritten.append(QStringLiteral("--convert=") + argument.mid(2));
        else
            rewritten.append(argument);
    }
    return rewritten;
}

} // namespace

int CliCommands::assemble(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Produces the documents of the PAGEs: runs each page's rules on the answers in FILE,\n"
        "merges them into the page's template and writes the RTF document, to OUT.rtf for one\n"
        "page or, with --outdir, as \"CLIENT - DOCUMENT.rtf\" for each page. The answer file is\n"
        "not changed. --pdf and --docx also convert the documents: to the file named (one page)\n"
        "or beside each RTF document (--outdir). LibreOffice is loaded once for all of them.\n"
        "Printed answers still empty are listed on standard error by the screen's names for\n"
        "them (\"Probate case number, County of the property are empty\"); --strict makes\n"
        "that an error and writes nothing."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The answer file (.scx)."));
    parser.addPositionalArgument(
        QStringLiteral("PAGE"), QStringLiteral("The page numbers, 0 to 99."), QStringLiteral("PAGE..."));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("The RTF document to write (one page)."),
                                          QStringLiteral("OUT.rtf"));
    const QCommandLineOption outdirOption(QStringLiteral("outdir"),
                                          QStringLiteral("The folder to write the documents to."),
                                          QStringLiteral("DIR"));
    const QCommandLineOption templatesOption(
        QStringLiteral("templates"),
        QStringLiteral("The templates folder (default: the shipped templates)."),
        QStringLiteral("DIR"));
    const QCommandLineOption screensOption(
        QStringLiteral("screens"),
        QStringLiteral("The screens folder (default: the shipped screens)."),
        QStringLiteral("DIR"));
    const QCommandLineOption pdfOption(
        QStringLiteral("pdf"),
        QStringLiteral("Also write the document as PDF: OUT.pdf with -o; no value with --outdir."),
        QStringLiteral("OUT.pdf"));
    const QCommandLineOption docxOption(
        QStringLiteral("docx"),
        QStringLiteral("Also write the document as Word (DOCX): OUT.docx with -o; no value with --outdir."),
        QStringLiteral("OUT.docx"));
    const QCommandLineOption convertOption(QStringLiteral("convert"),
                                           QStringLiteral("With --outdir, the same as --pdf or --docx."),
                                           QStringLiteral("pdf|docx"));
    const QCommandLineOption strictOption(
        QStringLiteral("strict"), QStringLiteral("Refuse to write documents with empty printed answers."));
    parser.addOptions({outputOption,
                       outdirOption,
                       templatesOption,
                       screensOption,
                       pdfOption,
                       docxOption,
                       convertOption,
                       strictOption});
    int status = 0;
    // The rewritten arguments are parsed, so with --outdir the format flags only arrive as
    // --convert values.
    if (!parseCommand(parser, folderFormatFlags(arguments), 2, true, status))
        return status;
    QList<int> pages;
    // Every argument after FILE is a page, and each must parse on its own; the first bad one ends
    // the command.
    for (const QString& text : parser.positionalArguments().mid(1)) {
        int pageNo = 0;
        if (!parsePage(text, pageNo, status))
            return status;
        pages.append(pageNo);
    }
    const bool toFile = parser.isSet(outputOption);
    const bool toFolder = parser.isSet(outdirOption);
    // Exactly one of -o and --outdir must be given: both or neither is a usage error.
    if (toFile == toFolder)
        return fail(QStringLiteral("give either -o OUT.rtf or --outdir DIR"), ExitUsage);
    if (toFile && pages.size() > 1)
        return fail(QStringLiteral("-o writes one page; use --outdir DIR for several"), ExitUsage);
    if (parser.isSet(convertOption) && !toFolder)
        return fail(QStringLiteral("--convert goes with --outdir; use --pdf OUT.pdf with -o"), ExitUsage);
    // The formats asked for: with -o each names its file, with --outdir each is a flag.
    QStringList formats = parser.values(convertOption);
    // names().constFirst() is "pdf" or "docx". With -o, the format's name is later used to look up
    // the option's value, the file to write.
    for (const QCommandLineOption& option : {pdfOption, docxOption}) {
        if (parser.isSet(option))
            formats.append(option.names().constFirst());
    }
    // A format asked for twice, for example "--pdf" together with "--convert=pdf", is converted
    // only once.
    formats.removeDuplicates();
    for (const QString& format : std::as_const(formats)) {
        if (format != QLatin1String("pdf") && format != QLatin1String("docx"))
            return fail(QStringLiteral("--convert takes pdf or docx"), ExitUsage);
    }

    const QString path = parser.positionalArguments().at(0);
    // The answer file is loaded once for all the pages and is never saved here.
    TAnswer store(ruleSetFor);
    if (!loadStore(path, store, status))
        return status;
    const QString templates = parser.isSet(templatesOption) ? parser.value(templatesOption)
                                                            : ProgramFolders::shippedTemplatesFolder();
    const QString screens =
        parser.isSet(screensOption) ? parser.value(screensOption) : ProgramFolders::shippedScreensFolder();
    const QString outdir = parser.value(outdirOption);
    // mkpath also creates any missing parent folders, and succeeds when the folder already exists.
    if (toFolder && !QDir().mkpath(outdir))
        return fail(QStringLiteral("cannot create \"%1\"").arg(outdir));

    QStringList written;
    bool blanks = false;
    for (const int pageNo : pages) {
        QString document;
        try {
            // A fresh TemplateMerge is used for each page, so nothing from one page's merge
            // carries over to the next.
            TemplateMerge merge;
            document = assembleDocument(store, pageNo, templates, merge);
        } catch (const FileError& e) {
            return fail(e.message());
        }
        // Empty printed answers are listed on standard error under the document's name. With
        // --strict, that page is not written but the loop goes on, so every page's blanks are
        // listed before the failure below.
        if (const QString empty = PrintBlanks::sentenceFor(store, pageNo, templates, screens);
            !empty.isEmpty()) {
            err() << documentName(pageNo) << ": " << empty << Qt::endl;
            blanks = true;
            if (parser.isSet(strictOption))
                continue;
        }
        // With --outdir, the name is the answer file's base name, " - " and the document name with
        // any '/' turned into '-'; with -o, the single page goes to the file given.
        const QString rtfPath =
            toFile ? parser.value(outputOption)
                   : QDir(outdir).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(" - ") +
                                           documentName(pageNo).replace(QLatin1Char('/'), QLatin1Char('-')) +
                                           QStringLiteral(".rtf"));
        try {
            DocumentWriter::writeTo(rtfPath, document);
        } catch (const FileError& e) {
            return fail(e.message());
        }
        written.append(rtfPath);
    }
    // Returning here means no conversion runs under --strict when any page had blanks.
    if (blanks && parser.isSet(strictOption))
        return fail(QStringLiteral("printed answers are empty (--strict)"));

    DocumentConverter converter;
    for (const QString& format : std::as_const(formats)) {
        // With -o, the one written RTF is converted to the file given by that format's option;
        // with --outdir, all written documents are converted into the output folder.
        const QString problem = toFile ? converter.convert(written.constFirst(), format, parser.value(format))
                                       : converter.convertAll(written, format, outdir);
        // A Fresh route is only a warning, printed after each format that used it; the conversion
        // itself may still have succeeded.
        if (converter.lastRoute() == DocumentConverter::Route::Fresh)
            err() << "The document converter was not used (" << converter.warmProblem()
                  << "); LibreOffice converted in a run of its own." << Qt::endl;
        // The first format that fails ends the command, and the formats after it are not
        // converted.
        if (!problem.isEmpty())
            return fail(problem);
    }
    return 0;
}

int CliCommands::fixTemplate(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Repairs a template in place: answer variables that a word processor split\n"
                       "with formatting, such as /*2{\\b 4}/, become whole again (/*24/)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The template (.rtf)."));
    int status = 0;
    if (!parseCommand(parser, arguments, 1, false, status))
        return status;
    const QString path = parser.positionalArguments().at(0);
    try {
        // The template is rewritten in place, and the message tells whether anything changed.
        const bool changed = TemplateRepair::repairFile(path);
        out() << (changed ? "Repaired " : "Nothing to repair in ") << path << Qt::endl;
    } catch (const FileError& e) {
        return fail(e.message());
    }
    return 0;
}

} // namespace scrivix
