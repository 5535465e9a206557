#pragma once

#include <QApplication>

namespace scrivix {

// Shows the wait cursor for as long as it lives, so that every way out of a
// long command, a failure included, puts the normal cursor back.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace scrivix
