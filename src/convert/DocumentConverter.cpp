/*
 * Converts documents by trying the warm helper first and falling back to a fresh LibreOffice run
 * through PdfConverter when the helper cannot be had or reports a problem. warm keeps one helper
 * across calls, restarts it when it is gone, and gives up for good after one failed start or three
 * crashes, keeping the reason in m_warmProblem. convert and convertAll record in m_lastRoute which
 * route served the last call.
 */
#include "convert/DocumentConverter.h"

#include "template/PdfConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace scrivix {

namespace {

// A helper that crashed this often is not started again: the fresh run is
// slower but sure.
constexpr int kCrashesTolerated = 3;

} // namespace

DocumentConverter::DocumentConverter() : m_program(helperProgram()) {}

DocumentConverter::DocumentConverter(const QString& helperProgram,
                                     const QStringList& helperArguments,
                                     ConverterProcess::Timeouts timeouts)
    : m_program(helperProgram), m_arguments(helperArguments), m_timeouts(timeouts)
{
}

DocumentConverter::~DocumentConverter() = default;

QString DocumentConverter::helperProgram()
{
    // A non-empty SCRIVIX_CONVERTER wins without any check; the helper beside the program is taken
    // only if it is executable, else the libexec path is returned unchecked.
    if (const QString named = qEnvironmentVariable("SCRIVIX_CONVERTER"); !named.isEmpty())
        return named;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QStringLiteral("scrivix-convert"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../libexec/scrivix/scrivix-convert")));
}

ConverterProcess* DocumentConverter::warm()
{
    if (m_process && m_process->isRunning())
        return m_process.get();
    // One failed start ends warm use; crashes count helpers found gone after running, so at most
    // three restarts happen.
    if (m_failedStarts > 0 || m_crashes >= kCrashesTolerated)
        return nullptr;
    QStringList arguments = m_arguments;
    // Arguments given to the second constructor are used as they are; otherwise the helper gets
    // the folder of the resolved soffice and the file URL of a "profile" folder in a new temporary
    // directory, which replaces the previous one.
    if (arguments.isEmpty()) {
        // The LibreOffice of the fresh runs, and a profile of its own so a
        // LibreOffice the user has open is not disturbed.
        const QString office = PdfConverter::findOffice();
        if (office.isEmpty()) {
            m_warmProblem = QStringLiteral("LibreOffice is not installed (no soffice found)");
            ++m_failedStarts;
            return nullptr;
        }
        m_profile = std::make_unique<QTemporaryDir>();
        arguments = {QFileInfo(QFileInfo(office).canonicalFilePath()).absolutePath(),
                     QUrl::fromLocalFile(m_profile->filePath(QStringLiteral("profile"))).toString()};
    }
    // A process object still held here ran and is no longer running, whether it died or was
    // discarded after a silent request; a failed start resets it, so it does not count as a crash.
    if (m_process)
        ++m_crashes; // it ran and is gone
    m_process = std::make_unique<ConverterProcess>(m_program, arguments, m_timeouts);
    if (const QString problem = m_process->start(); !problem.isEmpty()) {
        m_warmProblem = problem;
        ++m_failedStarts;
        m_process.reset();
        return nullptr;
    }
    return m_process.get();
}

QString DocumentConverter::convert(const QString& inputPath, const QString& format, const QString& outputPath)
{
    if (ConverterProcess* process = warm()) {
        const QString problem = process->convert(inputPath, format, outputPath);
        if (problem.isEmpty()) {
            m_lastRoute = Route::Warm;
            return {};
        }
        // A failed warm conversion is redone fresh below; the helper may still be running for the
        // next call.
        m_warmProblem = problem;
    }
    m_lastRoute = Route::Fresh;
    return PdfConverter::convert(inputPath, format, outputPath);
}

QString DocumentConverter::convertAll(const QStringList& inputPaths,
                                      const QString& format,
                                      const QString& outputFolder)
{
    if (!QDir().mkpath(outputFolder))
        return QStringLiteral("cannot create \"%1\"").arg(QDir::toNativeSeparators(outputFolder));
    QStringList left;
    for (const QString& input : inputPaths) {
        // warm is asked for each document, so a helper lost midway is restarted for the rest
        // within the crash limit.
        ConverterProcess* process = warm();
        const QString output =
            QDir(outputFolder).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.') + format);
        const QString problem =
            process ? process->convert(input, format, output) : QStringLiteral("no warm converter");
        if (!problem.isEmpty()) {
            if (process)
                m_warmProblem = problem;
            left.append(input);
        }
    }
    // Fresh if any document needed the fresh run, even when most went warm; an empty list gives
    // None and returns empty, though the folder is still created.
    m_lastRoute = inputPaths.isEmpty() ? Route::None : left.isEmpty() ? Route::Warm : Route::Fresh;
    // What the warm converter could not do, one fresh LibreOffice run does.
    return left.isEmpty() ? QString() : PdfConverter::convertAll(left, format, outputFolder);
}

} // namespace scrivix
