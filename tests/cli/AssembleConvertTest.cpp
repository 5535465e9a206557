// scrivix-cli assemble converts what it writes: several pages to PDF and Word
// in one run with --outdir and the flags --pdf and --docx, one page to the
// files -o, --pdf and --docx name; LibreOffice is loaded once for the lot.

#include "QtPrinters.h"
#include "cli/CliRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder holding an answer file for pages 0 and 1. SetUp imports
// that file into the client file scx before the test body runs.
class AssembleConvertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable temporary folder every path below would point nowhere, so the test
        // stops here.
        ASSERT_TRUE(dir.isValid());
        QFile answers(path("estate.txt"));
        ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
        answers.write("[page 0]\n7 = Harold Ebbert\n70 = Margaret Oduya\n71 = F\n[page 1]\n3 = Trustee\n");
        // Closing flushes the answers to disk before the import run reads the file.
        answers.close();
        // Import must succeed with status 0, or every assemble run below would fail for want of a
        // client file.
        ASSERT_EQ(cli({QStringLiteral("import"), path("estate.txt"), scx}).status, 0);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    // dir is declared before scx, so it is constructed first; this initializer calls dir.filePath
    // and would read an unbuilt folder if the two members swapped places.
    const QString scx = dir.filePath(QStringLiteral("Smith estate.scx"));
};

QStringList assemble(const QString& scx, const QStringList& rest)
{
    // The tool's argument list: the command, the client file, then the pages and options in rest.
    return QStringList{QStringLiteral("assemble"), scx} + rest;
}

} // namespace

TEST_F(AssembleConvertTest, SeveralPagesToPdfAndWordInOneRun)
{
    // Pages 0 and 1 together go into one folder with both conversions requested by bare flags.
    const CliRun run = cli(assemble(scx,
                                    {QStringLiteral("0"),
                                     QStringLiteral("1"),
                                     QStringLiteral("--outdir"),
                                     path("out"),
                                     QStringLiteral("--pdf"),
                                     QStringLiteral("--docx")}));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // The warm converter did the work; had it failed, a fresh run would have, and said so.
    EXPECT_FALSE(run.err.contains(QStringLiteral("converter was not used"))) << run.err.toStdString();
    QStringList expected;
    for (const char* document : {"Deed, Executor's Under Will", "Deed, Fiduciary's Statutory"}) {
        for (const char* extension : {"docx", "pdf", "rtf"})
            expected.append(QStringLiteral("Smith estate - %1.%2")
                                .arg(QString::fromUtf8(document), QString::fromLatin1(extension)));
    }
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files, QDir::Name), expected);
    // A PDF starts with the bytes "%PDF".
    EXPECT_TRUE(
        contentsOf(
            QDir(path("out")).filePath(QStringLiteral("Smith estate - Deed, Executor's Under Will.pdf")))
            .startsWith("%PDF"));

    // One page: each format to the file named.
    const CliRun one = cli(assemble(scx,
                                    {QStringLiteral("0"),
                                     QStringLiteral("-o"),
                                     path("deed.rtf"),
                                     QStringLiteral("--docx"),
                                     path("deed.docx"),
                                     QStringLiteral("--pdf"),
                                     path("deed.pdf")}));
    EXPECT_EQ(one.status, 0) << one.err.toStdString();
    EXPECT_TRUE(contentsOf(path("deed.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(contentsOf(path("deed.docx")).startsWith("PK")); // a DOCX is a zip archive
}

TEST_F(AssembleConvertTest, FormatsThatDoNotFitTheOutputAreRefused)
{
    // Each case is a command line that mixes output targets and formats in a way the tool must
    // reject with status 2.
    const struct
    {
        const char* what;
        QStringList rest;
    } cases[] = {
        {"--convert with one file",
         {QStringLiteral("0"),
          QStringLiteral("-o"),
          path("x.rtf"),
          QStringLiteral("--convert"),
          QStringLiteral("pdf")}},
        {"an unknown format",
         {QStringLiteral("0"),
          QStringLiteral("--outdir"),
          path("out"),
          QStringLiteral("--convert"),
          QStringLiteral("odt")}},
        {"--pdf without its file",
         {QStringLiteral("0"), QStringLiteral("-o"), path("x.rtf"), QStringLiteral("--pdf")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SCOPED_TRACE names the case in any failure, since all three share this one check.
        EXPECT_EQ(cli(assemble(scx, c.rest)).status, 2);
    }
    // Because every case was refused, neither the one-page file nor the output folder may exist
    // afterward, even though two cases named them.
    EXPECT_FALSE(QFile::exists(path("x.rtf")));
    EXPECT_FALSE(QFile::exists(path("out")));
}
