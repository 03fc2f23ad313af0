// Runs the benchmarks, then prints each library benchmark against its baseline.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {
// Pairs "BM_X" with the baseline named after it in the table below.
const std::map<std::string, std::string> kBaselines = {
    {"BM_QueryRegisteredInteger", "BM_BaselineMapLookup"},
    {"BM_RibbonRefresh", "BM_BaselineRibbonRefresh"},
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            m_times[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [lib, base] : kBaselines) {
            auto a = m_times.find(lib), b = m_times.find(base);
            if (a != m_times.end() && b != m_times.end() && b->second > 0)
                std::printf("%s: %.1f ns vs %s: %.1f ns, ratio %.2f\n", lib.c_str(), a->second,
                            base.c_str(), b->second, a->second / b->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
