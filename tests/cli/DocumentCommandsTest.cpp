// scrivix-cli's commands around whole documents: importing typed answers,
// joining party lists as the dialog does, the blanks assemble reports, and the
// document check with its allow-list.

#include "QtPrinters.h"
#include "cli/CliRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder. path names a file in it, and write fills one.
class DocumentCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The QFile closes when it goes out of scope, flushing the text before any later cli run reads
    // it.
    void write(const char* name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
};

QString dump(const QString& file, int pageNo)
{
    // Returns what dump prints for one page of a client file: one tab-separated line per stored
    // answer, starting with the answer number.
    return cli({QStringLiteral("dump"), file, QString::number(pageNo)}).out;
}

} // namespace

TEST_F(DocumentCommandsTest, ImportWritesTheTypedAnswersAndJoinWritesTheNamesAsTheDialogDoes)
{
    write("smith.txt",
          "# a comment\n"
          "[page 1]\n"
          "70 = Ann Smith\n"
          "71=F\n"
          "76 = Bo Lee\n"
          "130 = Cy Roe\n"
          "132 = unmarried\n"
          "17 = Lot 1 | Plat Book 2\n");
    const QString scx = path("smith.scx");
    // The comment line is skipped and the spaces around = are dropped, while the | stays part of
    // the value.
    CliRun run = cli({QStringLiteral("import"), path("smith.txt"), scx});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Answers come back in numeric order, 17 first although it was typed last.
    EXPECT_EQ(dump(scx, 1),
              QStringLiteral(
                  "17\t0\tLot 1 | Plat Book 2\n70\t0\tAnn Smith\n71\t0\tF\n76\t0\tBo Lee\n130\t0\tCy Roe\n"
                  "132\t0\tunmarried\n"));

    // The fiduciaries (a row left empty between them) and the grantees with
    // their marital status, joined as the party list's OK joins them.
    run = cli({QStringLiteral("join"), scx, QStringLiteral("1")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // join prints each answer it wrote with its new value. Answers 70 and 76 become "Ann Smith and
    // Bo Lee" in answer 1, and 130 with 132 become "Cy Roe, unmarried" in answer 7; the dump
    // confirms that answer 1 was stored.
    EXPECT_EQ(run.out, QStringLiteral("1\tAnn Smith and Bo Lee\n7\tCy Roe, unmarried\n"));
    EXPECT_TRUE(dump(scx, 1).contains(QStringLiteral("1\t0\tAnn Smith and Bo Lee\n")));
}

TEST_F(DocumentCommandsTest, ImportRefusesWhatItCannotRead)
{
    // Each bad answer file must make import exit with 1, name the problem in its error, and leave
    // no client file behind.
    const struct
    {
        const char* text;
        const char* says;
    } cases[] = {
        {"5=before any page\n", "line 1"},
        {"[page 100]\n", "no page 100"},
        {"[page 2]\nfive=5\n", "line 2"},
        {"[page 2]\n5=\xe2\x98\x83 snowman\n", "cannot store"},
    };
    for (const auto& c : cases) {
        // bad.txt is rewritten for each case. No case may create bad.scx, so the existence check
        // stays meaningful across the loop.
        write("bad.txt", c.text);
        const CliRun run = cli({QStringLiteral("import"), path("bad.txt"), path("bad.scx")});
        EXPECT_EQ(run.status, 1) << c.text;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("bad.scx")));
    }
}

