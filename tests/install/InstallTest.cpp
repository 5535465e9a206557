// make install, into a temporary prefix: the programs, the converter, the
// shipped data, the manual and the desktop files land where the programs and
// the desktop look for them; the desktop entry and the AppStream metadata
// validate; the installed scrivix-cli converts through the installed
// converter; the installed program starts offscreen on a client file named on
// its command line and closes on SIGTERM as from the menu.

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int status;
    QString output;
};

ToolRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefix.isValid());
        const ToolRun install = run(QStringLiteral(SCRIVIX_CMAKE_COMMAND),
                                    {QStringLiteral("--install"),
                                     QStringLiteral(SCRIVIX_BUILD_DIR),
                                     QStringLiteral("--prefix"),
                                     prefix.path()});
        ASSERT_EQ(install.status, 0) << install.output.toStdString();
    }
    QString installed(const QString& path) const { return QDir(prefix.path()).filePath(path); }

    QTemporaryDir prefix;
};

} // namespace

TEST_F(InstallTest, InstallsWhereTheProgramsAndTheDesktopFindIt)
{
    const QString id = QStringLiteral("com.tessivar.Scrivix");
    for (const QString& path : {QStringLiteral("bin/scrivix"),
                                QStringLiteral("bin/scrivix-cli"),
                                QStringLiteral("libexec/scrivix/scrivix-convert")}) {
        EXPECT_TRUE(QFileInfo(installed(path)).isExecutable()) << path.toStdString();
    }
    for (const QString& path : {QStringLiteral("share/scrivix/PSF/page0.psf"),
                                QStringLiteral("share/scrivix/Templates/page0.rtf"),
                                QStringLiteral("share/scrivix/help/scrivix/default.htm"),
                                QStringLiteral("share/scrivix/scrivix.pdf"),
                                QStringLiteral("share/scrivix/check-documents.allow"),
                                QStringLiteral("share/applications/%1.desktop").arg(id),
                                QStringLiteral("share/mime/packages/%1.xml").arg(id),
                                QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id),
                                QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(id),
                                QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(id),
                                QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(id)}) {
        EXPECT_TRUE(QFileInfo::exists(installed(path))) << path.toStdString();
    }

    const ToolRun desktop = run(QStringLiteral("desktop-file-validate"),
                                {installed(QStringLiteral("share/applications/%1.desktop").arg(id))});
    EXPECT_EQ(desktop.status, 0) << desktop.output.toStdString();
    EXPECT_TRUE(desktop.output.trimmed().isEmpty()) << desktop.output.toStdString();
    const ToolRun appstream = run(QStringLiteral("appstreamcli"),
                                  {QStringLiteral("validate"),
                                   QStringLiteral("--no-net"),
                                   installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id))});
    EXPECT_EQ(appstream.status, 0) << appstream.output.toStdString();
    // The MIME database of the prefix was brought up to date: .scx files are client files.
    EXPECT_TRUE(contents(installed(QStringLiteral("share/mime/globs2")))
                    .contains("application/x-scrivix-client:*.scx"));
}

TEST_F(InstallTest, InstalledProgramsRunOnTheirInstalledData)
{
    // The installed tool writes a client and converts its deed through the
    // installed converter; a fresh LibreOffice run would say so.
    QTemporaryDir work;
    const QString client = work.filePath(QStringLiteral("Smith estate.scx"));
    const QString cli = installed(QStringLiteral("bin/scrivix-cli"));
    ASSERT_EQ(
        run(cli, {QStringLiteral("set"), client, QStringLiteral("0"), QStringLiteral("7=Harold Ebbert")})
            .status,
        0);
    const ToolRun assemble = run(cli,
                                 {QStringLiteral("assemble"),
                                  client,
                                  QStringLiteral("0"),
                                  QStringLiteral("-o"),
                                  work.filePath(QStringLiteral("deed.rtf")),
                                  QStringLiteral("--pdf"),
                                  work.filePath(QStringLiteral("deed.pdf"))});
    EXPECT_EQ(assemble.status, 0) << assemble.output.toStdString();
    EXPECT_FALSE(assemble.output.contains(QStringLiteral("converter was not used")))
        << assemble.output.toStdString();
    EXPECT_TRUE(contents(work.filePath(QStringLiteral("deed.pdf"))).startsWith("%PDF"));

    // The window, offscreen on a desk-sized screen, in a home of its own.
    const QString screens = work.filePath(QStringLiteral("offscreen.json"));
    QFile config(screens);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({ "screens": [ { "name": "Desk", "x": 0, "y": 0, "width": 1600, "height": 1000,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    config.close();
    const QString home = work.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(installed(QStringLiteral("bin/scrivix")), {client});
    ASSERT_TRUE(program.waitForStarted());

    // On its first start it copies the installed templates into the user's folder.
    const QString copied = QDir(home).filePath(QStringLiteral("Tessivar/Scrivix/Templates/page0.rtf"));
    for (int wait = 0; wait < 600 && !QFileInfo::exists(copied) && program.state() == QProcess::Running;
         ++wait)
        program.waitForFinished(100);
    ASSERT_TRUE(QFileInfo::exists(copied)) << program.readAll().toStdString();
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAll().toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // It closed as from the menu: the settings remember the client it opened.
    EXPECT_TRUE(contents(QDir(home).filePath(QStringLiteral("Tessivar/Scrivix/scrivix.ini")))
                    .contains(client.toLocal8Bit()));
}
