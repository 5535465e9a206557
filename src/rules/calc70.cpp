// Dismissal, Stipulation For: all the parties who have appeared stipulate
// that the action is dismissed, and their counsel sign.

#include "rules/Calcs.h"
#include "rules/CourtPaperWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 70;

// The names and designations where the stipulation repeats them, unless
// the preparer has typed other words.
constexpr CopyRow kCopiesUnlessOverridden[] = {{25, 5}, {10, 4}, {26, 7}, {11, 6}, {14, 5}, {20, 7}};
// The caption, and each side's counsel under the signature line.
constexpr CopyRow kInCapitals[] = {{1, 1}, {2, 2}, {3, 3}, {13, 13}, {19, 19}};

// Whether the dismissal bars a new action on the same claims. The rules
// dismiss without prejudice unless the stipulation says otherwise.
constexpr int kWithPrejudice = 30;
constexpr int kPrejudiceWording = 31;

// The user's own side, ticked on the screen, takes the office's data.
constexpr int kForDefendants = 68;
constexpr int kForPlaintiffs = 69;
constexpr DefaultsRow kPlaintiffsCounsel[] = {
    {13, GlobalDefault::AttorneyName},
    {15, GlobalDefault::StreetAddress},
    {16, GlobalDefault::CityStateZip},
    {17, GlobalDefault::TelephoneFax},
    {18, GlobalDefault::SupremeCtRegNo},
    {27, GlobalDefault::EMail},
};
constexpr DefaultsRow kDefendantsCounsel[] = {
    {19, GlobalDefault::AttorneyName},
    {21, GlobalDefault::StreetAddress},
    {22, GlobalDefault::CityStateZip},
    {23, GlobalDefault::TelephoneFax},
    {24, GlobalDefault::SupremeCtRegNo},
    {28, GlobalDefault::EMail},
};
constexpr DefaultsRow kCounty[] = {{3, GlobalDefault::County}};

} // namespace

void Calc70(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    writeCopiesUnlessOverridden(answers, kCopiesUnlessOverridden);
    writeCapitalisedCopies(answers, kInCapitals);
    writeClauseSwitch(answers,
                      kWithPrejudice,
                      kPrejudiceWording,
                      QStringLiteral("with prejudice"),
                      QStringLiteral("without prejudice"));
}

void Defaults70(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kCounty, globals);
    if (answers[kForPlaintiffs] == QLatin1String("X"))
        applyDefaults(answers, kPlaintiffsCounsel, globals);
    if (answers[kForDefendants] == QLatin1String("X"))
        applyDefaults(answers, kDefendantsCounsel, globals);
}

} // namespace scrivix
