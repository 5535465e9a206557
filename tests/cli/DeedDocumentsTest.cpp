// The deeds end to end: answer files through scrivix-cli assemble, the
// documents rendered by LibreOffice to PDF and read back as text and as
// words placed on pages, as the attorney who signs and records them reads them.

#include "QtPrinters.h"
#include "cli/CliRun.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Reads a literal as UTF-8, so accented names such as María reach the answers intact.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// U+2612 is the ballot box with an X and U+2610 the empty ballot box, the two forms a printed
// checkbox takes.
const QString kChecked = QString(QChar(0x2612));
const QString kEmpty = QString(QChar(0x2610));

// One printed page: its words in reading order and where the text stands, in
// inches from the page's top and left edges.
struct Page
{
    QString text;
    // top and left start huge and bottom and right start at zero, so the first word's box replaces
    // all four through min and max; a page with no words keeps these values.
    double top = 1e9;
    double bottom = 0;
    double left = 1e9;
    double right = 0;
};

// A deed as printed: the whole text on one line, and its pages.
struct Deed
{
    // The whole deed on one line, built by rendered from the pages' texts.
    QString text;
    QList<Page> pages;
    // The assembled RTF's raw bytes, kept for the ASCII and font-size checks.
    QByteArray rtf;

    // The page that holds a phrase, or -1.
    int pageOf(const QString& phrase) const
    {
        // Pages are searched in order, so a phrase found on several pages gives the first. A
        // phrase split across a page break is on none and gives -1.
        for (int n = 0; n < pages.size(); ++n) {
            if (pages.at(n).text.contains(phrase))
                return n;
        }
        return -1;
    }
};

QByteArray pdftotext(const QStringList& arguments)
{
    // Runs pdftotext with the given arguments and returns only its standard output.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // A run that does not finish within 60 seconds fails the test through EXPECT, but whatever
    // output was read is still returned.
    EXPECT_TRUE(process.waitForFinished(60000));
    return process.readAllStandardOutput();
}

