/*
 * Shared plumbing for the cli commands: UTF-8 streams on standard output and error, argument
 * parsing that turns --help and usage errors into an exit status, and loading and saving answer
 * files with any failure reported in one line. Each bool helper returns false to mean the command
 * must stop and return status, which is then 0 after --help, ExitUsage (2) for a usage error, or
 * ExitFailure (1) for a file failure.
 */
#include "cli/CliSupport.h"

#include "core/AnswerFile.h"
#include "core/FileError.h"
#include "core/TAnswer.h"

namespace scrivix::cli {

QTextStream& out()
{
    // The stream is static, so all output shares one buffer; callers flush it themselves, while
    // fail's Qt::endl flushes standard error.
    static QTextStream stream(stdout);
    stream.setEncoding(QStringConverter::Utf8);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    stream.setEncoding(QStringConverter::Utf8);
    return stream;
}

int fail(const QString& message, int status)
{
    err() << "scrivix-cli: " << message << Qt::endl;
    return status;
}

bool parseCommand(QCommandLineParser& parser,
                  const QStringList& arguments,
                  qsizetype positionalCount,
                  bool moreAllowed,
                  int& status)
{
    // Adding --help here gives every command's parser the option without adding it itself.
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        status = fail(parser.errorText(), ExitUsage);
        return false;
    }
    const QString command = QStringLiteral("scrivix-cli ") + arguments.value(0);
    if (parser.isSet(QStringLiteral("help"))) {
        // The parser names the program alone; the usage line wants the command too.
        QString help = parser.helpText();
        const qsizetype options = help.indexOf(QLatin1String(" [options]"));
        if (help.startsWith(QLatin1String("Usage: ")) && options > 0)
            help.replace(7, options - 7, command);
        out() << help;
        out().flush();
        status = 0;
        return false;
    }
    const qsizetype given = parser.positionalArguments().size();
    // positionalCount is a minimum; with moreAllowed false it is also the maximum, so join given
    // three positionals fails with ExitUsage.
    if (given < positionalCount || (!moreAllowed && given > positionalCount)) {
        status = fail(QStringLiteral("wrong number of arguments; see '%1 --help'").arg(command), ExitUsage);
        return false;
    }
    return true;
}

bool parseNumber(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    // A non-number sets ok to false, so the range is irrelevant then; "12" passes 0..99, "100" and
    // "-1" do not.
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

bool loadStore(const QString& path, TAnswer& store, int& status)
{
    try {
        AnswerFile::load(path, store);
        return true;
    } catch (const FileError& e) {
        status = fail(QStringLiteral("%1: %2").arg(path, e.message()));
        return false;
    }
}

bool saveStore(const QString& path, TAnswer& store, int pageNo, int& status)
{
    try {
        AnswerFile::save(path, store, pageNo);
        return true;
    } catch (const FileError& e) {
        status = fail(QStringLiteral("%1: %2").arg(path, e.message()));
        return false;
    }
}

void addFileAndPage(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The answer file (.scx)."));
    parser.addPositionalArgument(QStringLiteral("PAGE"), QStringLiteral("The page number, 0 to 99."));
}

bool parsePage(const QString& text, int& pageNo, int& status)
{
    // The range's top is PageCount - 1, and on failure the message quotes the text as given.
    if (parseNumber(text, 0, TAnswer::PageCount - 1, pageNo))
        return true;
    status = fail(QStringLiteral("page must be a number from 0 to 99, not \"%1\"").arg(text), ExitUsage);
    return false;
}

bool parseFileAndPage(QCommandLineParser& parser, const QStringList& arguments, int& pageNo, int& status)
{
    // parsePage runs only after the count is checked, so at(1) always exists there.
    return parseCommand(parser, arguments, 2, false, status) &&
           parsePage(parser.positionalArguments().at(1), pageNo, status);
}

} // namespace scrivix::cli
