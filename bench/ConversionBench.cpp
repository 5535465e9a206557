// PDF conversion: the warm converter (scrivix-convert, LibreOffice loaded
// once) against a fresh LibreOffice start, for one document and for a batch
// of twenty, in the same benchmark run. LibreOffice's start-up dominates a
// fresh conversion; the warm converter pays it once a session.

#include "convert/DocumentConverter.h"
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

// The number of deeds written, and the count each per-document rate divides by.
constexpr int kDocuments = 20;

// Twenty executor's deeds of different clients, as RTF files.
QStringList writeDeeds(const QString& folder)
{
    // Each deed gets its own store, so no answer carries over from the previous client. The prices
    // differ by n: deed 3 gets 103000. Deed N is written as deedN.rtf in folder.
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

// Converts all twenty deeds in one convertAll call per iteration, into the "pdf" subfolder. A
// non-empty returned string is a problem and skips the benchmark with that text.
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
    // kIsRate turns the count into documents per second, and kInvert turns that into seconds per
    // document. For example, 20 deeds in 10 s gives 2 per second, shown as 0.5.
    state.counters["s_per_document"] = benchmark::Counter(
        double(kDocuments) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Makes one convert call per deed, writing each PDF beside its deed with ".pdf" appended.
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

// The converter of this build, as the window keeps it: started once.
DocumentConverter& warmConverter()
{
    // A function-local static is built on the first call and shared by every warm benchmark in the
    // run. Later warm benchmarks therefore find it already started.
    static DocumentConverter converter(QStringLiteral(SCRIVIX_CONVERT_PATH), {});
    return converter;
}

// A conversion that succeeded but did not take the Warm route also skips, with the converter's
// warm problem as the message. This way a warm figure never includes some other route.
void checkWarm(benchmark::State& state, const QString& problem)
{
    if (!problem.isEmpty())
        state.SkipWithError(problem.toLocal8Bit().constData());
    else if (warmConverter().lastRoute() != DocumentConverter::Route::Warm)
        state.SkipWithError(warmConverter().warmProblem().toLocal8Bit().constData());
}

// Starting the helper (LibreOffice loads) and its first document.
void BM_WarmStartAndFirstDocument(benchmark::State& state)
{
    // This benchmark is registered first and runs one iteration, so in a full run it is the call
    // that starts the shared converter.
    QTemporaryDir work;
    const QStringList deeds = writeDeeds(work.path());
    for (auto _ : state)
        checkWarm(state,
                  warmConverter().convert(
                      deeds.first(), QStringLiteral("pdf"), deeds.first() + QStringLiteral(".pdf")));
}

// One document by the warm converter, as a preview or an export converts it.
void BM_WarmConvertOne(benchmark::State& state)
{
    QTemporaryDir work;
    const QStringList deeds = writeDeeds(work.path());
    // Warms the converter outside the timed loop, ignoring the result, so the start-up and first
    // document stay out of the timing.
    warmConverter().convert(
        deeds.first(), QStringLiteral("pdf"), work.filePath(QStringLiteral("warm-up.pdf")));
    int n = 0;
    for (auto _ : state) {
        // n++ % kDocuments cycles through the deeds, so iteration 21 converts deed 0 again.
        const QString& deed = deeds[n++ % kDocuments];
        checkWarm(state, warmConverter().convert(deed, QStringLiteral("pdf"), deed + QStringLiteral(".pdf")));
    }
}

// One document by a fresh LibreOffice start, as before the warm converter.
void BM_FreshConvertOne(benchmark::State& state)
{
    QTemporaryDir work;
    const QStringList deeds = writeDeeds(work.path());
    for (auto _ : state) {
        const QString problem = PdfConverter::convert(
            deeds.first(), QStringLiteral("pdf"), deeds.first() + QStringLiteral(".pdf"));
        if (!problem.isEmpty())
            state.SkipWithError(problem.toLocal8Bit().constData());
    }
}

// Twenty documents by the warm converter.
void BM_WarmConvertBatch(benchmark::State& state)
{
    QTemporaryDir work;
    const QStringList deeds = writeDeeds(work.path());
    warmConverter().convert(
        deeds.first(), QStringLiteral("pdf"), work.filePath(QStringLiteral("warm-up.pdf")));
    for (auto _ : state)
        checkWarm(
            state,
            warmConverter().convertAll(deeds, QStringLiteral("pdf"), work.filePath(QStringLiteral("pdf"))));
    state.counters["s_per_document"] = benchmark::Counter(
        double(kDocuments) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

// UseRealTime is needed because the conversion happens outside this thread, where CPU time would
// miss it. Slow benchmarks are held to one or three iterations.
BENCHMARK(BM_WarmStartAndFirstDocument)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WarmConvertOne)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreshConvertOne)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WarmConvertBatch)->Iterations(3)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertBatchInOneRun)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConvertOneRunEach)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    // The application object lives around every benchmark for the whole run.
    QCoreApplication app(argc, argv);
    // Takes the benchmark's own flags from the command line before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
