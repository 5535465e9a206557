// Transfer on Death, Designation Affidavit: the owners of real property
// designate the beneficiaries to whom it passes on their death, with the
// share and estate each takes; a spouse may subordinate dower.

#include "rules/Calcs.h"
#include "rules/RuleFramework.h"
#include "rules/TransferAffidavitLists.h"

namespace scrivix {

namespace {

constexpr int kPage = 18;
constexpr int kOwners = 70;
constexpr int kBeneficiaries = 130;
constexpr int kSpouse = 55;
constexpr int kOwnerCapitals = 200;

constexpr WordingRow kOwnerWording[] = {
    {3, "depose and say", "deposes and says", "deposes and says", "deposes and says"},
    {4, "Affiants are", "Affiant is", "Affiant is", "Affiant is"},
    {7, "owners", "owner", "owner", "owner"},
    {14, "Affiants", "Affiant", "Affiant", "Affiant"},
    {16, "Affiants", "Affiant", "Affiant", "Affiant"},
    {22, "Affiants", "Affiant", "Affiant", "Affiant"},
    {40, "Affiants", "Affiant", "Affiant", "Affiant"},
    {17, "designate", "designates", "designates", "designates"},
    {19, "them", "him", "her", "it"},
    {23, "their", "his", "her", "its"},
    {41, "we", "I", "I", "I"},
    {42, "AFFIANTS", "AFFIANT", "AFFIANT", "AFFIANT"},
};

constexpr WordingRow kBeneficiaryWording[] = {
    {20, "beneficiaries", "beneficiary", "beneficiary", "beneficiary"},
    {56, "designations", "designation", "designation", "designation"},
    {58, "beneficiaries", "beneficiary", "beneficiary", "beneficiary"},
};

// The owners' names in capitals, rows 1 to 10.
constexpr CopyRow kOwnerCapitalCopies[] = {
    {200, 70},
    {201, 73},
    {202, 76},
    {203, 79},
    {204, 82},
    {205, 85},
    {206, 88},
    {207, 91},
    {208, 94},
    {209, 97},
};

// The whole beneficiary block, name, undivided interest and tenancy: rows 1
// to 5 into 24 to 38, rows 6 to 10 into 213 to 227.
constexpr auto kBeneficiaryCopies = [] {
    std::array<CopyRow, 30> copies{};
    for (int n = 0; n < 15; ++n) {
        copies[n] = {24 + n, 130 + n};
        copies[15 + n] = {213 + n, 145 + n};
    }
    return copies;
}();

// The beneficiary list prints from those copies, row after row.
constexpr auto kBeneficiaryListColumns = [] {
    std::array<int, 30> columns{};
    for (int n = 0; n < 30; ++n)
        columns[n] = kBeneficiaryCopies[n].target;
    return columns;
}();

constexpr DefaultsRow kDefaults[] = {
    {1, GlobalDefault::County, DefaultsRow::Form::Capitals},
    {11, GlobalDefault::County},
    {46, GlobalDefault::Month},
    {47, GlobalDefault::Year},
    {48, GlobalDefault::Notary},
    {49, GlobalDefault::AttorneyName},
    {50, GlobalDefault::BuildingDesignation},
    {51, GlobalDefault::StreetAddress},
    {52, GlobalDefault::CityStateZip},
    {53, GlobalDefault::TelephoneFax},
    {191, GlobalDefault::EMail},
    {192, GlobalDefault::SupremeCtRegNo},
};

const QString kDowerSubordination = QStringLiteral(
    "4.\\tab /*55/, spouse of the affiant named above, states that his or her dower rights are subordinate "
    "to "
    "the vesting of title to the real property in the transfer on death /*58/ named herein.\\par\\par ");

QString ownerCapacity(GenderClass)
{
    return QStringLiteral("Owner and Affiant");
}

} // namespace

void Calc18(TAnswer& store)
{
    PageAnswers answers(store, kPage);

    const int ownerCount = partyCount(answers, kOwners);
    writeWording(answers, kOwnerWording, isPlural(answers, kOwners), genderClass(answers, kOwners + 1));
    const int beneficiaryCount = partyCount(answers, kBeneficiaries);
    writeWording(answers, kBeneficiaryWording, isPlural(answers, kBeneficiaries), GenderClass::Neuter);

    writeCapitalisedCopies(answers, std::to_array<CopyRow>({{1, 1}}));
    addClosingPeriod(answers, 12);

    writeClauseSwitch(answers, 69, 39, kDowerSubordination);
    writeClauseSwitch(answers, 69, 54, QStringLiteral("5."), QStringLiteral("4."));

    writeCapitalisedCopies(answers, std::to_array<CopyRow>({{48, 48}}));

    // The spouse's name in capitals follows the last owner's; after the last
    // row that holds a name, so that an empty row in the list never lets the
    // spouse's name take an owner's place.
    writeCapitalisedCopies(answers, kOwnerCapitalCopies);
    const bool spouseSigns = !answers.isEmpty(kSpouse);
    int spouseCapital = kOwnerCapitals;
    for (int row = 0; row < PartyRows; ++row) {
        if (!answers.isEmpty(nameAnswer(kOwners, row)))
            spouseCapital = kOwnerCapitals + row + 1;
    }
    if (spouseSigns)
        answers.set(spouseCapital, answers[kSpouse].toUpper());

    QString namesOnly = signatureBlock(answers, kOwners, ownerCount);
    if (spouseSigns)
        namesOnly += QLatin1String("\\par\\par\\tab ") + QString(33, QLatin1Char('_')) +
                     QLatin1String("\\par\\tab ") + answers[kSpouse].toUpper();
    answers.set(199, namesOnly);

    // The affidavit signs with every signer's capacity under the name, the
    // spouse last; the jurat names the owners as persons, without the marital
    // status that follows their names at the head of the affidavit.
    QList<Signer> signers = signersOf(answers, kOwnerCapitalCopies, ownerCapacity);
    QStringList swearing;
    for (const CopyRow& copy : kOwnerCapitalCopies) {
        if (!answers.isEmpty(copy.source))
            swearing.append(answers[copy.source]);
    }
    if (spouseSigns) {
        signers.append({QStringLiteral("/*%1/").arg(spouseCapital), QStringLiteral("Spouse of the Affiant")});
        swearing.append(answers[kSpouse]);
    }
    answers.set(193, signatureBlockWithCapacities(signers));
    answers.set(194, joinedAsSentence(swearing));

    writeCopies(answers, kBeneficiaryCopies);
    answers.set(198, tabList(answers, kBeneficiaryListColumns, 3, beneficiaryCount, true));
}

void Defaults18(TAnswer& store, const GlobalDefaults& globals)
{
    PageAnswers answers(store, kPage);
    applyDefaults(answers, kDefaults, globals);
}

} // namespace scrivix
