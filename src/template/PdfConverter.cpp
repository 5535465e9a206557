/*
 * Converts documents by running LibreOffice's soffice headless with --convert-to. findOffice tries
 * fixed paths in order; convertAll runs one process for a whole list with a throwaway user
 * profile, then checks that each expected output file exists; convert wraps convertAll for one
 * document, converting into a temporary folder and copying the result to the requested path. Every
 * failure comes back as a one-line message, success as an empty string.
 */
#include "template/PdfConverter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace scrivix {

QString PdfConverter::findOffice()
{
    // The order sets the preference: the /usr/bin launchers first, then any /opt/libreoffice*
    // install, then the distribution's program folder.
    QStringList candidates = {QStringLiteral("/usr/bin/soffice"), QStringLiteral("/usr/bin/libreoffice")};
    for (const QString& folder :
         QDir(QStringLiteral("/opt")).entryList({QStringLiteral("libreoffice*")}, QDir::Dirs))
        candidates.append(QStringLiteral("/opt/%1/program/soffice").arg(folder));
    candidates.append(QStringLiteral("/usr/lib/libreoffice/program/soffice"));
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return {};
}

QString PdfConverter::convert(const QString& inputPath, const QString& format, const QString& outputPath)
{
    QTemporaryDir work;
    if (!work.isValid())
        return QStringLiteral("cannot create a temporary folder: %1").arg(work.errorString());
    const QString outFolder = work.filePath(QStringLiteral("out"));
    const QString problem = convertAll({inputPath}, format, outFolder);
    if (!problem.isEmpty())
        return problem;
    // The output name follows the input's base name plus the format up to its first colon, so
    // report.rtf with "txt:Text (encoded):UTF8" becomes report.txt.
    const QString produced = QDir(outFolder).filePath(
        QFileInfo(inputPath).completeBaseName() + QLatin1Char('.') + format.section(QLatin1Char(':'), 0, 0));
    // QFile::copy does not overwrite an existing target, so the old file is removed first.
    QFile::remove(outputPath);
    if (!QFile::copy(produced, outputPath))
        return QStringLiteral("cannot write \"%1\"").arg(QDir::toNativeSeparators(outputPath));
    return {};
}

QString
PdfConverter::convertAll(const QStringList& inputPaths, const QString& format, const QString& outputFolder)
{
    const QString office = findOffice();
    if (office.isEmpty())
        return QStringLiteral("LibreOffice is not installed (no soffice found)");
    // An empty list succeeds without running anything, but only once a missing LibreOffice has
    // been reported.
    if (inputPaths.isEmpty())
        return {};

    // A profile of its own, so a running LibreOffice of the user's is neither
    // disturbed nor asked to do the work.
    QTemporaryDir work;
    if (!work.isValid())
        return QStringLiteral("cannot create a temporary folder: %1").arg(work.errorString());
    // -env:UserInstallation takes a URL, hence the file: form; the profile is deleted with work
    // when the function returns.
    const QString profile = QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString();
    if (!QDir().mkpath(outputFolder))
        return QStringLiteral("cannot create \"%1\"").arg(QDir::toNativeSeparators(outputFolder));

    QStringList arguments = {QStringLiteral("-env:UserInstallation=") + profile,
                             QStringLiteral("--headless"),
                             QStringLiteral("--norestore"),
                             QStringLiteral("--convert-to"),
                             format,
                             QStringLiteral("--outdir"),
                             outputFolder};
    for (const QString& input : inputPaths)
        arguments.append(QFileInfo(input).absoluteFilePath());
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(office, arguments);
    // Three minutes for LibreOffice to start, and ten seconds a document.
    if (!process.waitForFinished(180000 + 10000 * int(inputPaths.size()))) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("LibreOffice did not finish the conversion");
    }
    const QString extension = format.section(QLatin1Char(':'), 0, 0);
    QStringList missing;
    for (const QString& input : inputPaths) {
        const QString produced =
            QDir(outputFolder).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.') + extension);
        if (!QFileInfo::exists(produced))
            missing.append(QFileInfo(input).fileName());
    }
    // A nonzero exit code with every file present still fails, naming the documents as a whole;
    // the merged process output is given as the reason.
    if (process.exitCode() != 0 || !missing.isEmpty())
        return QStringLiteral("LibreOffice could not convert %1: %2")
            .arg(missing.isEmpty() ? QStringLiteral("the documents") : missing.join(QStringLiteral(", ")),
                 QString::fromLocal8Bit(process.readAll()).simplified());
    return {};
}

} // namespace scrivix
