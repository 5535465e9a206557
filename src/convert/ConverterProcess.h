#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace scrivix {

// The warm converter: the helper program scrivix-convert running as a child
// process that keeps LibreOffice loaded and converts a document per request.
// LibreOffice runs in that process alone, so its crash or hang ends the
// helper (it is killed after the time allowed) and never its caller.
class ConverterProcess
{
public:
    struct Timeouts
    {
        int startMs = 180000;   // LibreOffice loads in about 3 s; a busy machine takes longer
        int documentMs = 60000; // a document takes a few hundredths of a second
    };

    ConverterProcess(const QString& program, const QStringList& arguments, Timeouts timeouts);
    ~ConverterProcess();
    ConverterProcess(const ConverterProcess&) = delete;
    ConverterProcess& operator=(const ConverterProcess&) = delete;

    // Starts the helper and waits until LibreOffice is loaded. Returns an
    // empty string when it is ready, else what went wrong in one line.
    QString start();
    bool isRunning() const;

    // Converts inputPath to format ("pdf", "docx") at outputPath. Returns an
    // empty string on success, else what went wrong; a helper that died or
    // did not answer in time is stopped (isRunning() is then false).
    QString convert(const QString& inputPath, const QString& format, const QString& outputPath);

    // Ends the helper: the end of its input, then a kill if it lingers.
    void stop();

private:
    // Ends a helper that is of no more use at once (it hangs, or never became ready).
    void discard();
    // The helper's next reply line, or a null string when it died or timed out.
    QString readReply(int timeoutMs);
    QString exitDescription() const;

    QString m_program;
    QStringList m_arguments;
    Timeouts m_timeouts;
    std::unique_ptr<QProcess> m_process;
};

} // namespace scrivix
