#include "FuzzHarnesses.h"

#include "core/FileError.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"

#include <QByteArray>

namespace scrivix::fuzz {

namespace {

Settings startUpDefaults()
{
    Settings settings;
    settings.clientFilesFolder = QStringLiteral("/home/preparer/Tessivar/Scrivix/Files");
    settings.tempFolder = QStringLiteral("/home/preparer/Tessivar/Scrivix/Temp");
    return settings;
}

bool sameSettings(const Settings& a, const Settings& b)
{
    return a.clientFilesFolder == b.clientFilesFolder && a.tempFolder == b.tempFolder &&
           a.recentFiles == b.recentFiles && a.forceWord == b.forceWord && a.forceWordPad == b.forceWordPad &&
           a.wordPath == b.wordPath && a.ghostPrompts == b.ghostPrompts && a.shrinkFonts == b.shrinkFonts &&
           a.globals == b.globals;
}

} // namespace

// Any bytes as scrivix.ini: read over the start-up defaults, or refused with
// "Invalid numeric input"; the recent list stays within the program's
// maximum; what was read is written and read back to the same settings.
int settingsFile(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Settings read = startUpDefaults();
    try {
        SettingsFile::fromBytes(bytes, read);
    } catch (const FileError& e) {
        require(e.message() == QLatin1String("Invalid numeric input"), "a read fails with another message");
        return 0;
    }
    require(read.recentFiles.size() <= Settings::MaxRecentFiles, "the recent list grows past its maximum");

    const QByteArray written = SettingsFile::toBytes(read);
    Settings reread = startUpDefaults();
    SettingsFile::fromBytes(written, reread);
    require(sameSettings(read, reread), "the written file reads back to other settings");
    require(SettingsFile::toBytes(reread) == written, "writing again gives other bytes");
    return 0;
}

} // namespace scrivix::fuzz