// The pages of a PDF: their text line by line, and the box that the
// words of each fill, from pdftotext.
QList<Page> pagesOf(const QString& pdf)
{
    QList<Page> pages;
    // With -bbox, pdftotext writes XHTML with one page element per page and one word element per
    // word. Each word's xMin, yMin, xMax and yMax give its box in points, measured from the page's
    // top-left corner.
    QXmlStreamReader xml(pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    // Points to inches: a word with yMin 216 stands 216 / 72 = 3 inches from the top.
    constexpr double pointsPerInch = 72.0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A page element starts a new Page, and each later word widens the box of the last page. A
        // word met before any page is skipped.
        if (xml.name() == QLatin1String("page")) {
            pages.append(Page());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            Page& page = pages.last();
            const auto at = [&xml](const char* name) {
                return xml.attributes().value(QLatin1String(name)).toDouble() / pointsPerInch;
            };
            // The top is the smallest yMin of the page's words and the bottom the largest yMax;
            // left and right come likewise from xMin and xMax, so the box encloses all of the
            // page's text.
            page.top = std::min(page.top, at("yMin"));
            page.bottom = std::max(page.bottom, at("yMax"));
            page.left = std::min(page.left, at("xMin"));
            page.right = std::max(page.right, at("xMax"));
        }
    }
    // A malformed bbox output would leave the boxes partial, so a parse error fails the test.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Pages end in a form feed.
    const QStringList texts =
        QString::fromUtf8(pdftotext({QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
            .split(QLatin1Char('\f'));
    // A second run with -layout gives the text. value(n) yields an empty string if there are fewer
    // pieces than pages. simplified collapses the layout's spacing, and the added space keeps the
    // last word of one page from fusing with the first word of the next when pages are joined.
    for (int n = 0; n < pages.size(); ++n)
        pages[n].text = texts.value(n).simplified() + QLatin1Char(' ');
    return pages;
}

// The document of a page as LibreOffice prints it, from answers set through the tool.
Deed rendered(const QTemporaryDir& dir, int pageNo, const QStringList& assignments)
{
    // All three files use fixed names in the caller's folder, so each call needs its own
    // QTemporaryDir or it reuses the previous client file.
    const QString scx = dir.filePath(QStringLiteral("client.scx"));
    const QString rtf = dir.filePath(QStringLiteral("deed.rtf"));
    const QString pdf = dir.filePath(QStringLiteral("deed.pdf"));
    const QString page = QString::number(pageNo);
    // set first stores the given answers for the page in the client file. assemble then merges
    // them into that page's template from the source templates folder and converts the result to
    // PDF.
    CliRun run = cli(QStringList({QStringLiteral("set"), scx, page}) + assignments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    run = cli({QStringLiteral("assemble"),
               scx,
               page,
               QStringLiteral("-o"),
               rtf,
               QStringLiteral("--pdf"),
               pdf,
               QStringLiteral("--templates"),
               QStringLiteral(SCRIVIX_TEMPLATES_DIR)});
    // Each step's status is checked; the stderr in the message shows why a run failed.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    Deed deed;
    deed.rtf = contentsOf(rtf);
    // Every RTF byte must be below 0x80, so characters such as the í in María must reach the
    // document as RTF escapes, not raw bytes.
    for (const char byte : deed.rtf)
        EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << "the document is not 7-bit ASCII";
    // The PDF is read for its per-page text and boxes, and the deed's text is built from them.
    deed.pages = pagesOf(pdf);
    for (const Page& printed : deed.pages)
        deed.text += printed.text;
    // Joining the pages leaves a trailing space, and simplifying again yields single spaces
    // throughout, so phrases that wrap lines or cross a page break can still be matched.
    deed.text = deed.text.simplified();
    return deed;
}

// The answers of a realistic executor's deed, less the executors.
QStringList executorsDeed(const QStringList& executors)
{
    // The executors' own answers come first, followed by the matter's fixed answers, which each
    // matter in the signing-attorney test shares.
    return executors +
           QStringList{s("1=Smith 2026-014"),
                       s("2=Franklin"),
                       s("3=Ohio"),
                       s("4=Franklin"),
                       s("5=2025 EST 001234"),
                       s("7=Robert A. Smith"),
                       s("8=Instrument No. 200104170081234"),
                       s("9=15th"),
                       s("10=March"),
                       s("11=2026"),
                       s("21=212500"),
                       s("23=Carl Buyer and Dora Buyer"),
                       s("130=Carl Buyer"),
                       s("131=M"),
                       s("133=Dora Buyer"),
                       s("134=F"),
                       s("25=456 Elm Street, Columbus, Ohio 43201"),
                       s("31=City"),
                       s("32=Columbus"),
                       s("33=Franklin"),
                       s("34=Being Lot Number Twenty-Seven (27) of Maple Ridge Subdivision, as recorded in "
                         "Plat Book 50, Page 12, Recorder's Office, Franklin County, Ohio"),
                       s("35=010-123456-00"),
                       s("40=456 Elm Street, Columbus, Ohio 43201"),
                       s("41=16th"),
                       s("42=March"),
                       s("43=2026"),
                       s("44=3/4/2026"),
                       s("48=X"),
                       s("52=FRANKLIN"),
                       s("61=March"),
                       s("62=2026"),
                       s("63=Jane R. Doe"),
                       s("64=John Q. Lawyer"),
                       s("65=Suite 400"),
                       s("66=65 East State Street"),
                       s("67=Columbus, Ohio 43215"),
                       s("46=(614) 555-0100"),
                       s("191=jlawyer@example.com"),
                       s("192=0012345")};
}

// The answers of a realistic fiduciary's deed, less the fiduciaries and what they act for.
QStringList fiduciarysDeed(const QStringList& fiduciaries)
{
    // The caller's fiduciary answers lead, followed by the answers every fiduciary matter below
    // shares.
    return fiduciaries + QStringList{s("5=99000.50"),
                                     s("7=Carl Buyer"),
                                     s("130=Carl Buyer"),
                                     s("131=M"),
                                     s("9=Franklin"),
                                     s("10=City"),
                                     s("11=Columbus"),
                                     s("12=Instrument No. 201905170012345"),
                                     s("14=77 Elm Street, Columbus, Ohio 43215"),
                                     s("17=Being Lot 7 of Maple Grove, as recorded in Plat Book 12, Page 4"),
                                     s("18=11th"),
                                     s("19=March"),
                                     s("20=2026"),
                                     s("21=010-000777-00"),
                                     s("23=77 Elm Street, Columbus, Ohio 43215"),
                                     s("25=Ohio"),
                                     s("29=Franklin"),
                                     s("33=12th"),
                                     s("35=March"),
                                     s("36=2026"),
                                     s("37=Jane R. Doe"),
                                     s("38=John Q. Lawyer"),
                                     s("39=Suite 400"),
                                     s("40=65 East State Street"),
                                     s("41=Columbus, Ohio 43215"),
                                     s("43=(614) 555-0100"),
                                     s("191=jlawyer@example.com"),
                                     s("192=0012345")};
}

} // namespace

TEST(DeedDocuments, ExecutorsDeedPrintsTheExecutrixAndHerGrantees)
{
    QTemporaryDir dir;
    // Only a few answers are set on page 0, so the check covers what those answers turn into once
    // merged.
    const QString text = rendered(dir,
                                  0,
                                  {s("6=Mar\u00eda Jos\u00e9 Garc\u00eda"),
                                   s("70=Mar\u00eda Jos\u00e9 Garc\u00eda"),
                                   s("71=F"),
                                   s("7=Robert Smith"),
                                   s("21=12500"),
                                   s("23=Carl Buyer and Dora Buyer"),
                                   s("130=Carl Buyer"),
                                   s("133=Dora Buyer"),
                                   s("34=Lot 42 of Riverside Estates"),
                                   s("48=X"),
                                   s("50="),
                                   s("63=Nora Public")})
                             .text;
    // The name must appear as typed and again in capitals on the signature line, where the
    // accented letters are uppercased too. The answer 12500 must print both in words and as
    // 12,500.00.
    for (const char* expected :
         {"Mar\u00eda Jos\u00e9 Garc\u00eda",
          "MAR\u00cdA JOS\u00c9 GARC\u00cdA Executrix of the Estate of Robert Smith, Deceased",
          "Executrix",
          "her hand",
          "Robert Smith",
          "Twelve Thousand Five Hundred and 00/100",
          "12,500.00",
          "Carl Buyer and Dora Buyer",
          "Grantees",
          "Lot 42 of Riverside Estates.",
          "NORA PUBLIC"})
        EXPECT_TRUE(text.contains(s(expected))) << expected << "\n" << text.toStdString();
    // The exemption is not claimed; a certificate of transfer has no place in
    // a sale under the will's power of sale, whatever the answer file holds.
    EXPECT_TRUE(text.contains(kEmpty)) << text.toStdString();
    // Only empty boxes may print; a single checked box fails the test.
    EXPECT_FALSE(text.contains(kChecked)) << text.toStdString();
    EXPECT_FALSE(text.contains(s("certificate of transfer"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("/*"))) << "an answer variable was left unmerged";
}

TEST(DeedDocuments, FiduciarysDeedPrintsTwoGrantorsAndTheirSignatureLines)
{
    QTemporaryDir dir;
    // Page 1 with two named grantors, each given its own signer answers.
    const QString text = rendered(dir,
                                  1,
                                  {s("1=Ann Able and Bob Baker"),
                                   s("70=Ann Able"),
                                   s("71=F"),
                                   s("73=Bob Baker"),
                                   s("74=M"),
                                   s("3=Trustees"),
                                   s("5=$99,000.50"),
                                   s("7=Carl Buyer"),
                                   s("8=the Able Family Trust"),
                                   s("17=Lot 7 of Maple Grove"),
                                   s("45=X"),
                                   s("37=Nora Public")})
                             .text;
    // The amount typed with a dollar sign and comma, $99,000.50, must still print in words and in
    // figures. Each grantor's capitalised name must carry the capacity and trust that were
    // answered.
    for (const char* expected : {"Ann Able and Bob Baker",
                                 "Grantors",
                                 "their hands",
                                 "grant",
                                 "Ninety Nine Thousand and 50/100",
                                 "99,000.50",
                                 "ANN ABLE Trustees of the Able Family Trust",
                                 "BOB BAKER Trustees of the Able Family Trust",
                                 "Carl Buyer",
                                 "Lot 7 of Maple Grove",
                                 "NORA PUBLIC"})
        EXPECT_TRUE(text.contains(s(expected))) << expected << "\n" << text.toStdString();
    // With 45=X set, at least one box is checked and at least one is left empty.
    EXPECT_TRUE(text.contains(kChecked) && text.contains(kEmpty)) << text.toStdString();
    // A signature line is 33 underscores in a row: two grantors plus the notary make 3.
    EXPECT_EQ(text.count(QString(33, QLatin1Char('_'))), 3) << "a line for each grantor and the notary";
    // They sign as trustees, not as GRANTORS.
    EXPECT_FALSE(text.contains(s("GRANTOR"))) << text.toStdString();
}

// Realistic matters, read as the attorney who signs and records them: every
// signer's capacity under the name, the statutory words, the acknowledgement,
// and the recorder's page format.
TEST(DeedDocuments, ReadAsTheSigningAttorneyReadsThem)
{
    // Each matter names a page, its full answers, phrases that must appear and phrases that must
    // not. Every matter then runs through the same certificate, layout and signing-page checks
    // below.
    const struct
    {
        const char* name;
        int page;
        QStringList answers;
        std::vector<const char*> expected;
        std::vector<const char*> unexpected;
    } matters[] = {
        {"one executrix",
         0,
         executorsDeed({s("6=Mary A. Smith"), s("70=Mary A. Smith"), s("71=F"), s("50=X")}),
         {"the said Mary A. Smith, Executrix of the Estate of Robert A. Smith, deceased, has hereunto set "
          "her hand "
          "this 15th day of March, 2026.",
          "MARY A. SMITH Executrix of the Estate of Robert A. Smith, Deceased",
          "The foregoing instrument was acknowledged before me this 16th day of March, 2026, by Mary A. "
          "Smith, "
          "Executrix of the Estate of Robert A. Smith, deceased.",
          "This instrument prepared by: John Q. Lawyer, Attorney at Law"},
         {}},
        {"an executor and an executrix",
         0,
         executorsDeed({s("6=John P. Smith and Mary Jones"),
                        s("70=John P. Smith"),
                        s("71=M"),
                        s("73=Mary Jones"),
                        s("74=F")}),
         {"JOHN P. SMITH Executor of the Estate of Robert A. Smith, Deceased",
          "MARY JONES Executrix of the Estate of Robert A. Smith, Deceased",
          "acknowledged before me this 16th day of March, 2026, by John P. Smith and Mary Jones, Executors "
          "of the "
          "Estate of Robert A. Smith, deceased."},
         {"EXECUTORS"}},
        {"a trust company as executor",
         0,
         executorsDeed({s("6=Ohio Valley Trust Company"), s("70=Ohio Valley Trust Company"), s("71=")}),
         {"OHIO VALLEY TRUST COMPANY, Executor of the Estate of Robert A. Smith, Deceased By:",
          "Its:",
          "has hereunto set its hand",
          "of Ohio Valley Trust Company, a",
          "corporation, on behalf of the corporation, Executor of the Estate of Robert A. Smith, deceased."},
         {}},
        {"one administratrix under a court order",
         1,
         fiduciarysDeed(
             {s("1=Mary A. Jones"),
              s("70=Mary A. Jones"),
              s("71=F"),
              s("3=Administratrix"),
              s("8=the Estate of Harold Jones, Deceased"),
              s("13=the order of the Probate Court of Franklin County, Ohio, in Case No. 2025 EST 004411"),
              s("45=X")}),
         {"Mary A. Jones, Administratrix of the Estate of Harold Jones, Deceased (the \u201cGrantor\u201d), "
          "by the "
          "power conferred by the order of the Probate Court of Franklin County, Ohio, in Case No. 2025 EST "
          "004411, "
          "and every other power, for Ninety Nine Thousand and 50/100 Dollars ($99,000.50) paid, grants, "
          "with "
          "fiduciary covenants, to Carl Buyer, whose tax-mailing address is 77 Elm Street, Columbus, Ohio "
          "43215, the "
          "following real property:",
          "MARY A. JONES Administratrix of the Estate of Harold Jones, Deceased",
          "acknowledged before me this 12th day of March, 2026, by Mary A. Jones, Administratrix of the "
          "Estate of "
          "Harold Jones, Deceased.",
          "hereunto set her hand this 11th day of March, 2026."},
         {"GRANTOR", "estate or trust", "appointed by"}},
        {"three co-trustees under the trust instrument, one of them a trust company",
         1,
         fiduciarysDeed({s("1=Ann Able, Bob Baker and Buckeye Trust Company"),
                         s("70=Ann Able"),
                         s("71=F"),
                         s("73=Bob Baker"),
                         s("74=M"),
                         s("76=Buckeye Trust Company"),
                         s("77="),
                         s("3=Co-Trustees"),
                         s("47=Co-Trustee"),
                         s("8=the Able Family Trust dated May 1, 2001"),
                         s("13=the trust instrument")}),
         {"Ann Able, Bob Baker and Buckeye Trust Company, Co-Trustees of the Able Family Trust dated May 1, "
          "2001 (the "
          "\u201cGrantors\u201d), by the power conferred by the trust instrument, and every other power,",
          "paid, grant, with fiduciary covenants, to Carl Buyer",
          "ANN ABLE Co-Trustee of the Able Family Trust dated May 1, 2001",
          "BOB BAKER Co-Trustee of the Able Family Trust dated May 1, 2001",
          "BUCKEYE TRUST COMPANY, Co-Trustee of the Able Family Trust dated May 1, 2001 By:",
          "by Ann Able, Bob Baker and",
          "of Buckeye Trust Company, a",
          "corporation, on behalf of the corporation, Co-Trustees of the Able Family Trust dated May 1, "
          "2001."},
         {"GRANTOR", "estate or trust"}},
    };
    for (const auto& m : matters) {
        // A fresh folder per matter, since rendered reuses fixed file names.
        QTemporaryDir dir;
        const Deed deed = rendered(dir, m.page, m.answers);
        const QString& text = deed.text;
        // The matter's name leads each failure message, because all the matters share these loops.
        for (const char* expected : m.expected)
            EXPECT_TRUE(text.contains(s(expected))) << m.name << ": " << expected << "\n"
                                                    << text.toStdString();
        for (const char* unexpected : m.unexpected)
            EXPECT_FALSE(text.contains(s(unexpected))) << m.name << ": " << unexpected << "\n"
                                                       << text.toStdString();

        // The certificate holds nothing but the certificate, and its no-oath
        // statement stands above the notary's signature.
        EXPECT_FALSE(text.contains(s("Acknowledged by"))) << m.name;
        // indexOf gives -1 when the statement is missing.
        const qsizetype noOath =
            text.indexOf(s("This is an acknowledgment clause. No oath or affirmation was "
                           "administered to the signer with regard to the notarial act."));
        // This check must stand apart from the next: a missing statement's -1 is less than any
        // found notary line and would pass the ordering check alone.
        EXPECT_GE(noOath, 0) << m.name;
        // The statement must come before the notary's capitalised name and title.
        EXPECT_LT(noOath, text.indexOf(s("JANE R. DOE Notary Public"))) << m.name;
        EXPECT_FALSE(text.contains(QLatin1String("/*")))
            << m.name << ": an answer variable was left unmerged";

        // The recorder's page format: a blank top of 3 inches on the first
        // page and 1.5 inches on the others, an inch at the sides and bottom,
        // no type under 10 points.
        EXPECT_EQ(deed.pages.size(), 2) << m.name;
        // continue skips the layout checks, so pages.at(1) is never read on a one-page render; the
        // wrong count has already been recorded.
        if (deed.pages.size() < 2)
            continue;
        // The first page's text must start 3 inches down and later pages' text 1.5 inches down,
        // each within 0.15 inch.
        EXPECT_NEAR(deed.pages.at(0).top, 3.0, 0.15) << m.name;
        EXPECT_NEAR(deed.pages.at(1).top, 1.5, 0.15) << m.name;
        for (const Page& page : deed.pages) {
            // These bounds allow 0.05 inch of slack: text must be no nearer than 0.95 inch to the
            // left edge, no farther right than 7.55 inches and no lower than 10.05 inches from the
            // top.
            EXPECT_GE(page.left, 0.95) << m.name;
            EXPECT_LE(page.right, 7.55) << m.name;
            EXPECT_LE(page.bottom, 10.05) << m.name;
        }
        // In RTF, \fsN sets the font size in half-points, so \fs20 is 10 points and any smaller N
        // fails. The doubled backslashes make the regex match one literal backslash.
        const QRegularExpression fontSize(QStringLiteral("\\\\fs(\\d+)"));
        for (const auto& size : fontSize.globalMatch(QString::fromLatin1(deed.rtf)))
            EXPECT_GE(size.captured(1).toInt(), 20) << m.name << ": type under 10 points";

        // The signatures and the certificate stand together on the last page,
        // which holds more than the preparer's block.
        const int signing = deed.pageOf(s("WITNESS WHEREOF"));
        EXPECT_EQ(signing, deed.pages.size() - 1) << m.name;
        // The notary's certificate must share the signing page.
        EXPECT_EQ(deed.pageOf(s("My commission expires")), signing) << m.name;
        // The preparer's block on the signing page means the last page holds more than that block
        // alone.
        EXPECT_EQ(deed.pageOf(s("This instrument prepared by")), signing) << m.name;
    }
}
