// Criminal Motion For Discovery: the defendant moves the court to compel the
// discovery the prosecuting attorney has not provided, with a memorandum in
// support.

#include "rules/Calcs.h"
#include "rules/CourtPaperWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 67;

// The defendant named in the motion and under counsel's signature, the
// prosecuting authority in the memorandum.
constexpr CopyRow kCopies[] = {{8, 5}, {15, 5}, {20, 4}};
// Counsel's name in capitals under both signatures.
constexpr CopyRow kCounselInCapitals[] = {{14, 9}, {25, 9}};

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {9, GlobalDefault::AttorneyName},
    {14, GlobalDefault::AttorneyName, DefaultsRow::Form::Capitals},
    {16, GlobalDefault::StreetAddress},
    {17, GlobalDefault::CityStateZip},
    {18, GlobalDefault::TelephoneFax},
    {19, GlobalDefault::SupremeCtRegNo},
    {23, GlobalDefault::Month},
    {24, GlobalDefault::Year},
    {25, GlobalDefault::AttorneyName, DefaultsRow::Form::Capitals},
    {22, GlobalDefault::EMail},
};

} // namespace

void Calc67(TAnswer& store)
{
    PageAnswers answers(store, kPage);
    writeCapitalisedCopies(answers, kCaptionInCapitals);
    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCounselInCapitals);
}

void Defaults67(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
