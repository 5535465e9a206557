#pragma once

#include "rules/PageAnswers.h"

#include <QString>

namespace scrivix {

// The building designation of a letterhead or preparer block as a line of its
// own: the answer's variable and a line break when the office has one,
// nothing when it has none, so that the block prints no empty line. The
// template prints the answer that holds it just before the street address.
inline QString buildingDesignationLine(const PageAnswers& answers, int buildingAnswer)
{
    return answers.isEmpty(buildingAnswer) ? QString() : QStringLiteral("/*%1/\\line ").arg(buildingAnswer);
}

} // namespace scrivix
