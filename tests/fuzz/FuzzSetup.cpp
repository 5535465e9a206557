#include "FuzzSetup.h"

#include "text/Messages.h"

#include <QApplication>
#include <QLocale>

namespace scrivix::fuzz {

void setUpProcess(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // Qt's own warnings about a broken screen file say nothing a fuzzer needs;
    // a fatal one still ends the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setMessagePresenter([](const QString&) {});
}

} // namespace scrivix::fuzz
