#include "core/DocumentPages.h"

#include <algorithm>
#include <iterator>

namespace scrivix {

namespace {

using Category = DocumentPage::Category;

// The documents of the system.
constexpr DocumentPage kPages[] = {
    {0, "Deed, Executor's Under Will", Category::RealEstate, false},
    {1, "Deed, Fiduciary's Statutory", Category::RealEstate, false},
    {2, "Deed, With Life Estate Reservation", Category::RealEstate, false},
    {3, "Deed, Mortgage", Category::RealEstate, false},
    {4, "Deed, Quit-Claim", Category::RealEstate, false},
    {5, "Deed, Quit-Claim From Corporation", Category::RealEstate, true},
    {6, "Deed, Warranty", Category::RealEstate, false},
    {7, "Deed, Warranty With Survivorship", Category::RealEstate, false},
    {8, "Eviction, Complaint For", Category::RealEstate, false},
    {9, "Lease, Commercial", Category::RealEstate, false},
    {10, "Lease, Residential", Category::RealEstate, false},
    {11, "Mechanics Lien, Affidavit For", Category::RealEstate, false},
    {12, "Mechanics Lien, Satisfaction of", Category::RealEstate, false},
    {13, "Mortgage, Satisfaction of", Category::RealEstate, false},
    {14, "Promissory Note", Category::RealEstate, false},
    {15, "Purchase Agreement", Category::RealEstate, false},
    {16, "Quit, Notice to", Category::RealEstate, false},
    {17, "Survivor, Spouse or Joint Affidavit", Category::RealEstate, false},
    {18, "Transfer on Death, Designation Affidavit", Category::RealEstate, false},
    {19, "Transfer on Death, Confirmation Affidavit", Category::RealEstate, false},
    {20, "Trust, Affidavit Of Transfer From", Category::RealEstate, false},
    {21, "Codicil", Category::EstatePlanning, false},
    {22, "Domicile, Affidavit of", Category::EstatePlanning, false},
    {23, "Gift, Anatomical, By Next of Kin", Category::EstatePlanning, false},
    {24, "Gift, Inter Vivos", Category::EstatePlanning, false},
    {25, "Gift, Deed of", Category::EstatePlanning, false},
    {26, "Gift, Acceptance of", Category::EstatePlanning, false},
    {27, "Gift, Renunciation of", Category::EstatePlanning, false},
    {28, "Living Will Declaration", Category::EstatePlanning, false},
    {29, "Power of Attorney, Durable/Non-Durable", Category::EstatePlanning, false},
    {30, "Power of Attorney, Health Care", Category::EstatePlanning, false},
    {31, "Trust, Revocable", Category::EstatePlanning, false},
    {32, "Trust, Revocation of", Category::EstatePlanning, false},
    {33, "Trust, Testamentary", Category::EstatePlanning, false},
    {34, "Will, Pour Over", Category::EstatePlanning, false},
    {35, "Will, Spouse, Children", Category::EstatePlanning, false},
    {36, "Will, Single, Children", Category::EstatePlanning, false},
    {37, "Will, Single, No Children", Category::EstatePlanning, false},
    {44, "Will, Generic", Category::EstatePlanning, false},
    {56, "Do Not Resuscitate", Category::EstatePlanning, false},
    {59, "Appeal, Notice of", Category::Miscellaneous, false},
    {60, "Appearance, Notice of", Category::Miscellaneous, false},
    {61, "Attorney's Retainer Agreement", Category::Miscellaneous, false},
    {62, "Client's Rights, Notice", Category::Miscellaneous, false},
    {63, "Cognovit Note", Category::Miscellaneous, false},
    {64, "Collection Letter", Category::Miscellaneous, false},
    {65, "Contingency Fee Contract", Category::Miscellaneous, false},
    {66, "Criminal Demand For Discovery", Category::Miscellaneous, false},
    {67, "Criminal Motion For Discovery", Category::Miscellaneous, false},
    {68, "Demand (Wrongdoer's) Letter", Category::Miscellaneous, false},
    {69, "Deposition, Notice of", Category::Miscellaneous, false},
    {70, "Dismissal, Stipulation For", Category::Miscellaneous, false},
    {71, "Enclosure Letter", Category::Miscellaneous, false},
    {72, "Medical Records, Request (HIPAA)", Category::Miscellaneous, false},
    {73, "Release, General", Category::Miscellaneous, false},
    {74, "Sales Tax, Certificate of Exemption", Category::Miscellaneous, false},
    {75, "Speed Letter, Blank Form", Category::Miscellaneous, false},
    {76, "(Reserved)", Category::Miscellaneous, true},
    {77, "Wage Loss Verification Letter", Category::Miscellaneous, false},
    {78, "Gift, Anatomical", Category::EstatePlanning, false},
};

} // namespace

std::span<const DocumentPage> documentPages()
{
    return kPages;
}

const DocumentPage* documentPage(int pageNo)
{
    const auto it = std::find_if(std::begin(kPages), std::end(kPages), [pageNo](const DocumentPage& page) {
        return page.number == pageNo;
    });
    return it == std::end(kPages) ? nullptr : &*it;
}

} // namespace scrivix
