#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

namespace scrivix {

class TAnswer;

// What the commands of scrivix-cli share: their streams, the parsing of
// their arguments, and reading and writing answer files with one line of
// explanation on failure.
namespace cli {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

QTextStream& out();
QTextStream& err();
// Prints "scrivix-cli: message" on standard error and returns the status.
int fail(const QString& message, int status = ExitFailure);

// Parses a command's arguments; on --help prints the help and sets status 0,
// on a usage error prints one line and sets status 2.
bool parseCommand(QCommandLineParser& parser,
                  const QStringList& arguments,
                  qsizetype positionalCount,
                  bool moreAllowed,
                  int& status);
bool parseNumber(const QString& text, int low, int high, int& value);
// Reads or writes an answer file; on failure prints one line and sets status.
bool loadStore(const QString& path, TAnswer& store, int& status);
bool saveStore(const QString& path, TAnswer& store, int pageNo, int& status);
void addFileAndPage(QCommandLineParser& parser);
bool parsePage(const QString& text, int& pageNo, int& status);
// Parses a command of the form FILE PAGE [options]; on a usage error or
// --help prints and sets status.
bool parseFileAndPage(QCommandLineParser& parser, const QStringList& arguments, int& pageNo, int& status);

} // namespace cli

} // namespace scrivix
