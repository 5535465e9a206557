#include "FuzzHarnesses.h"
#include "FuzzInput.h"
#include "MergeAnswers.h"

#include "core/Cp1252Codec.h"
#include "core/TAnswer.h"
#include "template/TemplateMerge.h"

#include <algorithm>

namespace scrivix::fuzz {

namespace {

qsizetype longestAnswer(const TAnswer& store, int pageNo)
{
    qsizetype longest = 0;
    for (const TAnswer::Entry& entry : store.answers(pageNo))
        longest = std::max(longest, entry.text.size());
    return longest;
}

} // namespace

// A template and a few answers from the input: the merge ends, within its
// bounds, whatever answers hold their own variables; a template without a
// slash has nothing to replace and comes back as it was.
int templateMerge(const std::uint8_t* data, std::size_t size)
{
    const SplitInput input = SplitInput::of(data, size);
    const MergeAnswers answers = MergeAnswers::of(input.answers, input.hasAnswers);
    const TAnswer& store = answers.store;
    const int pageNo = answers.pageNo;
    const QString document = Cp1252Codec::decode(input.document);

    TemplateMerge merge;
    const QString merged = merge.TransferAnswers(document, store, pageNo);

    if (!document.contains(QLatin1Char('/')))
        require(merged == document, "a template without variables changes in the merge");
    // Past its bounds the merge stops: what it merged, at most one
    // insertion beyond the size bound, and the unmerged rest under at most
    // the nesting bound of answers.
    const qsizetype piece = 2 * longestAnswer(store, pageNo) + 64;
    const qsizetype bound =
        TemplateMerge::MaxLength + (TemplateMerge::MaxNesting + 2) * (document.size() + piece);
    require(merged.size() <= bound, "the merge grows past its bound");
    return 0;
}

} // namespace scrivix::fuzz
