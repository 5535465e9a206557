#pragma once

namespace scrivix::fuzz {

// What every run of the harnesses needs once, beside an application object
// that can build widgets offscreen: the United States conventions the tests
// pin, and numbered messages and Qt's warnings that go nowhere (a fuzzer
// provokes millions).
void setUpProcess();

} // namespace scrivix::fuzz
