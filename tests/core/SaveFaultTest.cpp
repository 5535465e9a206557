/*
 * Checks that saving each work file (client answers, settings, a repaired template) survives real
 * file-system faults and leaves the previous version intact. Each SavedFile parameter says how to
 * save version 1 or 2 and which bytes version 2 should have. SetUp writes version 1 into a fresh
 * temporary folder and records both byte arrays. Each test then saves version 2 under a fault: a
 * file-size limit, a read-only folder, or a forked child killed partway through. The fault strikes
 * at each cut in kCuts, and the test checks that the file still holds version 1.
 */
#include "core/FileFaults.h"

#include "core/AnswerFile.h"
#include "core/Cp1252Codec.h"
#include "core/FileError.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/TAnswer.h"
#include "template/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace scrivix;
using namespace filefaults;

namespace {

// One of the files that hold a client's or the preparer's work: how its first
// and its second version are saved, and the bytes of the second.
struct SavedFile
{
    // Used as the test-name suffix and by PrintTo.
    const char* name;
    const char* fileName;
    // Called with version 1 in SetUp and with version 2 under each fault.
    std::function<void(const QString& path, int version)> save;
    // Computes version 2's bytes without writing them, so the tests know where each cut falls. The
    // path is passed because AnswerFile::toBytes takes one.
    std::function<QByteArray(const QString& path)> secondVersionBytes;
};

// Test listings name the file rather than dump its bytes.
void PrintTo(const SavedFile& file, std::ostream* out)
{
    *out << file.name;
}

// Version 2 lengthens both texts and sets the override on answer 22, so the two saved forms
// differ.
void fillClient(TAnswer& store, int version)
{
    store.setText(0, 7, version == 1 ? QStringLiteral("Mary Smith") : QStringLiteral("Mary A. Smith-Jones"));
    store.setText(0, 21, version == 1 ? QStringLiteral("12500") : QStringLiteral("13750"));
    store.setOvRide(0, 22, version == 2);
}

// Version 2 puts a second recent file in front and changes the attorney name, which keeps SetUp's
// ASSERT_NE true.
void fillSettings(Settings& settings, int version)
{
    settings.clientFilesFolder = QStringLiteral("/home/preparer/Tessivar/Scrivix/Files");
    settings.tempFolder = QStringLiteral("/home/preparer/Tessivar/Scrivix/Temp");
    settings.recentFiles = {QStringLiteral("/home/preparer/Smith.scx")};
    if (version == 2)
        settings.recentFiles.prepend(QStringLiteral("/home/preparer/Jones.scx"));
    settings.globals.setValue(GlobalDefault::AttorneyName,
                              version == 1 ? QStringLiteral("Alice Attorney")
                                           : QStringLiteral("Alice B. Attorney"));
}

QString templateText(int version)
{
    return version == 1 ? QStringLiteral("{\\rtf1 Grantor /*7/ conveys}\r\n")
                        : QStringLiteral("{\\rtf1 Grantor /*7/, \\'e9poux, conveys /$21/}\r\n");
}

// The template's expected bytes are its text put through Cp1252Codec::encode, so this test holds
// TemplateFile::save to writing exactly that encoding.
const SavedFile kSavedFiles[] = {
    {"ClientFile",
     "Smith.scx",
     [](const QString& path, int version) {
         TAnswer store;
         fillClient(store, version);
         AnswerFile::save(path, store, 0);
     },
     [](const QString& path) {
         TAnswer store;
         fillClient(store, 2);
         return AnswerFile::toBytes(store, path, 0);
     }},
    {"SettingsFile",
     "scrivix.ini",
     [](const QString& path, int version) {
         Settings settings;
         fillSettings(settings, version);
         SettingsFile::save(path, settings);
     },
     [](const QString&) {
         Settings settings;
         fillSettings(settings, 2);
         return SettingsFile::toBytes(settings);
     }},
    {"RepairedTemplate",
     "page0.rtf",
     [](const QString& path, int version) { TemplateFile::save(path, templateText(version)); },
     [](const QString&) { return Cp1252Codec::encode(templateText(2)); }},
};

// An unopenable file reads as empty. Since SetUp asserts firstVersion is not empty, a missing file
// never compares equal to it.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a fault strikes while the second version is written: before its first
// byte, after one, halfway, one byte short of the end.
struct Cut
{
    const char* where;
    // The cut falls at share times the size of version 2, truncated, plus extra bytes.
    double share;
    qint64 extra;
};
// For a 40-byte second version these cut at bytes 0, 1, 20 and 39.
const Cut kCuts[] = {
    {"before the first byte", 0.0, 0},
    {"after the first byte", 0.0, 1},
    {"halfway", 0.5, 0},
    {"one byte short of the end", 1.0, -1},
};

rlim_t cutAt(const Cut& cut, qsizetype size)
{
    // The qint64 cast truncates: for 41 bytes, halfway is 20.5, which becomes 20.
    return rlim_t(qint64(cut.share * double(size)) + cut.extra);
}

class SaveFault : public ::testing::TestWithParam<SavedFile>
{
protected:
    // Version 1 is saved before secondVersionBytes runs, because the client file's bytes are built
    // with the path. ASSERT_NE guarantees that finding firstVersion afterwards really means
    // version 2 was not written.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QLatin1String(GetParam().fileName));
        GetParam().save(path, 1);
        firstVersion = contents(path);
        ASSERT_FALSE(firstVersion.isEmpty());
        secondVersion = GetParam().secondVersionBytes(path);
        ASSERT_NE(secondVersion, firstVersion);
    }

