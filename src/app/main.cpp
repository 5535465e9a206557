/*
 * Starts the application: it sets the name, the version, an icon theme and the style sheet, and
 * routes core messages to a warning box. It then shows the main window, which closes when a
 * termination signal arrives, opens a file given on the command line, and runs the event loop.
 */
#include "app/StyleSheet.h"
#include "app/TerminationSignal.h"
#include "app/TfrmMain.h"
#include "core/TAnswer.h"
#include "text/Messages.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scrivix"));
    // The version shows two decimals, so a number of 1.5 reads "1.50".
    QApplication::setApplicationVersion(QString::number(scrivix::TAnswer::CurrentVersionNo, 'f', 2));
    // When the platform names no theme, or only the bare "hicolor" fallback, Adwaita becomes the
    // theme that QIcon::fromTheme searches.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // The installed desktop entry and icon name the window to the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tessivar.Scrivix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.tessivar.Scrivix")));
    app.setStyleSheet(scrivix::scrivixStyleSheet());

    // Each core message becomes a modal warning over whatever window is active; the button the
    // user presses is not passed back to the caller.
    scrivix::setMessagePresenter([](const QString& text) {
        QMessageBox::warning(QApplication::activeWindow(),
                             QStringLiteral("Warning"),
                             text,
                             QMessageBox::Ok | QMessageBox::Cancel);
    });

    scrivix::TerminationSignal termination;
    scrivix::TfrmMain window(scrivix::Folders::defaults());
    QObject::connect(
        &termination, &scrivix::TerminationSignal::terminationRequested, &window, &QWidget::close);
    window.show();
    // scrivix FILE.scx, as the file manager starts it for a client file.
    const QStringList files = app.arguments().mid(1);
    // Only the first argument is opened; any further ones are ignored.
    if (!files.isEmpty())
        window.openClientFile(files.constFirst());
    return app.exec();
}
