/*
 * Lists the documents of the system by page number and finds one by number. Each row holds the
 * page number, its name for a sorted tree, a category, whether it is listed in the menu only, and
 * the Tag of the control that first gets the focus. documentPages() hands out the whole static
 * array as a span, and documentPage() returns a pointer into that same array, so the pointer holds
 * for the whole run. The numbers have gaps, so a number within 0..99 can still be no document.
 */
#include "core/DocumentPages.h"

#include <algorithm>
#include <iterator>

namespace scrivix {

namespace {

using Category = DocumentPage::Category;

// The documents of the system.
constexpr DocumentPage kPages[] = {
    {0, "Deed, Executor's Under Will", Category::RealEstate, false, 1001},
    {1, "Deed, Fiduciary's Statutory", Category::RealEstate, false, 206},
    {2, "Deed, With Life Estate Reservation", Category::RealEstate, false, 208},
    {3, "Deed, Mortgage", Category::RealEstate, false, 210},
    {4, "Deed, Quit-Claim", Category::RealEstate, false, 212},
    {5, "Deed, Quit-Claim From Corporation", Category::RealEstate, true, 0},
    {6, "Deed, Warranty", Category::RealEstate, false, 200},
    {7, "Deed, Warranty With Survivorship", Category::RealEstate, false, 202},
    {8, "Eviction, Complaint For", Category::RealEstate, false, 1001},
    {9, "Lease, Commercial", Category::RealEstate, false, 216},
    {10, "Lease, Residential", Category::RealEstate, false, 218},
    {11, "Mechanics Lien, Affidavit For", Category::RealEstate, false, 1001},
    {12, "Mechanics Lien, Satisfaction of", Category::RealEstate, false, 1001},
    {13, "Mortgage, Satisfaction of", Category::RealEstate, false, 1001},
    {14, "Promissory Note", Category::RealEstate, false, 2001},
    {15, "Purchase Agreement", Category::RealEstate, false, 222},
    {16, "Quit, Notice to", Category::RealEstate, false, 1001},
    {17, "Survivor, Spouse or Joint Affidavit", Category::RealEstate, false, 1001},
    {18, "Transfer on Death, Designation Affidavit", Category::RealEstate, false, 1001},
    {19, "Transfer on Death, Confirmation Affidavit", Category::RealEstate, false, 1001},
    {20, "Trust, Affidavit Of Transfer From", Category::RealEstate, false, 1001},
    {21, "Codicil", Category::EstatePlanning, false, 230},
    {22, "Domicile, Affidavit of", Category::EstatePlanning, false, 1001},
    {23, "Gift, Anatomical, By Next of Kin", Category::EstatePlanning, false, 1001},
    {24, "Gift, Inter Vivos", Category::EstatePlanning, false, 1001},
    {25, "Gift, Deed of", Category::EstatePlanning, false, 235},
    {26, "Gift, Acceptance of", Category::EstatePlanning, false, 237},
    {27, "Gift, Renunciation of", Category::EstatePlanning, false, 238},
    {28, "Living Will Declaration", Category::EstatePlanning, false, 1000},
    {29, "Power of Attorney, Durable/Non-Durable", Category::EstatePlanning, false, 239},
    {30, "Power of Attorney, Health Care", Category::EstatePlanning, false, 1001},
    {31, "Trust, Revocable", Category::EstatePlanning, false, 1001},
    {32, "Trust, Revocation of", Category::EstatePlanning, false, 242},
    {33, "Trust, Testamentary", Category::EstatePlanning, false, 244},
    {34, "Will, Pour Over", Category::EstatePlanning, false, 253},
    {35, "Will, Spouse, Children", Category::EstatePlanning, false, 258},
    {36, "Will, Single, Children", Category::EstatePlanning, false, 261},
    {37, "Will, Single, No Children", Category::EstatePlanning, false, 265},
    {44, "Will, Generic", Category::EstatePlanning, false, 0},
    {56, "Do Not Resuscitate", Category::EstatePlanning, false, 1},
    {59, "Appeal, Notice of", Category::Miscellaneous, false, 1001},
    {60, "Appearance, Notice of", Category::Miscellaneous, false, 1001},
    {61, "Attorney's Retainer Agreement", Category::Miscellaneous, false, 1001},
    {62, "Client's Rights, Notice", Category::Miscellaneous, false, 273},
    {63, "Cognovit Note", Category::Miscellaneous, false, 2001},
    {64, "Collection Letter", Category::Miscellaneous, false, 1001},
    {65, "Contingency Fee Contract", Category::Miscellaneous, false, 1001},
    {66, "Criminal Demand For Discovery", Category::Miscellaneous, false, 1001},
    {67, "Criminal Motion For Discovery", Category::Miscellaneous, false, 1001},
    {68, "Demand (Wrongdoer's) Letter", Category::Miscellaneous, false, 1001},
    {69, "Deposition, Notice of", Category::Miscellaneous, false, 1001},
    {70, "Dismissal, Stipulation For", Category::Miscellaneous, false, 1001},
    {71, "Enclosure Letter", Category::Miscellaneous, false, 1001},
    {72, "Medical Records, Request (HIPAA)", Category::Miscellaneous, false, 1001},
    {73, "Release, General", Category::Miscellaneous, false, 1001},
    {74, "Sales Tax, Certificate of Exemption", Category::Miscellaneous, false, 1001},
    {75, "Speed Letter, Blank Form", Category::Miscellaneous, false, 1001},
    {76, "(Reserved)", Category::Miscellaneous, true, 0},
    {77, "Wage Loss Verification Letter", Category::Miscellaneous, false, 1001},
    {78, "Gift, Anatomical", Category::EstatePlanning, false, 1001},
};

} // namespace

// The span shows the rows in their written order, so the rows must stay sorted by number for
// callers to get them in page order.
std::span<const DocumentPage> documentPages()
{
    return kPages;
}

const DocumentPage* documentPage(int pageNo)
{
    // Searches every row, so it does not depend on the order; the first row with the number wins.
    const auto it = std::find_if(std::begin(kPages), std::end(kPages), [pageNo](const DocumentPage& page) {
        return page.number == pageNo;
    });
    // Gaps give null: 40 and 57 have no row, and loading an answer file turns such a saved page
    // into -1. Page 76 has a row, marked menu-only and named "(Reserved)", so it counts as a
    // document here.
    return it == std::end(kPages) ? nullptr : &*it;
}

} // namespace scrivix
