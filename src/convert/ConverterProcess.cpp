/*
 * Runs the helper as a child process and talks to it by lines: one "convert INPUT FORMAT OUTPUT"
 * request on its input, and replies on its output of "ready", "done", or "failed" followed by a
 * reason. start launches the helper and waits for "ready"; convert then sends one request at a
 * time and waits for its reply, each within its own timeout. A helper that dies or stays silent is
 * killed at once by discard, while stop first closes its input and kills only if it lingers.
 */
#include "convert/ConverterProcess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace scrivix {

namespace {

const QByteArray kReady = "ready";
const QByteArray kDone = "done";
const QByteArray kFailed = "failed";

// Paths go out as percent-encoded absolute file URLs, so a blank in a path cannot split the
// request line.
QByteArray fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

} // namespace

ConverterProcess::ConverterProcess(const QString& program, const QStringList& arguments, Timeouts timeouts)
    : m_program(program), m_arguments(arguments), m_timeouts(timeouts)
{
}

ConverterProcess::~ConverterProcess()
{
    stop();
}

bool ConverterProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString ConverterProcess::start()
{
    stop();
    m_process = std::make_unique<QProcess>();
    // LibreOffice's warnings are no concern of the caller's.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(m_program, m_arguments);
    // Launch and first reply each get startMs of their own, so a slow start may take up to twice
    // that before failing.
    if (!m_process->waitForStarted(m_timeouts.startMs)) {
        const QString problem = QStringLiteral("the document converter %1 could not be started: %2")
                                    .arg(m_program, m_process->errorString());
        discard();
        return problem;
    }
    const QString first = readReply(m_timeouts.startMs);
    if (first == QLatin1String(kReady))
        return {};
    // A null reply is described by exitDescription; a "failed" reply loses the word and its blank,
    // so only the reason remains; any other reply is quoted whole.
    const QString problem =
        first.isNull()
            ? QStringLiteral("the document converter did not start: %1").arg(exitDescription())
            : QStringLiteral("the document converter did not start: %1")
                  .arg(first.startsWith(QLatin1String(kFailed)) ? first.mid(kFailed.size() + 1) : first);
    discard();
    return problem;
}

QString ConverterProcess::convert(const QString& inputPath, const QString& format, const QString& outputPath)
{
    if (!isRunning())
        return QStringLiteral("the document converter is not running");
    m_process->write("convert " + fileUrl(inputPath) + ' ' + format.toUtf8() + ' ' + fileUrl(outputPath) +
                     '\n');
    const QString answer = readReply(m_timeouts.documentMs);
    if (answer == QLatin1String(kDone))
        return {};
    // Only a null reply discards the helper; a "failed" reply leaves it running for the next
    // document.
    if (answer.isNull()) {
        const QString problem = QStringLiteral("the document converter stopped converting %1: %2")
                                    .arg(QFileInfo(inputPath).fileName(), exitDescription());
        discard();
        return problem;
    }
    // "failed bad input" yields "bad input": mid skips the six letters and the blank after them.
    return answer.startsWith(QLatin1String(kFailed)) ? answer.mid(kFailed.size() + 1) : answer;
}

QString ConverterProcess::readReply(int timeoutMs)
{
    // The deadline counts from entry, so skipped lines never extend the wait.
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        if (m_process->canReadLine()) {
            const QString line = QString::fromUtf8(m_process->readLine()).trimmed();
            if (line == QLatin1String(kReady) || line == QLatin1String(kDone) ||
                line.startsWith(QLatin1String(kFailed)))
                return line;
            // Lines other than the three replies, such as helper chatter, are dropped and reading
            // goes on.
            continue; // not a reply of ours
        }
        if (m_process->state() != QProcess::Running || deadline.hasExpired())
            return {};
        // At least 1 ms is passed so a nearly expired deadline does not turn into a zero wait.
        m_process->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
}

QString ConverterProcess::exitDescription() const
{
    // Called after readReply returned null: a still running helper means the deadline passed.
    if (m_process->state() == QProcess::Running)
        return QStringLiteral("no answer in time");
    if (m_process->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("it crashed");
    return QStringLiteral("it ended with status %1").arg(m_process->exitCode());
}

void ConverterProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel(); // the helper ends at the end of its input
        // The helper gets 2 s to end on its own after its input closes before it is killed.
        if (!m_process->waitForFinished(2000)) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }
    m_process.reset();
}

} // namespace scrivix

namespace scrivix {

void ConverterProcess::discard()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
    m_process.reset();
}

} // namespace scrivix
