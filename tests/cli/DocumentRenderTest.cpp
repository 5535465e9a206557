// Every document a fixture client fills, produced as a preparer produces it
// (answers typed, party lists joined, documents assembled by scrivix-cli),
// rendered by LibreOffice in one run and read back as the signer reads it:
// no variable left over, no line separator, every party named, every text the
// preparer typed and every amount in words in print.

#include "QtPrinters.h"
#include "check/ScreenFile.h"
#include "cli/CliRun.h"
#include "core/AnswerFile.h"
#include "core/DocumentPages.h"
#include "core/TAnswer.h"
#include "core/TypedAnswers.h"
#include "rules/PageRules.h"
#include "rules/PartyLists.h"
#include "template/PdfConverter.h"
#include "text/Wording.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using scrivix::TAnswer;

namespace {

const QString kFixtures = QStringLiteral(SCRIVIX_FIXTURES_DIR);
const QString kScreens = QStringLiteral(SCRIVIX_SCREENS_DIR);

// One document of one fixture client.
struct Document
{
    QString fixture;
    int pageNo;
    QString scx;
    QString rtf;
    QList<int> typed;
};

// The answers a fixture types, by page.
QMap<int, QList<int>> typedAnswers(const QString& fixturePath)
{
    const QString text = QString::fromUtf8(contentsOf(fixturePath));
    TAnswer typed;
    scrivix::TypedAnswers::read(text, typed);
    QMap<int, QList<int>> answers;
    for (const int pageNo : scrivix::TypedAnswers::pages(text)) {
        for (int answerNo = 0; answerNo < TAnswer::AnswersPerPage; ++answerNo) {
            if (!typed.text(pageNo, answerNo).isEmpty())
                answers[pageNo].append(answerNo);
        }
    }
    return answers;
}

QString printedText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The names the fixture typed into the page's party lists.
QStringList partyNames(const TAnswer& store, int pageNo)
{
    QStringList names;
    const scrivix::ScreenFile screen =
        scrivix::ScreenFile::read(QDir(kScreens).filePath(QStringLiteral("page%1.psf").arg(pageNo)));
    for (const scrivix::ScreenFile::Control* button : screen.dialogButtons()) {
        if (const scrivix::PartyListParams* list = scrivix::PartyLists::partyListFor(button->tag)) {
            for (const scrivix::PartyLists::Row& row : scrivix::PartyLists::rowsOf(store, pageNo, *list)) {
                if (!row.name.isEmpty())
                    names.append(row.name);
            }
        }
    }
    return names;
}

const QRegularExpression kVariable(QStringLiteral(R"(/[*$%#&@^<+]\d{1,3}/)"));

// The texts a document must print: what the fixture typed on the page, as the
// rules left it (an amount rewritten as 412,500.00), and every amount the rules
// wrote out in words. Check marks, RTF clauses and texts made of variables are
// left to the other checks.
QStringList expectedTexts(const TAnswer& store, int pageNo, const QList<int>& typed)
{
    static const QRegularExpression inWords(QStringLiteral(R"(and \d\d/100$)"));
    QStringList texts;
    const auto expect = [&texts](const QString& answer) {
        const QString text = QString(answer).replace(QLatin1String(" | "), QLatin1String(" ")).simplified();
        if (text.size() > 1 && !text.contains(QLatin1Char('\\')) && !kVariable.match(text).hasMatch() &&
            !texts.contains(text))
            texts.append(text);
    };
    for (const int answerNo : typed)
        expect(store.text(pageNo, answerNo));
    for (int answerNo = 0; answerNo < TAnswer::AnswersPerPage; ++answerNo) {
        if (inWords.match(store.text(pageNo, answerNo)).hasMatch())
            expect(store.text(pageNo, answerNo));
    }
    return texts;
}

} // namespace

TEST(DocumentRender, EveryFixtureDocumentPrintsItsPartiesAndAmountsWithNothingLeftOver)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QStringList fixtures =
        QDir(kFixtures).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(fixtures.isEmpty());

    QList<Document> documents;
    QStringList rtfs;
    for (const QString& name : fixtures) {
        const QString fixture = QDir(kFixtures).filePath(name);
        const QString client = QFileInfo(name).completeBaseName();
        const QString scx = work.filePath(client + QStringLiteral(".scx"));
        const CliRun imported = cli({QStringLiteral("import"), fixture, scx});
        ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
        const QMap<int, QList<int>> typed = typedAnswers(fixture);
        const QList<int> pages = typed.keys();
        QStringList assemble = {QStringLiteral("assemble"), scx};
        for (const int pageNo : pages) {
            const CliRun joined = cli({QStringLiteral("join"), scx, QString::number(pageNo)});
            ASSERT_EQ(joined.status, 0) << joined.err.toStdString();
            assemble.append(QString::number(pageNo));
        }
        const QString outdir = work.filePath(client);
        const CliRun assembled = cli(assemble + QStringList{QStringLiteral("--outdir"), outdir});
        ASSERT_EQ(assembled.status, 0) << assembled.err.toStdString();
        // A fixture is a finished matter: nothing printed is left blank.
        EXPECT_EQ(assembled.err, QString()) << name.toStdString();
        for (const int pageNo : pages) {
            const QString rtf = QDir(outdir).filePath(client + QStringLiteral(" - ") +
                                                      QString::fromUtf8(scrivix::documentPage(pageNo)->name)
                                                          .replace(QLatin1Char('/'), QLatin1Char('-')) +
                                                      QStringLiteral(".rtf"));
            ASSERT_TRUE(QFileInfo::exists(rtf)) << rtf.toStdString();
            documents.append({name, pageNo, scx, rtf, typed.value(pageNo)});
            rtfs.append(rtf);
        }
    }

    // One LibreOffice run for every document; the names carry the client, so
    // they meet in one folder without clashing.
    const QString pdfFolder = work.filePath(QStringLiteral("pdf"));
    ASSERT_EQ(scrivix::PdfConverter::convertAll(rtfs, QStringLiteral("pdf"), pdfFolder), QString());

    for (const Document& document : documents) {
        SCOPED_TRACE(QStringLiteral("%1, page %2").arg(document.fixture).arg(document.pageNo).toStdString());
        const QString pdf =
            QDir(pdfFolder).filePath(QFileInfo(document.rtf).completeBaseName() + QStringLiteral(".pdf"));
        const QString text = printedText(pdf);
        const QString flat = text.simplified();
        ASSERT_FALSE(flat.isEmpty());
        EXPECT_FALSE(kVariable.match(text).hasMatch()) << kVariable.match(text).captured().toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('|')));

        scrivix::TAnswer store(scrivix::ruleSetFor);
        scrivix::AnswerFile::load(document.scx, store);
        store.Calculate(document.pageNo, false);
        for (const QString& name : partyNames(store, document.pageNo))
            EXPECT_TRUE(flat.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        // A date prints written out when its variable is a date's.
        for (const QString& answer : expectedTexts(store, document.pageNo, document.typed))
            EXPECT_TRUE(flat.contains(answer, Qt::CaseInsensitive) ||
                        flat.contains(scrivix::ConvertDate(answer), Qt::CaseInsensitive))
                << answer.toStdString();
    }
}
