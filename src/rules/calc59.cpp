// Appeal, Notice of: the party who lost in the trial court gives notice that
// it appeals to the court of appeals.

#include "rules/Calcs.h"
#include "rules/CourtPaperWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 59;

// One side of the case: its party rows, its joined names and the answer of
// its designation in the caption.
struct Side
{
    int firstRow;
    int names;
    int designation;
    const char* pluralAppellant;
    const char* plural;
    const char* singleAppellant;
    const char* single;
};

constexpr Side kPlaintiffs = {
    70, 4, 5, "Plaintiffs-Appellants", "Plaintiffs", "Plaintiff-Appellant", "Plaintiff"};
constexpr Side kDefendants = {
    100, 6, 7, "Defendants-Appellants", "Defendants", "Defendant-Appellant", "Defendant"};

// The appellant's verb and pronoun in the notice, unless the preparer has
// typed other words.
constexpr WordingRow kAppellantWording[] = {
    {12, "give", "gives", "gives", "gives"},
    {33, "they are", "he is", "she is", "it is"},
};

constexpr CopyRow kCopies[] = {{32, 20}, {31, 19}};

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::County},
    {13, GlobalDefault::County},
    {17, GlobalDefault::Month},
    {18, GlobalDefault::Year},
    {19, GlobalDefault::AttorneyName},
    {21, GlobalDefault::StreetAddress},
    {22, GlobalDefault::CityStateZip},
    {23, GlobalDefault::TelephoneFax},
    {24, GlobalDefault::SupremeCtRegNo},
    {29, GlobalDefault::Month},
    {30, GlobalDefault::Year},
    {16, GlobalDefault::EMail},
};

// The first row's mark alone says whether a side appeals.
bool appeals(const PageAnswers& answers, const Side& side)
{
    return answers[side.firstRow + 2].toUpper() == QLatin1String("A");
}

QString designationOf(const PageAnswers& answers, const Side& side)
{
    const bool plural = isPlural(answers, side.firstRow);
    if (appeals(answers, side))
        return QString::fromLatin1(plural ? side.pluralAppellant : side.singleAppellant);
    return QString::fromLatin1(plural ? side.plural : side.single);
}

} // namespace

void Calc59(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    answers.set(kPlaintiffs.designation, designationOf(answers, kPlaintiffs));
    answers.set(kDefendants.designation, designationOf(answers, kDefendants));

    // The plaintiffs appeal when their first row is marked; otherwise the
    // defendants do. Counsel signs for the side the notice names, so a mark
    // taken away or moved never leaves counsel signing for the other side.
    const Side& side = appeals(answers, kPlaintiffs) ? kPlaintiffs : kDefendants;
    const bool plural = isPlural(answers, side.firstRow);
    answers.set(20, answers[side.designation]);
    answers.setUnlessOverridden(10, answers[side.designation]);
    answers.setUnlessOverridden(11, answers[side.names]);
    for (const WordingRow& row : kAppellantWording)
        answers.setUnlessOverridden(
            row.answer,
            QString::fromLatin1(wordingFor(row, plural, genderClass(answers, side.firstRow + 1))));

    writeCopies(answers, kCopies);
    writeCapitalisedCopies(answers, kCaptionInCapitals);
}

void Defaults59(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
