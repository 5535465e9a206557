#include "FuzzHarnesses.h"

#include "check/ScreenFile.h"
#include "core/FileError.h"
#include "core/TAnswer.h"
#include "screens/ScreenBinding.h"
#include "screens/ScreenControls.h"
#include "screens/ScreenEventFilter.h"
#include "screens/ScreenHandlers.h"
#include "screens/ScreenLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <memory>

namespace scrivix::fuzz {

namespace {

// The window's side of a screen, doing nothing.
class IdleHandlers : public ScreenHandlers
{
public:
    void CalcOnExit(QWidget*) override {}
    void ScrollOnEnter(QWidget*) override {}
    void ControlChange(QWidget*) override {}
    void OverrideClick(QWidget*) override {}
    void CalloutDispatch(QWidget*) override {}
    void DialogDispatch(QWidget*) override {}
    void showPopup(QWidget*, const QPoint&) override {}
};

QString screenPath()
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("scrivix-fuzz-%1.psf").arg(QCoreApplication::applicationPid()));
    return path;
}

} // namespace

// Any bytes as a screen file: the headless reader reads it or refuses it with
// a FileError; the window's loader builds it or refuses it the same way, and
// a screen it builds is wired, filled from the answers and read back into
// them as the window does.
int screenFile(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const ScreenFile screen = ScreenFile::parse(bytes);
        for (const ScreenFile::Control& control : screen.controls())
            screen.labelFor(ScreenFile::inputAnswer(control));
    } catch (const FileError&) {
    }

    QFile file(screenPath());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the screen file cannot be written for the loader");
    file.close();

    // The handlers outlive the screen whose controls call them.
    IdleHandlers handlers;
    ScreenEventFilter events(handlers, nullptr);
    QWidget panel;
    std::unique_ptr<QWidget> screen;
    try {
        screen.reset(ScreenLoader::load(screenPath(), &panel));
    } catch (const FileError&) {
        return 0;
    }
    TAnswer store;
    store.setText(0, 7, QStringLiteral("Mary Smith"));
    store.setText(0, 21, QStringLiteral("12500"));
    store.setText(0, 30, QStringLiteral("X"));
    store.setOvRide(0, 21, true);
    ScreenControls::DisplayControls(screen.get(), handlers, events, {}, store);
    ScreenBinding::Answer2Components(screen.get(), store, 0);
    ScreenBinding::Components2Answers(screen.get(), store, 0);
    ScreenControls::FocusControlByTag(screen.get(), 1007);
    return 0;
}

} // namespace scrivix::fuzz