    // The folder holds the file and nothing else: no half-written copy is left.
    QStringList folderFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // Each test gets its own folder, which is removed with its contents when the fixture ends.
    QTemporaryDir folder;
    QString path;
    QByteArray firstVersion;
    QByteArray secondVersion;
};

} // namespace

TEST_P(SaveFault, AFullFileSystemFailsTheSaveAndKeepsThePreviousFile)
{
    // The same file is faulted at every cut in turn. Each failed save must leave the first version
    // for the next cut.
    for (const Cut& cut : kCuts) {
        SCOPED_TRACE(cut.where);
        {
            // FileSizeLimit ignores SIGXFSZ, so the write past the limit fails with an error
            // instead of killing the process. Closing the block restores the limit before the
            // checks and before the next cut.
            const FileSizeLimit full(cutAt(cut, secondVersion.size()));
            EXPECT_THROW(GetParam().save(path, 2), FileError);
        }
        EXPECT_EQ(contents(path), firstVersion);
        // Only the file itself may remain in the folder; hidden files are counted too, so a
        // leftover temporary copy fails this.
        EXPECT_EQ(folderFiles(), QStringList(QLatin1String(GetParam().fileName)));
    }
    // With room again the save goes through.
    GetParam().save(path, 2);
    // Once the limit is gone, the same save must succeed, which shows the failures came from the
    // limit alone.
    EXPECT_EQ(contents(path), secondVersion);
}

TEST_P(SaveFault, AFolderTurnedReadOnlyFailsTheSaveAndKeepsThePreviousFile)
{
    {
        // The block ends before the checks, so write access comes back and the temporary folder
        // can later be removed.
        const ReadOnlyFolder readOnly(folder.path());
        // The test is skipped, not failed, when neither permissions nor the immutable attribute
        // make the folder refuse new files.
        if (!readOnly.works())
            GTEST_SKIP() << "cannot make a folder refuse writes on this machine";
        EXPECT_THROW(GetParam().save(path, 2), FileError);
    }
    EXPECT_EQ(contents(path), firstVersion);
    EXPECT_EQ(folderFiles(), QStringList(QLatin1String(GetParam().fileName)));
}

TEST_P(SaveFault, AProcessKilledWhileSavingLeavesThePreviousFileWhole)
{
    for (const Cut& cut : kCuts) {
        SCOPED_TRACE(cut.where);
        // In the child, SIGXFSZ has its default action, so the kernel kills it at the cut. Failed
        // would mean the save threw or exited nonzero before reaching the cut.
        const SaveEnd end =
            saveKilledAt(cutAt(cut, secondVersion.size()), [this] { GetParam().save(path, 2); });
        EXPECT_EQ(end, SaveEnd::Killed);
        EXPECT_EQ(contents(path), firstVersion);
    }
    // Killed no sooner than after the last byte: the new file is there whole.
    EXPECT_EQ(saveKilledAt(rlim_t(secondVersion.size()), [this] { GetParam().save(path, 2); }),
              SaveEnd::Finished);
    // A limit equal to the full size lets every byte through, so the child finishes and the new
    // file must match secondVersion exactly.
    EXPECT_EQ(contents(path), secondVersion);
}

// Test names end in the SavedFile name, for example ClientFile.
INSTANTIATE_TEST_SUITE_P(WorkFiles,
                         SaveFault,
                         ::testing::ValuesIn(kSavedFiles),
                         [](const ::testing::TestParamInfo<SavedFile>& info) { return info.param.name; });