TEST_F(DocumentCommandsTest, AssembleListsThePrintedAnswersLeftEmpty)
{
    write("deed.txt", "[page 0]\n70 = Mary Ann Ebbert\n71 = F\n7 = Harold J. Ebbert\n");
    const QString scx = path("deed.scx");
    // Page 0 gets only a few answers, so assemble still writes the document but reports on stderr
    // the printed answers left empty.
    ASSERT_EQ(cli({QStringLiteral("import"), path("deed.txt"), scx}).status, 0);

    CliRun run =
        cli({QStringLiteral("assemble"), scx, QStringLiteral("0"), QStringLiteral("-o"), path("deed.rtf")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(QFile::exists(path("deed.rtf")));
    // Named as the screen names them, in the order the deed prints them.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Deed, Executor's Under Will: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Probate case number"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.trimmed().endsWith(QStringLiteral(" are empty"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Decedent"))) << run.err.toStdString();

    run = cli({QStringLiteral("assemble"),
               scx,
               QStringLiteral("0"),
               QStringLiteral("-o"),
               path("strict.rtf"),
               QStringLiteral("--strict")});
    // With --strict, the same empty answers fail the run with status 1 and no file is written.
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(QFile::exists(path("strict.rtf")));
}

TEST_F(DocumentCommandsTest, AssembleWritesSeveralPagesByClientAndDocument)
{
    write("estate.txt", "[page 0]\n5 = 2025 EST 1\n[page 1]\n3 = Trustee\n");
    const QString scx = path("Smith estate.scx");
    ASSERT_EQ(cli({QStringLiteral("import"), path("estate.txt"), scx}).status, 0);
    const CliRun run = cli({QStringLiteral("assemble"),
                            scx,
                            QStringLiteral("0"),
                            QStringLiteral("1"),
                            QStringLiteral("--outdir"),
                            path("out")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Several pages go to --outdir, each file named after the client file and the document.
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Smith estate - Deed, Executor's Under Will.rtf"),
                           QStringLiteral("Smith estate - Deed, Fiduciary's Statutory.rtf")}));
    // One page to one file; several need a folder.
    EXPECT_EQ(cli({QStringLiteral("assemble"),
                   scx,
                   QStringLiteral("0"),
                   QStringLiteral("1"),
                   QStringLiteral("-o"),
                   path("x.rtf")})
                  .status,
              2);
}

TEST_F(DocumentCommandsTest, CheckDocumentsReportsSeamsAndHonoursTheAllowList)
{
    // The shipped deeds as they stand, with a screen field nobody prints added.
    for (const char* folder : {"PSF", "Templates"}) {
        // Pages 0 and 1 of the shipped screens and templates are copied into the temporary folder,
        // so the check runs on copies the test can alter.
        QDir().mkpath(path(folder));
        for (const int pageNo : {0, 1}) {
            const QString file =
                QStringLiteral("/page%1.%2")
                    .arg(pageNo)
                    .arg(QLatin1String(QLatin1String(folder) == QLatin1String("PSF") ? "psf" : "rtf"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(SCRIVIX_DATA_DIR "/") + QLatin1String(folder) + file,
                                    path(folder) + file));
        }
    }
    QFile screen(path("PSF") + QStringLiteral("/page1.psf"));
    ASSERT_TRUE(screen.open(QIODevice::ReadWrite));
    QByteArray psf = screen.readAll();
    // A line edit tagged 1600 is inserted before the last closing widget tag of page 1's screen.
    // The check is expected to report it as answer 600 on page 1.
    psf.insert(psf.lastIndexOf("</widget>"),
               "<widget class=\"QLineEdit\" name=\"edtSpare\"><property name=\"Tag\" "
               "stdset=\"0\"><number>1600</number>"
               "</property></widget>");
    // The file is truncated before the whole edited content is written back.
    screen.resize(0);
    screen.write(psf);
    screen.close();
    const QStringList folders = {
        QStringLiteral("--templates"), path("Templates"), QStringLiteral("--screens"), path("PSF")};
    // An empty allow-list excuses nothing, so the new field is reported and the run exits with 1.
    write("empty.allow", "");

    CliRun run = cli(QStringList{QStringLiteral("check-documents"),
                                 QStringLiteral("1"),
                                 QStringLiteral("--allow-list"),
                                 path("empty.allow")} +
                     folders);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Page 1, Deed, Fiduciary's Statutory:\n")))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("  unprinted-question 600: field \"edtSpare\" asks for answer 600")))
        << run.out.toStdString();

    // Reviewed, the finding is right by design; over every page, a line that
    // names nothing any more is itself reported.
    write("reviewed.allow",
          "1 unprinted-question 600  kept for a later clause\n0 unfilled-variable 999  stale\n");
    const QStringList allow = {QStringLiteral("--allow-list"), path("reviewed.allow")};
    run = cli(QStringList{QStringLiteral("check-documents"), QStringLiteral("1")} + allow + folders);
    EXPECT_FALSE(run.out.contains(QStringLiteral("unprinted-question 600"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("allowed by the allow-list"))) << run.out.toStdString();
    run = cli(QStringList{QStringLiteral("check-documents")} + allow + folders);
    EXPECT_TRUE(run.out.contains(
        QStringLiteral("Allow-list line 2 (0 unfilled-variable 999) names no finding any more")))
        << run.out.toStdString();
    // A stale allow-list line alone is enough to fail the run.
    EXPECT_EQ(run.status, 1);

    // A line with no reason does not fit the format, so the check fails with 1 and names the
    // expected form on stderr.
    write("broken.allow", "1 unprinted-question 600\n");
    run = cli(
        QStringList{QStringLiteral("check-documents"), QStringLiteral("--allow-list"), path("broken.allow")} +
        folders);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("not \"PAGE KIND SUBJECT reason\"")))
        << run.err.toStdString();
}

TEST(ShippedDocuments, EveryPageMeetsTheDocumentCheck)
{
    // The shipped screens, templates and allow-list, as the program finds them.
    const CliRun run = cli({QStringLiteral("check-documents")});
    // With no folders or allow-list given, the program's own locations are used, and every shipped
    // page must pass with status 0.
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
}
