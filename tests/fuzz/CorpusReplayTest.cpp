#include "FuzzHarnesses.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace scrivix::fuzz;

namespace {

// The seed corpus of a harness, and the inputs that once broke it.
QStringList corpusFiles(const char* harness)
{
    QStringList files;
    for (const char* corpus : {"corpus", "regression"}) {
        const QString folder = QDir(QStringLiteral(SCRIVIX_FUZZ_DIR)).filePath(QLatin1String(corpus));
        QDirIterator it(QDir(folder).filePath(QLatin1String(harness)), QDir::Files);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    return files;
}

class CorpusReplay : public ::testing::TestWithParam<NamedHarness>
{
};

} // namespace

// Every input a harness was ever fed that mattered runs through it again:
// the fuzzer's findings stay fixed, in an ordinary build as in the sanitized one.
TEST_P(CorpusReplay, EveryKeptInputPassesItsHarness)
{
    const NamedHarness harness = GetParam();
    const QStringList files = corpusFiles(harness.name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus for " << harness.name;
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        try {
            harness.run(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        } catch (const FuzzFailure& failure) {
            ADD_FAILURE() << path.toStdString() << ": " << failure.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << path.toStdString() << ": escaped " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses,
                         CorpusReplay,
                         ::testing::ValuesIn(kHarnesses),
                         [](const ::testing::TestParamInfo<NamedHarness>& info) {
                             // "answer-file" as AnswerFile
                             std::string name;
                             bool capital = true;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (*c != '-')
                                     name += capital ? char(std::toupper(*c)) : *c;
                                 capital = *c == '-';
                             }
                             return name;
                         });
