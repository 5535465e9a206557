// Wage Loss Verification Letter: on the preparer's letterhead, the client's
// employer is asked to state the client's position, pay, hours and time lost
// and to sign the statement; the client's authorization follows.

#include "rules/Calcs.h"
#include "rules/LetterheadLines.h"
#include "rules/RuleFramework.h"

namespace scrivix {

namespace {

constexpr int kPage = 77;
constexpr int kEmployee = 70;

// The employee's pronouns, by the gender of the first row (one employee).
constexpr WordingRow kEmployeeWording[] = {
    {15, "", "his", "her", "its"},
    {17, "", "his", "her", "its"},
    {18, "", "his", "her", "its"},
    {19, "", "His", "Her", "Its"},
    {22, "", "His", "Her", "Its"},
    {20, "", "he", "she", "it"},
    {23, "", "he", "she", "it"},
    {24, "", "him", "her", "it"},
};

// The employee's joined name (11) in the reference line, the statement and
// the authorization; the date of injury (16) again in the statement.
constexpr CopyRow kCopies[] = {{13, 11}, {25, 11}, {27, 11}, {21, 16}};

// Besides the letterhead and the date.
constexpr DefaultsRow kDefaults[] = {
    {28, GlobalDefault::EMail},
    {26, GlobalDefault::AttorneyName},
};

} // namespace

void Calc77(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    writeWording(answers, kEmployeeWording, false, genderClass(answers, kEmployee + 1));
    writeCopies(answers, kCopies);
}

void Defaults77(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kLetterheadDefaults, globals);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
