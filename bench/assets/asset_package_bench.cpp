// Opening the game's asset package (copy in, decipher, header checks, CRC-32, PhysicsFS mount,
// index) against only copying the same bytes in memory. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "engine/assets/asset_package.h"
#include "engine/assets/package_header.h"
#include "tools/asset_packer/asset_packer.h"

namespace {

// Any key: the engine holds none, the caller brings its cipher.
constexpr engine::AssetKey kKey = {0x42, 0x52, 0x57, 0x4C};

// About 4 MB: 200 sprite-like files of 16 KiB (half noise, half flat, as PNGs roughly are), a
// catalogue and templates.
const std::vector<uint8_t>& PackageBytes() {
    // Built once, on the first call, and shared by reference afterwards. The benchmarks fetch it
    // before their loops, so packing is never timed.
    static const std::vector<uint8_t> bytes = [] {
        // The fixed seed gives the same noise, and so the same input files, on every run.
        std::mt19937 random(7);
        std::vector<tools::PackFile> files;
        for (int i = 0; i < 200; ++i) {
            // Odd bytes are noise; even bytes hold j / 64, which climbs from 0 to 255 over the
            // 16384 bytes without wrapping. Bytes 128, 130 and so on up to 190 are all 2.
            std::vector<uint8_t> data(16384);
            for (size_t j = 0; j < data.size(); ++j)
                data[j] = j % 2 ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(j / 64);
            files.push_back({"sprites/s" + std::to_string(i) + ".png", std::move(data)});
        }
        for (int i = 0; i < 100; ++i) {
            std::string text = "{\"name\": \"T" + std::to_string(i) + "\", \"components\": [";
            for (int j = 0; j < 200; ++j)
                text += "{\"type\": \"Body\", \"mass\": " + std::to_string(j) + "},";
            // Every entry above ends in a comma, so an empty object closes the list and keeps the
            // JSON valid.
            text += "{}]}";
            files.push_back(
                {"templates/t" + std::to_string(i) + ".json", {text.begin(), text.end()}});
        }
        std::string error;
        auto packed = tools::AssetPacker::Pack(std::move(files), kKey, error);
        // No benchmark has input without the package, so a packing failure ends the whole program.
        if (!packed) {
            std::fprintf(stderr, "cannot pack: %s\n", error.c_str());
            std::abort();
        }
        return *packed;
    }();
    return bytes;
}

void BM_OpenPackage(benchmark::State& state) {
    const auto& source = PackageBytes();
    // The package is also destroyed inside the iteration, so the time covers closing it as well as
    // opening it.
    for (auto _ : state) {
        std::string error;
        auto package =
            engine::AssetPackage::Open(source, engine::AssetCipher::WithKey(kKey), error);
        if (!package) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(package.get());
    }
    // All four benchmarks count the same source size per iteration, which makes their throughput
    // figures directly comparable.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
    state.counters["package_bytes"] = static_cast<double>(source.size());
}

// The stages of Open on their own: decipher only, then decipher with the header and CRC checks.
void BM_DecipherOnly(benchmark::State& state) {
    const auto& source = PackageBytes();
    for (auto _ : state) {
        // Apply works in place, so each round needs a fresh copy of the enciphered bytes; reusing
        // one buffer would feed it its own output. The allocation and copy are therefore part of
        // the time.
        std::vector<uint8_t> copy = source;
        engine::AssetCipher::Apply(copy, kKey);
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

void BM_UnsealOnly(benchmark::State& state) {
    const auto& source = PackageBytes();
    for (auto _ : state) {
        // Copied inside the loop as in BM_DecipherOnly, so the gap between the two results is the
        // work beyond deciphering.
        std::vector<uint8_t> copy = source;
        std::string error;
        auto payload = engine::UnsealPackage(copy, engine::AssetCipher::WithKey(kKey), error);
        if (!payload) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

void BM_CopyRawBytes(benchmark::State& state) {
    const auto& source = PackageBytes();
    for (auto _ : state) {
        // The vector zero-fills its memory before memcpy overwrites it, so the baseline includes
        // an allocation and that fill.
        std::vector<uint8_t> copy(source.size());
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
        // Together with DoNotOptimize on the pointer, this makes the compiler treat the copied
        // bytes as read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

BENCHMARK(BM_OpenPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecipherOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnsealOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyRawBytes)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    // Prints through the base class first, then records plain iteration runs without errors.
    // Aggregates such as mean and median are left out, and with repetitions the last run under a
    // name replaces the earlier ones.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    // Keyed by full benchmark name. Values are in each benchmark's own display unit, milliseconds
    // for those registered here, so two entries can be divided only while their units match.
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Either entry can be absent, for example when a command-line filter leaves that benchmark
    // out. The ratio is then not printed, nor is it when the copy time is zero. With 12 ms to open
    // and 0.5 ms to copy it prints 24.0.
    auto open = reporter.seconds.find("BM_OpenPackage");
    auto copy = reporter.seconds.find("BM_CopyRawBytes");
    if (open != reporter.seconds.end() && copy != reporter.seconds.end() && copy->second > 0)
        std::printf("open / memcpy ratio: %.1f (package of %zu bytes)\n",
                    open->second / copy->second, PackageBytes().size());
    return 0;
}
