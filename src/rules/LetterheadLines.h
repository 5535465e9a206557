#pragma once

#include "rules/PageAnswers.h"
#include "rules/RuleFramework.h"

#include <QString>

namespace scrivix {

// The building designation of a letterhead or preparer block as a line of its
// own: the answer's variable and a line break when the office has one,
// nothing when it has none (or only blanks), so that the block prints no
// empty line. The template prints the answer that holds it just before the
// street address.
inline QString buildingDesignationLine(const PageAnswers& answers, int buildingAnswer)
{
    return answers[buildingAnswer].trimmed().isEmpty() ? QString()
                                                       : QStringLiteral("/*%1/\\line ").arg(buildingAnswer);
}

// The letterhead's lines above the city: the building line, then the street
// address, as answer variables so that a line typed over prints as typed.
inline QString buildingAndStreetLines(const PageAnswers& answers, int buildingAnswer, int streetAnswer)
{
    return buildingDesignationLine(answers, buildingAnswer) + QStringLiteral("/*%1/").arg(streetAnswer);
}

// The letterhead and the date of a letter or agreement from the global
// defaults: the attorney, the office's address and telephone in answers 1 to
// 5, today's date in 6.
inline constexpr DefaultsRow kLetterheadDefaults[] = {
    {1, GlobalDefault::AttorneyName},
    {2, GlobalDefault::BuildingDesignation},
    {3, GlobalDefault::StreetAddress},
    {4, GlobalDefault::CityStateZip},
    {5, GlobalDefault::TelephoneFax},
    {6, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
};

} // namespace scrivix
