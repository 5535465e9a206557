// Appearance, Notice of: an attorney enters an appearance as counsel for a
// party to a pending case.

#include "rules/Calcs.h"
#include "rules/CourtPaperWording.h"

namespace scrivix {

namespace {

constexpr int kPage = 60;
constexpr int kPlaintiffs = 70;
constexpr int kDefendants = 100;

// The sides' designations in the caption, singular or plural.
constexpr WordingRow kPlaintiffsWord = {25, "Plaintiffs", "Plaintiff", "Plaintiff", "Plaintiff"};
constexpr WordingRow kDefendantsWord = {26, "Defendants", "Defendant", "Defendant", "Defendant"};

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::County},
    {8, GlobalDefault::AttorneyName},
    {13, GlobalDefault::StreetAddress},
    {14, GlobalDefault::CityStateZip},
    {15, GlobalDefault::TelephoneFax},
    {16, GlobalDefault::SupremeCtRegNo},
    {21, GlobalDefault::Month},
    {22, GlobalDefault::Year},
    {7, GlobalDefault::EMail},
};

QString sideWord(const PageAnswers& answers, const WordingRow& word, int firstRow)
{
    return QString::fromLatin1(wordingFor(word, isPlural(answers, firstRow), GenderClass::Neuter));
}

} // namespace

void Calc60(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    answers.set(kPlaintiffsWord.answer, sideWord(answers, kPlaintiffsWord, kPlaintiffs));
    answers.set(kDefendantsWord.answer, sideWord(answers, kDefendantsWord, kDefendants));

    // The client is the plaintiffs when their first row is marked "C",
    // otherwise the defendants.
    const bool forPlaintiffs = answers[kPlaintiffs + 2].toUpper() == QLatin1String("C");
    answers.set(9, answers[forPlaintiffs ? 4 : 5]);
    answers.set(10,
                forPlaintiffs ? sideWord(answers, kPlaintiffsWord, kPlaintiffs)
                              : sideWord(answers, kDefendantsWord, kDefendants));

    writeCapitalisedCopies(answers, kCaptionInCapitals);
    answers.set(11, answers[8]);
    answers.set(23, answers[11].toUpper());
    // With no client named yet the designation stands alone, never followed
    // by a dangling comma.
    const QString& names = answers[9];
    answers.set(12, names.isEmpty() ? answers[10] : answers[10] + QLatin1String(", ") + names);
    answers.set(24, names.isEmpty() ? answers[10] : answers[10] + QLatin1Char(' ') + names);
}

void Defaults60(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
