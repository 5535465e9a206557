#pragma once

#include <QByteArray>

namespace scrivix {
class TAnswer;
}

namespace scrivix::fuzz {

// The answers of a fuzz input, written as a preparer types them
// ("[page N]", "NUMBER=TEXT"), or a fixed set of answers of every kind the
// merge formats when the input has none; the page to merge.
//
// The store lives on between inputs (building its hundred thousand empty
// answers would be most of the work); the pages an input filled are emptied
// before the next one.
struct MergeAnswers
{
    TAnswer& store;
    int pageNo;

    static MergeAnswers of(const QByteArray& answers, bool given);
};

} // namespace scrivix::fuzz
