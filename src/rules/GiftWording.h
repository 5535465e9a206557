#pragma once

#include "rules/RuleFramework.h"

#include <array>

namespace scrivix {

// What the acceptance and the renunciation of a gift share.

// The older signature lines of the persons accepting or renouncing: row 1's
// name in capitals, then for each further row up to the count, by position,
// an underlined line with the text of its own answer beside it (61 for row 2
// ... 69 for row 10) and the row's name in capitals under it. Kept for stored
// client files; the documents print every signer with the capacity under the
// name.
inline QString underlinedSignatureLines(const PageAnswers& answers, int firstAnswer, int count)
{
    constexpr int kLineTextBeforeRow2 = 59;
    if (count == 0)
        return {};
    QString block = answers[nameAnswer(firstAnswer, 0)].toUpper();
    for (int row = 2; row <= count; ++row) {
        block += QLatin1String("\\par\\par\\ul\\tab\\ulnone\\tab\\ul ") + answers[kLineTextBeforeRow2 + row] +
                 QLatin1String("\\tab\\ulnone \\par ") + answers[nameAnswer(firstAnswer, row - 1)].toUpper();
    }
    return block;
}

// The names of the ten rows of the block at 70 in capitals, rows 1 to 4 into
// the four answers from the given one on, rows 5 to 10 into 50 to 55.
constexpr std::array<CopyRow, PartyRows> namesInCapitals(int firstFourAt)
{
    return {{{firstFourAt, 70},
             {firstFourAt + 1, 73},
             {firstFourAt + 2, 76},
             {firstFourAt + 3, 79},
             {50, 82},
             {51, 85},
             {52, 88},
             {53, 91},
             {54, 94},
             {55, 97}}};
}

} // namespace scrivix
