#pragma once

#include <QByteArray>

namespace scrivix {
class TAnswer;
}

namespace scrivix::fuzz {

// Fills the store with the answers of a fuzz input, written as a preparer
// types them ("[page N]", "NUMBER=TEXT"), or with a fixed set of answers of
// every kind the merge formats when the input has none. The page to merge.
int fillMergeAnswers(TAnswer& store, const QByteArray& answers, bool given);

} // namespace scrivix::fuzz
