// PDF conversion by LibreOffice: a batch of documents in one run against one
// run a document, in the same benchmark run. LibreOffice's start-up dominates
// a single conversion, so a batch pays it once.

#include "core/AnswerFile.h"
#include "core/TAnswer.h"
#include "rules/PageRules.h"
#include "template/DocumentAssembly.h"
#include "template/DocumentWriter.h"
#include "template/PdfConverter.h"
#include "template/TemplateMerge.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace scrivix;

namespace {

constexpr int kDocuments = 20;

// Twenty executor's deeds of different clients, as RTF files.
QStringList writeDeeds(const QString& folder)
{
    QStringList files;
    TemplateMerge merge;
    for (int n = 0; n < kDocuments; ++n) {
        TAnswer store(ruleSetFor);
        store.setText(0, 7, QStringLiteral("Decedent Number %1").arg(n));
        store.setText(0, 70, QStringLiteral("Executor Number %1").arg(n));
        store.setText(0, 71, QStringLiteral("F"));
        store.setText(0, 6, QStringLiteral("Executor Number %1").arg(n));
        store.setText(0, 21, QString::number(100000 + 1000 * n));
        store.setText(0, 34, QStringLiteral("Being Lot %1 of Maple Ridge | Franklin County, Ohio").arg(n));
        const QString file = QDir(folder).filePath(QStringLiteral("deed%1.rtf").arg(n));
        DocumentWriter::writeTo(file,
                                assembleDocument(store, 0, QStringLiteral(SCRIVIX_TEMPLATES_DIR), merge));
        files.append(file);
    }
    return files;
}

void BM_ConvertBatchInOneRun(benchmark::State& state)
{
    QTemporaryDir work;
    const QStringList deeds = writeDeeds(work.path());
    for (auto _ : state) {
        const QString problem =
            PdfConverter::convertAll(deeds, QStringLiteral("pdf"), work.filePath(QStringLiteral("pdf")));
        if (!problem.isEmpty())
            state.SkipWithError(problem.toLocal8Bit().constData());
    }
    state.counters["s_per_document"] = benchmark::Counter(
        double(kDocuments) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ConvertOneRunEach(benchmark::State& state)
{
    QTemporaryDir work;
    const QStringList deeds = writeDeeds(work.path());
    for (auto _ : state) {
        for (const QString& deed : deeds) {
            const QString problem =
                PdfConverter::convert(deed, QStringLiteral("pdf"), deed + QStringLiteral(".pdf"));
            if (!problem.isEmpty())
                state.SkipWithError(problem.toLocal8Bit().constData());
        }
    }
    state.counters["s_per_document"] = benchmark::Counter(
        double(kDocuments) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_ConvertBatchInOneRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertOneRunEach)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
