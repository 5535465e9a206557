/*
 * Tests SettingsFile's format of one CRLF-ended line per value. toBytes writes the settings in a
 * fixed line order, and fromBytes reads lines over an existing Settings object. The tests pin the
 * exact bytes and cover reading empty or short files over defaults. They also cover the error for
 * a non-numeric count, values with line breaks, and limits on the recent-file count.
 */
#include "core/SettingsFile.h"
#include "QtPrinters.h"
#include "core/FileError.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

using namespace scrivix;

namespace {

QByteArray lines(std::initializer_list<const char*> texts)
{
    // Every text gets a CRLF, the last one included, matching how toBytes ends its final line.
    QByteArray bytes;
    for (const char* text : texts)
        bytes += QByteArray(text) + "\r\n";
    return bytes;
}

Settings defaults()
{
    // These are values that reading should keep where a line is empty or missing. Note that
    // forceWordPad starts true here.
    Settings settings;
    settings.clientFilesFolder = QStringLiteral("/home/ann/Tessivar/Scrivix/Files");
    settings.tempFolder = QStringLiteral("/home/ann/Tessivar/Scrivix/Temp");
    settings.forceWordPad = true;
    settings.wordPath = QStringLiteral("/usr/bin/soffice");
    return settings;
}

} // namespace

TEST(SettingsFile, WritesTheLineLayoutAndReadsItBack)
{
    Settings settings = defaults();
    settings.recentFiles = {
        QStringLiteral("/c/A.scx"), QStringLiteral("/c/B.scx"), QStringLiteral("/c/C.scx")};
    settings.forceWord = true;
    settings.forceWordPad = false;
    settings.ghostPrompts = false;
    settings.shrinkFonts = true;
    settings.globals.setValue(GlobalDefault::AttorneyName, QString::fromUtf8("Jos\u00e9 Pe\u00f1a"));
    settings.globals.setValue(GlobalDefault::CityStateZip, QStringLiteral("Columbus, Ohio 43215"));
    settings.globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("1 Main St"));
    settings.globals.setValue(GlobalDefault::State, QStringLiteral("Ohio"));
    settings.globals.setValue(GlobalDefault::County, QStringLiteral("Franklin"));
    settings.globals.setValue(GlobalDefault::Notary, QStringLiteral("Nora Public"));

    const QByteArray bytes = SettingsFile::toBytes(settings);
    // The layout is: both folders, two literal "reserved" lines, the recent-file count and then
    // one line per file, and forceWord and forceWordPad as "X" or empty. Then come the word
    // processor path, "FALSE"/"TRUE" for ghostPrompts and shrinkFonts, and the global defaults in
    // fixed order, with unset ones as empty lines. The accented name is written one byte per
    // letter, not as UTF-8. The literal is split so the \xf1 escape stops before the "a".
    EXPECT_EQ(bytes,
              lines({"/home/ann/Tessivar/Scrivix/Files",
                     "/home/ann/Tessivar/Scrivix/Temp",
                     "reserved",
                     "reserved",
                     "3",
                     "/c/A.scx",
                     "/c/B.scx",
                     "/c/C.scx",
                     "X",
                     "",
                     "/usr/bin/soffice",
                     "FALSE",
                     "TRUE",
                     "Jos\xe9 Pe\xf1"
                     "a",
                     "",
                     "Columbus, Ohio 43215",
                     "1 Main St",
                     "",
                     "",
                     "",
                     "",
                     "",
                     "Ohio",
                     "Franklin",
                     "",
                     "",
                     "Nora Public"}));

    // This reads into a fresh Settings, so each matching field shows it came from the bytes.
    Settings read;
    SettingsFile::fromBytes(bytes, read);
    EXPECT_EQ(read.clientFilesFolder, settings.clientFilesFolder);
    EXPECT_EQ(read.recentFiles, settings.recentFiles);
    EXPECT_TRUE(read.forceWord);
    EXPECT_FALSE(read.forceWordPad);
    EXPECT_EQ(read.wordPath, settings.wordPath);
    EXPECT_FALSE(read.ghostPrompts);
    EXPECT_TRUE(read.shrinkFonts);
    EXPECT_EQ(read.globals, settings.globals);
}

