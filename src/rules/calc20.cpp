// Trust, Affidavit Of Transfer From: the trustee swears to the trust, its
// grantors and the trustee's authority, and to the transfer of the trust's
// real property to the persons listed with their addresses.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/TransferAffidavitLists.h"

namespace scrivix {

namespace {

constexpr int kPage = 20;
constexpr int kGrantors = 70;
constexpr int kTransferees = 130; // name and address

constexpr WordingRow kGrantorWording[] = {
    {8, "names", "name", "name", "name"},
    {9, "grantors", "grantor", "grantor", "grantor"},
    {10, "are", "is", "is", "is"},
};

// The transferees' names and addresses, row by row.
constexpr CopyRow kTransfereeCopies[] = {
    {19, 130}, {20, 131}, {21, 133}, {22, 134}, {23, 136}, {24, 137}, {40, 139},
    {41, 140}, {42, 142}, {43, 143}, {44, 145}, {45, 146}, {46, 148}, {47, 149},
    {48, 151}, {49, 152}, {50, 154}, {51, 155}, {52, 157}, {53, 158},
};

// The list prints from those copies.
constexpr auto kTransfereeListColumns = [] {
    std::array<int, std::size(kTransfereeCopies)> columns{};
    for (std::size_t n = 0; n < columns.size(); ++n)
        columns[n] = kTransfereeCopies[n].target;
    return columns;
}();

constexpr CopyRow kCapitals[] = {{26, 2}, {30, 30}};

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::County},
    {14, GlobalDefault::County},
    {28, GlobalDefault::Month},
    {29, GlobalDefault::Year},
    {30, GlobalDefault::Notary},
    {31, GlobalDefault::AttorneyName},
    {32, GlobalDefault::BuildingDesignation},
    {33, GlobalDefault::StreetAddress},
    {34, GlobalDefault::CityStateZip},
    {35, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

// The template sets its own period after answer 7, so a typed one goes.
void removeClosingPeriod(PageAnswers& answers, int answer)
{
    const QString& text = answers[answer];
    if (text.endsWith(QLatin1Char('.')))
        answers.set(answer, text.chopped(1));
}

} // namespace

void Calc20(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    writeWording(answers, kGrantorWording, isPlural(answers, kGrantors), GenderClass::Neuter);
    const int transfereeCount = partyCount(answers, kTransferees);
    writeCopies(answers, kTransfereeCopies);
    answers.set(199, tabList(answers, kTransfereeListColumns, 2, transfereeCount, false));
    writeCapitalisedCopies(answers, std::to_array<CopyRow>({{1, 1}}));
    removeClosingPeriod(answers, 7);
    answers.set(15, answers[3]);
    addClosingPeriod(answers, 17);
    writeCapitalisedCopies(answers, kCapitals);

    // The trustee signs with the office under the name.
    const QList<Signer> trustee = {{QStringLiteral("/*26/"), QStringLiteral("/*5/ of /*15/")}};
    answers.set(193, signatureBlockWithCapacities(trustee));
}

void Defaults20(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
