#pragma once

#include "rules/RuleFramework.h"

#include <QStringList>

#include <initializer_list>

namespace scrivix {

// What the court papers share: the caption lines at the top of every notice,
// motion and stipulation.

// The court, the case and the county of the caption, put in capitals in place.
constexpr CopyRow kCaptionInCapitals[] = {{1, 1}, {2, 2}, {3, 3}};

// The filled answers among the given ones, one printed line each (" | "):
// an empty line of an address (a building designation, say) leaves no blank
// line behind.
inline QString filledLines(const PageAnswers& answers, std::initializer_list<int> lines)
{
    QStringList filled;
    for (const int answer : lines) {
        if (!answers.isEmpty(answer))
            filled.append(answers[answer]);
    }
    return filled.join(QLatin1String(" | "));
}

} // namespace scrivix
