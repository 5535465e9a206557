#include "FuzzHarnesses.h"
#include "FuzzSetup.h"

#include <QApplication>

// One libFuzzer program a harness; SCRIVIX_FUZZ_HARNESS names it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // libFuzzer ends the process without returning, so the application lives
    // as long as it does.
    static QApplication app(*argc, *argv);
    scrivix::fuzz::setUpProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return scrivix::fuzz::SCRIVIX_FUZZ_HARNESS(data, size);
}
