#pragma once

#include <QObject>

class QSocketNotifier;

namespace scrivix {

// Turns SIGTERM (the desktop logging out, a service manager stopping the
// program) into a signal of the event loop, so the window closes as it does
// from the menu and keeps its settings, instead of the process dying.
class TerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

Q_SIGNALS:
    void terminationRequested();

private:
    static void handle(int signalNumber);
    static inline int s_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace scrivix
