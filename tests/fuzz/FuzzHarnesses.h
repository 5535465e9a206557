#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

// The fuzz harnesses: each takes one input as libFuzzer hands it over, feeds
// it to one of the program's readers and checks what can be checked of the
// result. An input the reader refuses the way it should (FileError, a
// numbered message) is fine; a broken check throws FuzzFailure, which
// libFuzzer reports as a crash and the replay test as a failure.
namespace scrivix::fuzz {

class FuzzFailure : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

inline void require(bool condition, const char* what)
{
    if (!condition)
        throw FuzzFailure(what);
}

using Harness = int (*)(const std::uint8_t* data, std::size_t size);

int answerFile(const std::uint8_t* data, std::size_t size);
int settingsFile(const std::uint8_t* data, std::size_t size);
int templateMerge(const std::uint8_t* data, std::size_t size);
int templateRepair(const std::uint8_t* data, std::size_t size);
int amounts(const std::uint8_t* data, std::size_t size);
int dates(const std::uint8_t* data, std::size_t size);
int screenFile(const std::uint8_t* data, std::size_t size);

// Every harness by the name of its corpus folder and program (fuzz-NAME).
struct NamedHarness
{
    const char* name;
    Harness run;
    bool needsWidgets;
};

// Test listings name the harness rather than dump its bytes.
inline void PrintTo(const NamedHarness& harness, std::ostream* out)
{
    *out << harness.name;
}
inline constexpr NamedHarness kHarnesses[] = {
    {"answer-file", answerFile, false},
    {"settings-file", settingsFile, false},
    {"template-merge", templateMerge, false},
    {"template-repair", templateRepair, false},
    {"amounts", amounts, false},
    {"dates", dates, false},
    {"screen-file", screenFile, true},
};

} // namespace scrivix::fuzz