// With a count of 0, the lines after it are forceWord, forceWordPad, the word path and then
// ghostPrompts. An empty option or path line keeps the current value, and a lower-case "x" still
// counts as switched off. ghostPrompts is true only for "TRUE": an empty line or a file that ends
// early switches it off.
TEST(SettingsFile, ReadsOverTheDefaultsLineByLine)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool forceWord;
        bool forceWordPad;
        bool ghostPrompts;
        const char* folder;
    } cases[] = {
        {"empty lines keep the folders and options",
         lines({"", "", "reserved", "reserved", "0", "", "", "", "TRUE"}),
         false,
         true,
         true,
         "/home/ann/Tessivar/Scrivix/Files"},
        {"a lower-case x switches an option off",
         lines({"/f", "/t", "r", "r", "0", "x", "x", "", "TRUE"}),
         false,
         false,
         true,
         "/f"},
        {"an empty ghost prompts line switches them off",
         lines({"/f", "/t", "r", "r", "0", "X", "", "", ""}),
         true,
         true,
         false,
         "/f"},
        {"a file that ends after the recent files",
         lines({"/f", "/t", "r", "r", "1", "/c/A.scx"}),
         false,
         true,
         false,
         "/f"},
    };
    for (const auto& c : cases) {
        Settings settings = defaults();
        // Every case expects County to be empty afterwards. So global defaults missing from the
        // file are cleared, unlike the folders and options, which keep their earlier values.
        settings.globals.setValue(GlobalDefault::County, QStringLiteral("kept?"));
        SettingsFile::fromBytes(c.bytes, settings);
        EXPECT_EQ(settings.forceWord, c.forceWord) << c.name;
        EXPECT_EQ(settings.forceWordPad, c.forceWordPad) << c.name;
        EXPECT_EQ(settings.ghostPrompts, c.ghostPrompts) << c.name;
        EXPECT_FALSE(settings.shrinkFonts) << c.name;
        EXPECT_EQ(settings.clientFilesFolder, QString::fromLatin1(c.folder)) << c.name;
        EXPECT_EQ(settings.wordPath, QStringLiteral("/usr/bin/soffice")) << c.name;
        // This holds even for the last case, whose file has no global lines at all.
        EXPECT_TRUE(settings.globals.value(GlobalDefault::County).isEmpty()) << c.name;
    }
}

TEST(SettingsFile, ACountThatIsNotANumberIsAnError)
{
    Settings settings = defaults();
    try {
        // The count line reads "three", so reading fails with a FileError carrying this exact
        // message.
        SettingsFile::fromBytes(lines({"/f", "/t", "reserved", "reserved", "three", "/c/A.scx"}), settings);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid numeric input"));
    }
}

