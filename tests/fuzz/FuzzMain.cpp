#include "FuzzHarnesses.h"
#include "FuzzSetup.h"

// One libFuzzer program a harness; SCRIVIX_FUZZ_HARNESS names it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    scrivix::fuzz::setUpProcess(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return scrivix::fuzz::SCRIVIX_FUZZ_HARNESS(data, size);
}
