// Gift, Inter Vivos: a donor gives personal property to one or more donees,
// here and now and irrevocably, delivers it, and the donees accept it.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/SignersByName.h"

#include <QStringList>

namespace scrivix {

namespace {

constexpr int kPage = 24;
constexpr int kDonees = 70; // name and address
constexpr int kDoneeNames = 190;

// Each donee's name and address, row by row, into 25/26 ... 43/44.
constexpr CopyRow kDoneeCopies[] = {
    {25, 70}, {26, 71}, {27, 73}, {28, 74}, {29, 76}, {30, 77}, {31, 79}, {32, 80}, {33, 82}, {34, 83},
    {35, 85}, {36, 86}, {37, 88}, {38, 89}, {39, 91}, {40, 92}, {41, 94}, {42, 95}, {43, 97}, {44, 98},
};

// The donees sign their acceptance by the copies of their names.
constexpr CopyRow kDoneeNameCopies[] = {
    {25, 70},
    {27, 73},
    {29, 76},
    {31, 79},
    {33, 82},
    {35, 85},
    {37, 88},
    {39, 91},
    {41, 94},
    {43, 97},
};

constexpr WordingRow kDoneeWording[] = {
    {195, "Donees", "Donee", "Donee", "Donee"},
};

constexpr CopyRow kCopies[] = {{13, kDoneeNames}, {15, kDoneeNames}};
constexpr CopyRow kDonorInCapitals[] = {{17, 1}};

constexpr int kGiftList = 199;
constexpr int kAcceptance = 194;

constexpr DefaultsRow kDefaults[] = {
    {3, GlobalDefault::PoliticalSubdivision},
    {4, GlobalDefault::City},
    {5, GlobalDefault::County},
    {6, GlobalDefault::State},
    {18, GlobalDefault::AttorneyName},
    {19, GlobalDefault::BuildingDesignation},
    {20, GlobalDefault::StreetAddress},
    {21, GlobalDefault::CityStateZip},
    {22, GlobalDefault::TelephoneFax},
    {61, GlobalDefault{}, DefaultsRow::Form::TodayInWords},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The donees with their addresses, one a line, name and address parted by a
// tab, printed through the copies of the rows. Every row that holds a name is
// listed, wherever it stands: a donee typed below an empty row is not dropped,
// and the empty row leaves no blank line.
QString giftList(const PageAnswers& answers)
{
    QStringList lines;
    for (int row = 0; row < PartyRows; ++row) {
        if (!answers.isEmpty(nameAnswer(kDonees, row))) {
            const int nameCopy = kDoneeCopies[2 * row].target;
            const int addressCopy = kDoneeCopies[2 * row + 1].target;
            lines.append(QStringLiteral("/*%1/\\tab /*%2/").arg(nameCopy).arg(addressCopy));
        }
    }
    return lines.join(QLatin1String("\\par "));
}

} // namespace

void Calc24(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeCopies(answers, kDoneeCopies);
    answers.set(kGiftList, giftList(answers));
    addClosingPeriod(answers, 14);
    writeCapitalisedCopies(answers, kDonorInCapitals);
    writeCopies(answers, kCopies);

    writeWording(answers, kDoneeWording, isPlural(answers, kDonees), GenderClass::Neuter);
    // Every donee signs the acceptance with "Donee" under the name; a church or
    // a foundation through its officer.
    answers.set(
        kAcceptance,
        signatureBlockWithCapacities(signersByName(answers, kDoneeNameCopies, QStringLiteral("Donee"))));
}

void Defaults24(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
