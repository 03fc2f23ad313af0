// Runs the benchmarks with the test host's call log off, then prints one
// line per goal: "goal NAME FIGURE TARGET holds|short".
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <string>

#include "testhost/hostobject.h"

namespace {

struct Figures {
    // Seconds per iteration (CPU, or manual time where the benchmark sets it).
    std::map<std::string, double> cpu, real;
    std::map<std::string, std::map<std::string, double>> counters;
};

// A goal: a figure made of the runs' results, and the most it may be.
struct Goal {
    const char* name;
    double target;
    // False when a run it needs did not run (filtered out or skipped).
    bool (*figure)(const Figures&, double* out);
};

bool timeOf(const std::map<std::string, double>& m, const char* name, double* out)
{
    auto it = m.find(name);
    if (it == m.end() || it->second <= 0)
        return false;
    *out = it->second;
    return true;
}
bool ratio(const Figures& f, const char* lib, const char* base, double* out)
{
    double a, b;
    if (!timeOf(f.cpu, lib, &a) || !timeOf(f.cpu, base, &b))
        return false;
    *out = a / b;
    return true;
}
bool counter(const Figures& f, const char* run, const char* name, double* out)
{
    auto it = f.counters.find(run);
    if (it == f.counters.end())
        return false;
    auto jt = it->second.find(name);
    if (jt == it->second.end())
        return false;
    *out = jt->second;
    return true;
}

const Goal kGoals[] = {
    { "dispatch_vs_map", 0.5,
        [](const Figures& f, double* out) {
            return ratio(f, "BM_DispatchAlone", "BM_DispatchBareMap", out);
        } },
    { "ribbon_vs_baseline", 1.2,
        [](const Figures& f, double* out) {
            return ratio(f, "BM_RibbonRefresh", "BM_RibbonBaseline", out);
        } },
    { "sink_creation_us", 30,
        [](const Figures& f, double* out) {
            double s;
            if (!timeOf(f.real, "BM_MainWindowSink", &s))
                return false;
            *out = s * 1e6;
            return true;
        } },
    { "sink_creation_allocs", 16,
        [](const Figures& f, double* out) {
            return counter(f, "BM_MainWindowSink", "allocs", out);
        } },
    { "query_37600_vs_376", 1.2,
        [](const Figures& f, double* out) {
            return ratio(f, "BM_QueryScale/37600", "BM_QueryScale/376", out);
        } },
    { "pointer_move_vs_calls", 1.5,
        [](const Figures& f, double* out) {
            return ratio(f, "BM_PointerMove", "BM_PointerMoveBaseline", out);
        } },
    { "pointer_move_allocs", 0,
        [](const Figures& f, double* out) {
            return counter(f, "BM_PointerMove", "allocs_per_move", out);
        } },
    { "execute_allocs", 0,
        [](const Figures& f, double* out) {
            return counter(f, "BM_ExecuteDispatch", "allocs", out);
        } },
    { "integer_query_allocs", 0,
        [](const Figures& f, double* out) {
            return counter(f, "BM_IntegerQuery", "allocs", out);
        } },
};

// The run's name without the decorations the library adds
// ("/iterations:300/manual_time").
std::string plainName(const benchmark::BenchmarkReporter::Run& r)
{
    std::string name = r.run_name.function_name;
    if (!r.run_name.args.empty())
        name += "/" + r.run_name.args;
    return name;
}

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0)
                continue;
            const std::string name = plainName(r);
            m_figures.cpu[name] = r.cpu_accumulated_time / double(r.iterations);
            m_figures.real[name] = r.real_accumulated_time / double(r.iterations);
            for (const auto& [key, c] : r.counters)
                m_figures.counters[name][key] = c.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const Goal& g : kGoals) {
            double value = 0;
            if (!g.figure(m_figures, &value))
                continue;
            std::printf("goal %s %.3g %.3g %s\n", g.name, value, g.target,
                value <= g.target ? "holds" : "short");
        }
    }

private:
    Figures m_figures;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Measured runs build no call-log text; the baselines trace with it on.
    testhost::CallLog::setEnabled(false);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
