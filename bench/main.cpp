// Runs the benchmarks with the test host's call log off. Each goal's sides
// are run in turn, one right after the other, for a number of repetitions
// (the order of the two swapped every time), so drift of the machine falls
// on both sides alike; then one line per goal:
// "goal NAME MEDIAN TARGET holds|short|unstable spread LOW-HIGH".
// With --benchmark_filter the matching benchmarks run once each instead.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "testhost/hostobject.h"

namespace {

// What one run of one benchmark gave.
struct Result {
    double cpu = 0; // seconds per iteration
    double real = 0; // seconds per iteration (manual time where set)
    std::map<std::string, double> counters;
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

// Keeps the results of the runs since the last take; prints nothing.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations == 0)
                continue;
            Result& out = m_results[plainName(r)];
            out.cpu = r.cpu_accumulated_time / double(r.iterations);
            out.real = r.real_accumulated_time / double(r.iterations);
            for (const auto& [key, c] : r.counters)
                out.counters[key] = c.value;
        }
    }
    std::map<std::string, Result> take() { return std::move(m_results); }

private:
    std::map<std::string, Result> m_results;
};

enum class Figure { CpuRatio, RealMicros, Counter };

struct Goal {
    const char* name;
    double target;
    Figure figure;
    const char* first; // the library's side, or the only benchmark
    const char* second; // the baseline of a ratio
    const char* counter;
};

const Goal kGoals[] = {
    { "dispatch_vs_map", 0.5, Figure::CpuRatio, "BM_DispatchAlone", "BM_DispatchBareMap", nullptr },
    { "ribbon_vs_baseline", 1.2, Figure::CpuRatio, "BM_RibbonRefresh", "BM_RibbonBaseline",
        nullptr },
    { "sink_creation_us", 30, Figure::RealMicros, "BM_MainWindowSink", nullptr, nullptr },
    { "sink_creation_allocs", 16, Figure::Counter, "BM_MainWindowSink", nullptr, "allocs" },
    { "query_37600_vs_376", 1.2, Figure::CpuRatio, "BM_QueryScale/37600", "BM_QueryScale/376",
        nullptr },
    { "pointer_move_vs_calls", 1.5, Figure::CpuRatio, "BM_PointerMove", "BM_PointerMoveBaseline",
        nullptr },
    { "pointer_move_allocs", 0, Figure::Counter, "BM_PointerMove", nullptr, "allocs_per_move" },
    { "execute_allocs", 0, Figure::Counter, "BM_ExecuteDispatch", nullptr, "allocs" },
    { "integer_query_allocs", 0, Figure::Counter, "BM_IntegerQuery", nullptr, "allocs" },
};

// A figure's repetitions spread more than this around their median: unstable.
constexpr double kStableSpread = 0.15;

bool figureOf(const Goal& g, const std::map<std::string, Result>& results, double* out)
{
    auto first = results.find(g.first);
    if (first == results.end())
        return false;
    switch (g.figure) {
    case Figure::CpuRatio: {
        auto second = results.find(g.second);
        if (second == results.end() || second->second.cpu <= 0)
            return false;
        *out = first->second.cpu / second->second.cpu;
        return true;
    }
    case Figure::RealMicros:
        *out = first->second.real * 1e6;
        return true;
    case Figure::Counter: {
        auto c = first->second.counters.find(g.counter);
        if (c == first->second.counters.end())
            return false;
        *out = c->second;
        return true;
    }
    }
    return false;
}

// Runs one benchmark by its plain name (a decorated run matches too).
void runOne(Collector& collector, const std::string& name)
{
    benchmark::RunSpecifiedBenchmarks(&collector, "^" + name + "(/[a-z_]+(:[0-9]+)?)*$");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void runGoals(int repetitions)
{
    // The benchmark sets: a ratio's two sides run back to back.
    std::vector<std::vector<std::string>> sets;
    for (const Goal& g : kGoals) {
        std::vector<std::string> set { g.first };
        if (g.second)
            set.push_back(g.second);
        bool known = false;
        for (const auto& s : sets)
            known = known || s == set || (set.size() == 1 && s.front() == set.front());
        if (!known)
            sets.push_back(set);
    }

    Collector collector;
    std::map<std::string, std::vector<double>> figures;
    std::map<std::string, std::vector<double>> times;
    for (int rep = 0; rep < repetitions; ++rep) {
        std::map<std::string, Result> results;
        for (std::vector<std::string> set : sets) {
            if (rep % 2)
                std::reverse(set.begin(), set.end());
            for (const std::string& name : set)
                runOne(collector, name);
            for (auto& [name, r] : collector.take())
                results[name] = std::move(r);
        }
        for (const auto& [name, r] : results)
            times[name].push_back(r.cpu);
        for (const Goal& g : kGoals) {
            double value = 0;
            if (figureOf(g, results, &value))
                figures[g.name].push_back(value);
        }
        std::fprintf(stderr, "repetition %d of %d done\n", rep + 1, repetitions);
    }

    std::printf("%-28s %14s %22s\n", "benchmark", "median cpu ns", "spread");
    for (const auto& [name, v] : times) {
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        std::printf("%-28s %14.1f %10.1f-%-11.1f\n", name.c_str(), median(v) * 1e9, *low * 1e9,
            *high * 1e9);
    }
    std::printf("\n");
    for (const Goal& g : kGoals) {
        auto it = figures.find(g.name);
        if (it == figures.end() || it->second.empty())
            continue;
        const std::vector<double>& v = it->second;
        const double mid = median(v);
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        const bool unstable = *low < mid * (1 - kStableSpread) || *high > mid * (1 + kStableSpread);
        const char* verdict = unstable ? "unstable" : mid <= g.target ? "holds" : "short";
        std::printf(
            "goal %s %.3g %.3g %s spread %.3g-%.3g\n", g.name, mid, g.target, verdict, *low, *high);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Our own option: --repetitions=N (9 unless given, at least 7).
    int repetitions = 9;
    bool filtered = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--repetitions=", 14) == 0) {
            repetitions = std::max(7, std::atoi(argv[i] + 14));
            continue;
        }
        if (std::strncmp(argv[i], "--benchmark_filter=", 19) == 0)
            filtered = true;
        args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // Measured runs build no call-log text; the baselines trace with it on.
    testhost::CallLog::setEnabled(false);
    if (filtered)
        benchmark::RunSpecifiedBenchmarks();
    else
        runGoals(repetitions);
    benchmark::Shutdown();
    return 0;
}