// A value with CR or LF would split into extra lines and shift every later value. So a recent file
// with one is dropped, and a folder or path with one is not kept, which leaves the reader's
// default. A global default's line break is turned into " | ".
TEST(SettingsFile, AValueWithALineBreakNeverShiftsTheLinesAfterIt)
{
    Settings settings = defaults();
    settings.globals.setValue(GlobalDefault::AttorneyName, QStringLiteral("Ann Smith"));
    settings.globals.setValue(GlobalDefault::Notary, QStringLiteral("Nora Public"));
    settings.ghostPrompts = false;
    settings.shrinkFonts = true;

    const struct
    {
        const char* name;
        void (*change)(Settings&);
        void (*expect)(Settings& read);
    } cases[] = {
        {"a recent file is left out",
         [](Settings& s) {
             s.recentFiles = {
                 QStringLiteral("/c/A.scx"), QStringLiteral("/c/two\nlines.scx"), QStringLiteral("/c/B.scx")};
         },
         [](Settings& read) {
             EXPECT_EQ(read.recentFiles,
                       QStringList({QStringLiteral("/c/A.scx"), QStringLiteral("/c/B.scx")}));
         }},
        {"the client files folder keeps its default",
         [](Settings& s) { s.clientFilesFolder = QStringLiteral("/home/ann/new\r\nfolder"); },
         [](Settings& read) { EXPECT_EQ(read.clientFilesFolder, defaults().clientFilesFolder); }},
        {"the temporary folder keeps its default",
         [](Settings& s) { s.tempFolder = QStringLiteral("/tmp/a\rb"); },
         [](Settings& read) { EXPECT_EQ(read.tempFolder, defaults().tempFolder); }},
        {"the word processor keeps its default",
         [](Settings& s) { s.wordPath = QStringLiteral("/opt/office\n/soffice"); },
         [](Settings& read) { EXPECT_EQ(read.wordPath, defaults().wordPath); }},
        {"a global default keeps its lines as answers do",
         [](Settings& s) {
             s.globals.setValue(GlobalDefault::StreetAddress, QStringLiteral("Suite 4\r\n1 Main St"));
         },
         [](Settings& read) {
             EXPECT_EQ(read.globals.value(GlobalDefault::StreetAddress),
                       QStringLiteral("Suite 4 | 1 Main St"));
         }},
    };
    for (const auto& c : cases) {
        // A copy is made, so each case changes the same base settings.
        Settings written = settings;
        c.change(written);
        const QByteArray bytes = SettingsFile::toBytes(written);
        // The bytes are read over the defaults, so a value that was left out shows up as its
        // default.
        Settings read = defaults();
        SettingsFile::fromBytes(bytes, read);
        c.expect(read);
        // Everything after the value is read from its own line.
        EXPECT_FALSE(read.ghostPrompts) << c.name;
        EXPECT_TRUE(read.shrinkFonts) << c.name;
        EXPECT_EQ(read.globals.value(GlobalDefault::AttorneyName), QStringLiteral("Ann Smith")) << c.name;
        EXPECT_EQ(read.globals.value(GlobalDefault::Notary), QStringLiteral("Nora Public")) << c.name;
    }
}

TEST(SettingsFile, TheRecentFileCountIsTakenNoFurtherThanTheFileAndTheList)
{
    // A count far beyond the file ends with the file.
    Settings huge = defaults();
    // Reading the count stops at the end of the file, so a huge count yields only the two lines
    // actually present.
    SettingsFile::fromBytes(lines({"/f", "/t", "reserved", "reserved", "2000000000", "/c/A.scx", "/c/B.scx"}),
                            huge);
    EXPECT_EQ(huge.recentFiles, QStringList({QStringLiteral("/c/A.scx"), QStringLiteral("/c/B.scx")}));

    // A longer list than the program keeps is cut, and the lines after it are
    // still read where they stand.
    QByteArray bytes = lines({"/f", "/t", "reserved", "reserved", "12"});
    // Twelve entries are more than MaxRecentFiles, but the reader still consumes all twelve lines.
    // Only then do the "X", the empty line and the path line up as forceWord, forceWordPad and
    // wordPath.
    for (int i = 0; i < 12; ++i)
        bytes += "/c/" + QByteArray::number(i) + ".scx\r\n";
    bytes += lines({"X", "", "/usr/bin/lowriter", "TRUE", "TRUE", "Ann Smith"});
    Settings longList = defaults();
    SettingsFile::fromBytes(bytes, longList);
    EXPECT_EQ(longList.recentFiles.size(), Settings::MaxRecentFiles);
    // The list is cut from its end; the first entry is kept.
    EXPECT_EQ(longList.recentFiles.first(), QStringLiteral("/c/0.scx"));
    EXPECT_TRUE(longList.forceWord);
    EXPECT_EQ(longList.wordPath, QStringLiteral("/usr/bin/lowriter"));
    EXPECT_EQ(longList.globals.value(GlobalDefault::AttorneyName), QStringLiteral("Ann Smith"));
}
