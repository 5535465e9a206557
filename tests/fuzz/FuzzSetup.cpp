#include "FuzzSetup.h"

#include "text/Messages.h"

#include <QLocale>

namespace scrivix::fuzz {

void setUpProcess()
{
    // Qt's own warnings about a broken screen file say nothing a fuzzer needs;
    // a fatal one still ends the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setMessagePresenter([](const QString&) {});
}

} // namespace scrivix::fuzz
