#include "core/SettingsFile.h"

#include "core/Cp1252Codec.h"
#include "core/FileError.h"
#include "core/Settings.h"
#include "core/TextFieldReader.h"
#include "core/WholeFile.h"
#include "text/Wording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace scrivix {

namespace {

// The global defaults in the order the file keeps them.
constexpr std::array<GlobalDefault, GlobalDefaults::Count> kFileOrder = {
    GlobalDefault::AttorneyName,
    GlobalDefault::BuildingDesignation,
    GlobalDefault::CityStateZip,
    GlobalDefault::StreetAddress,
    GlobalDefault::TelephoneFax,
    GlobalDefault::EMail,
    GlobalDefault::SupremeCtRegNo,
    GlobalDefault::PoliticalSubdivision,
    GlobalDefault::City,
    GlobalDefault::State,
    GlobalDefault::County,
    GlobalDefault::Month,
    GlobalDefault::Year,
    GlobalDefault::Notary,
};

const QLatin1String kReserved("reserved");

QString readText(TextFieldReader& reader)
{
    const auto [text, length] = reader.line();
    return Cp1252Codec::decode(text, length);
}

void readFolder(TextFieldReader& reader, QString& folder)
{
    const QString line = readText(reader);
    if (!line.isEmpty())
        folder = line;
}

// "X" switches an option on, any other text off; an empty line keeps it.
void readCheck(TextFieldReader& reader, bool& option)
{
    const QString line = readText(reader);
    if (!line.isEmpty())
        option = line == QLatin1String("X");
}

bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// One value a line: a line break inside a value would shift every line after it.
void appendLine(QByteArray& out, const QString& text)
{
    Q_ASSERT(!holdsLineBreak(text));
    Cp1252Codec::encodeAppend(text, out);
    out += "\r\n";
}

// A path that holds a line break (Linux allows one in a file name) cannot be
// kept on its line; an empty line leaves the setting at its default.
void appendPath(QByteArray& out, const QString& path)
{
    appendLine(out, holdsLineBreak(path) ? QString() : path);
}

// The folders, the reserved lines and the recent files, which every file starts with.
void appendHead(QByteArray& out, const Settings& settings)
{
    appendPath(out, settings.clientFilesFolder);
    appendPath(out, settings.tempFolder);
    appendLine(out, kReserved);
    appendLine(out, kReserved);
    // A recent file that cannot be kept on its line is left out of the list.
    QStringList recentFiles = settings.recentFiles;
    recentFiles.removeIf(holdsLineBreak);
    appendLine(out, QString::number(recentFiles.size()));
    for (const QString& path : recentFiles)
        appendLine(out, path);
}

} // namespace

void SettingsFile::fromBytes(const QByteArray& bytes, Settings& settings)
{
    TextFieldReader reader(bytes);
    readFolder(reader, settings.clientFilesFolder);
    readFolder(reader, settings.tempFolder);
    reader.skipLine();
    reader.skipLine();
    // The count is taken as far as the file goes, and the list as far as the
    // program keeps one: a count gone wrong cannot make the list grow on.
    const int count = reader.integerField();
    reader.skipLine();
    for (int i = 0; i < count && !reader.atEnd(); ++i) {
        const QString path = readText(reader);
        if (settings.recentFiles.size() < Settings::MaxRecentFiles)
            settings.recentFiles.append(path);
    }
    readCheck(reader, settings.forceWord);
    readCheck(reader, settings.forceWordPad);
    readFolder(reader, settings.wordPath);
    settings.ghostPrompts = readText(reader) == QLatin1String("TRUE");
    settings.shrinkFonts = readText(reader) == QLatin1String("TRUE");
    for (const GlobalDefault which : kFileOrder)
        settings.globals.setValue(which, readText(reader));
}

QByteArray SettingsFile::toBytes(const Settings& settings)
{
    QByteArray out;
    appendHead(out, settings);
    appendLine(out, settings.forceWord ? QStringLiteral("X") : QString());
    appendLine(out, settings.forceWordPad ? QStringLiteral("X") : QString());
    appendPath(out, settings.wordPath);
    appendLine(out, settings.ghostPrompts ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    appendLine(out, settings.shrinkFonts ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // A global default typed over several lines keeps them as answers do.
    for (const GlobalDefault which : kFileOrder)
        appendLine(out, JoinLines(settings.globals.value(which)));
    return out;
}

QByteArray SettingsFile::firstRunBytes(const Settings& settings)
{
    QByteArray out;
    appendHead(out, settings);
    // Force Word, force WordPad, the Word path, two options, the global defaults.
    for (int i = 0; i < 5 + GlobalDefaults::Count; ++i)
        out += "\r\n";
    return out;
}

void SettingsFile::readOrCreate(const QString& path, Settings& settings)
{
    if (QFileInfo::exists(path)) {
        load(path, settings);
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw FileError(QStringLiteral("Cannot create folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
    const QByteArray bytes = firstRunBytes(settings);
    if (const QString error = WholeFile::write(path, bytes); !error.isEmpty())
        throw FileError(error);
}

void SettingsFile::load(const QString& path, Settings& settings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.errorString());
    fromBytes(file.readAll(), settings);
}

void SettingsFile::save(const QString& path, const Settings& settings)
{
    const QByteArray bytes = toBytes(settings);
    if (const QString error = WholeFile::write(path, bytes); !error.isEmpty())
        throw FileError(error);
}

} // namespace scrivix
