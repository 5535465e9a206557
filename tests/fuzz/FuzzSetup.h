#pragma once

namespace scrivix::fuzz {

// What every run of the harnesses needs once: an application object that can
// build widgets offscreen, the United States conventions the tests pin, and
// numbered messages that go nowhere (a fuzzer provokes millions).
void setUpProcess(int& argc, char** argv);

} // namespace scrivix::fuzz
