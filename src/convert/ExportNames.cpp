/*
 * Names exported documents: title() finds a page number's letter-style title in a fixed table, and
 * fileName() joins the client file's base name, " - " and that title, then adds the extension. A
 * page number without a row in the table gets "Page N". Only the joined name is filtered for
 * characters a file name cannot hold; the extension is added afterwards as given.
 */
#include "convert/ExportNames.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace scrivix {

namespace {

struct Title
{
    int page;
    const char* text;
};

// The documents as a preparer names them; the page table names them for a
// sorted tree ("Deed, Executor's Under Will").
constexpr Title kTitles[] = {
    {0, "Executor's Deed"},
    {1, "Fiduciary's Deed"},
    {2, "Deed With Life Estate Reservation"},
    {3, "Mortgage Deed"},
    {4, "Quit-Claim Deed"},
    {5, "Quit-Claim Deed From Corporation"},
    {6, "Warranty Deed"},
    {7, "Survivorship Deed"},
    {8, "Complaint for Eviction"},
    {9, "Commercial Lease"},
    {10, "Residential Lease"},
    {11, "Affidavit for Mechanic's Lien"},
    {12, "Satisfaction of Mechanic's Lien"},
    {13, "Satisfaction of Mortgage"},
    {14, "Promissory Note"},
    {15, "Purchase Agreement"},
    {16, "Notice to Leave the Premises"},
    {17, "Survivorship Affidavit"},
    {18, "Transfer on Death Designation Affidavit"},
    {19, "Transfer on Death Confirmation Affidavit"},
    {20, "Affidavit of Transfer From Trust"},
    {21, "Codicil"},
    {22, "Affidavit of Domicile"},
    {23, "Anatomical Gift by Next of Kin"},
    {24, "Inter Vivos Gift"},
    {25, "Deed of Gift"},
    {26, "Acceptance of Gift"},
    {27, "Renunciation of Gift"},
    {28, "Living Will Declaration"},
    {29, "Durable Power of Attorney"},
    {30, "Health Care Power of Attorney"},
    {31, "Revocable Trust"},
    {32, "Revocation of Trust"},
    {33, "Testamentary Trust"},
    {34, "Pour-Over Will"},
    {35, "Will (Spouse, Children)"},
    {36, "Will (Single, Children)"},
    {37, "Will (Single, No Children)"},
    {44, "Will"},
    {56, "Do Not Resuscitate Order"},
    {59, "Notice of Appeal"},
    {60, "Notice of Appearance"},
    {61, "Retainer Agreement"},
    {62, "Notice of Client's Rights"},
    {63, "Cognovit Note"},
    {64, "Collection Letter"},
    {65, "Contingency Fee Contract"},
    {66, "Demand for Discovery"},
    {67, "Motion for Discovery"},
    {68, "Demand Letter"},
    {69, "Notice of Deposition"},
    {70, "Stipulation for Dismissal"},
    {71, "Enclosure Letter"},
    {72, "Request for Medical Records"},
    {73, "General Release"},
    {74, "Sales Tax Exemption Certificate"},
    {75, "Speed Letter"},
    {77, "Wage Loss Verification Letter"},
    {78, "Anatomical Gift"},
};

} // namespace

QString ExportNames::title(int pageNo)
{
    // A linear search over the whole table, so row order does not matter and the first row with
    // the number wins.
    const auto it = std::find_if(std::begin(kTitles), std::end(kTitles), [pageNo](const Title& title) {
        return title.page == pageNo;
    });
    // A number without a row, such as 40 or 76, gives "Page 40" or "Page 76" rather than an empty
    // title.
    return it == std::end(kTitles) ? QStringLiteral("Page %1").arg(pageNo) : QString::fromUtf8(it->text);
}

QString ExportNames::fileName(const QString& clientFile, int pageNo, const QString& extension)
{
    // completeBaseName drops the folder and only the last suffix, so "Smith.estate.scx" gives
    // "Smith.estate"; an empty path or a file named just ".scx" gives an empty name.
    QString client = QFileInfo(clientFile).completeBaseName();
    if (client.isEmpty())
        client = QStringLiteral("Untitled");
    QString name = client + QStringLiteral(" - ") + title(pageNo);
    // A slash would make a folder of the name; the rest keeps names portable
    // to the client's Windows machine.
    for (QChar& c : name) {
        // For example, client "Smith: Jones.scx", page 6 and "pdf" give "Smith- Jones - Warranty
        // Deed.pdf".
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    }
    return name + QLatin1Char('.') + extension;
}

} // namespace scrivix
