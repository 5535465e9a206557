#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Faults of the file system that a save must survive, made for real.
namespace filefaults {

// A file system that fills up: no file this process writes may grow past the
// limit, and a write beyond it fails (EFBIG) the way a full disk fails one
// (ENOSPC). The limit and the signal's handling are put back afterwards.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

// A folder that turns read-only while it lives: by its permissions, or, for
// root, whom permissions do not stop, by the immutable attribute.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder)
    {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (!refusesNewFiles() &&
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0)
            m_immutable = true;
        m_works = refusesNewFiles();
    }
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where neither way makes the folder refuse writes.
    bool works() const { return m_works; }

private:
    bool refusesNewFiles() const
    {
        QFile probe(QDir(m_folder).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

    QString m_folder;
    bool m_immutable = false;
    bool m_works = false;
};

// How a process that saved ended.
enum class SaveEnd { Finished, Killed, Failed };

// Runs the save in a child process that the system kills (SIGXFSZ) the
// moment a file it writes would grow past the limit: a process killed in the
// middle of writing, at a point of the test's choosing.
inline SaveEnd saveKilledAt(rlim_t bytes, const std::function<void()>& save)
{
    const pid_t child = fork();
    if (child == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            save();
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
        return SaveEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? SaveEnd::Finished : SaveEnd::Failed;
}

} // namespace filefaults
