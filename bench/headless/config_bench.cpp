// Target: reading a table costs at most twice the bare parse of its text.

#include <benchmark/benchmark.h>

#include "base/json.h"
#include "config/configs.h"
#include "support/base/test_configs.h"

namespace wardwell {
namespace {

/// The shipped file of this name, held in memory so that the disk is not measured.
std::shared_ptr<MemoryConfigStorage> Shipped(const std::string& name) {
    auto storage = std::make_shared<MemoryConfigStorage>();
    storage->Files[name] = SourceFolderStorage("content/Data/Configs/common")->ReadTextFile(name);
    return storage;
}

void BareParse(benchmark::State& state, const char* name) {
    const std::string text = Shipped(name)->ReadTextFile(name).value();
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}

template <class Getter>
void ReadTable(benchmark::State& state, const char* name, Getter table) {
    const auto storage = Shipped(name);
    for (auto _ : state) {
        const ConfigManager manager(storage, nullptr);
        benchmark::DoNotOptimize((manager.*table)().size());
    }
}

BENCHMARK_CAPTURE(BareParse, cabinet, "cabinet");
BENCHMARK_CAPTURE(ReadTable, cabinet, "cabinet", &ConfigManager::CabinetTable);
BENCHMARK_CAPTURE(BareParse, quest, "quest");
BENCHMARK_CAPTURE(ReadTable, quest, "quest", &ConfigManager::QuestTable);
BENCHMARK_CAPTURE(BareParse, bonus, "bonus");
BENCHMARK_CAPTURE(ReadTable, bonus, "bonus", &ConfigManager::BonusTable);

} // namespace
} // namespace wardwell
