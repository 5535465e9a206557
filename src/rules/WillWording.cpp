/*
 * Fills the wording the family wills share from fixed tables: the testator's title and pronouns,
 * the executors' words in a page's thirteen slots, the successors' pronoun and the guardians'
 * noun. Each word is picked through wordingFor, so plural wins over gender. The signing step
 * writes capitalised copies before the testator's signature refers to the title by variable.
 */
#include "rules/WillWording.h"

namespace scrivix {

namespace {

// Each row's answer is an offset from the first word, not an answer number. The plural and neuter
// columns are empty.
constexpr WordingRow kTestatorWords[] = {
    {0, "", "Testator", "Testatrix", ""},
    {1, "", "his", "her", ""},
    {2, "", "his", "her", ""},
    {3, "", "Testator", "Testatrix", ""},
    {4, "", "Testator", "Testatrix", ""},
};

// One executor's words; the noun's plural comes from the page.
constexpr WordingRow kExecutorWords[] = {
    {0, "", "Executor", "Executrix", "Executor"},
    {0, "them", "him", "her", "it"},
    {0, "they", "he", "she", "it"},
    {0, "their", "his", "her", "its"},
};

// Indexes by enum value, so kExecutorWords must keep the order Noun, Object, Subject, Possessive;
// its answer fields are never read.
const WordingRow& executorWord(ExecutorWord word)
{
    return kExecutorWords[static_cast<int>(word)];
}

constexpr int kGenderColumn = 1;

// The executors' list keeps five rows; the successors' rows follow it.
constexpr int kExecutorRows = 5;

// Only the first five rows are checked, leaving out the successors. Empty rows are skipped, so a
// list with no names counts as all women.
bool everyExecutorAWoman(const PageAnswers& answers, int firstExecutor)
{
    for (int row = 0; row < kExecutorRows; ++row) {
        const int name = nameAnswer(firstExecutor, row);
        if (!answers.isEmpty(name) && genderClass(answers, name + kGenderColumn) != GenderClass::Feminine)
            return false;
    }
    return true;
}

// The title in capitals, and the witnesses' names under their lines.
constexpr CopyRow kFamilyWillCapitals[] = {{40, 1}, {53, 53}, {56, 56}};

// Every row is AsSet, so nothing is capitalised; the place and date globals fill two separate runs
// of answers.
constexpr DefaultsRow kFamilyWillDefaults[] = {
    {3, GlobalDefault::PoliticalSubdivision},
    {4, GlobalDefault::City},
    {5, GlobalDefault::County},
    {38, GlobalDefault::Month},
    {39, GlobalDefault::Year},
    {47, GlobalDefault::PoliticalSubdivision},
    {48, GlobalDefault::City},
    {49, GlobalDefault::County},
    {51, GlobalDefault::Month},
    {52, GlobalDefault::Year},
    {59, GlobalDefault::AttorneyName},
    {60, GlobalDefault::BuildingDesignation},
    {61, GlobalDefault::StreetAddress},
    {62, GlobalDefault::CityStateZip},
    {63, GlobalDefault::TelephoneFax},
    {64, GlobalDefault::EMail},
    {65, GlobalDefault::SupremeCtRegNo},
};

} // namespace

void writeTestatorWords(PageAnswers& answers, int genderAnswer, int firstWord)
{
    const GenderClass gender = genderClass(answers, genderAnswer);
    // The testator is always singular: plural is passed as false.
    for (const WordingRow& row : kTestatorWords)
        answers.set(firstWord + row.answer, QString::fromLatin1(wordingFor(row, false, gender)));
}

void writeExecutorWords(PageAnswers& answers,
                        int firstExecutor,
                        const ExecutorSlots& slots,
                        const ExecutorPlural& plural)
{
    // Two executors both marked "F" give "Executrixes" with kExecutorsPlural; if either is "M" the
    // noun is "Executors".
    const bool several = isPlural(answers, firstExecutor);
    const GenderClass gender = genderClass(answers, firstExecutor + kGenderColumn);
    const char* pluralNoun = everyExecutorAWoman(answers, firstExecutor) ? plural.feminineNoun : plural.noun;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // A slot holding 0 is not written on this page.
        if (slots[slot] == 0)
            continue;
        const ExecutorWord word = kExecutorSlotWords[slot];
        // The Noun row's plural column is empty, so in the plural the page's noun replaces it. The
        // pronouns take "them", "they" or "their".
        const char* text = several && word == ExecutorWord::Noun
                               ? pluralNoun
                               : wordingFor(executorWord(word), several, gender);
        answers.set(slots[slot], QString::fromLatin1(text));
    }
}

QString successorPronoun(const PageAnswers& answers, int firstSuccessor)
{
    // Several successors give "them"; otherwise the first successor's gender picks the pronoun.
    return QString::fromLatin1(wordingFor(executorWord(ExecutorWord::Object),
                                          isPlural(answers, firstSuccessor),
                                          genderClass(answers, firstSuccessor + kGenderColumn)));
}

QString guardianNoun(const PageAnswers& answers, int firstGuardian)
{
    return isPlural(answers, firstGuardian) ? QStringLiteral("Guardians") : QStringLiteral("Guardian");
}

QString testatorSignature(const QString& name, const QString& title)
{
    // A single person signer: 33 underscores, then the name, then the title on lines below.
    return signatureBlockWithCapacities({Signer{name, title, false}});
}

void writeFamilyWillSigning(PageAnswers& answers)
{
    writeCapitalisedCopies(answers, kFamilyWillCapitals);
    answers.set(193, testatorSignature(QStringLiteral("/*40/"), QStringLiteral("/*42/")));
}

void applyFamilyWillDefaults(PageAnswers& answers, const GlobalDefaults& globals)
{
    // Fills only answers still empty.
    applyDefaults(answers, kFamilyWillDefaults, globals);
}

} // namespace scrivix
