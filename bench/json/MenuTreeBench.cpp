// Mapping a menu tree of about 5,000 nodes onto records, against decoding the same text alone.
// The mapping figure includes the decode, so the printed ratio is the whole cost of typed answers
// relative to a plain parse.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace {

using namespace vindel::platform::json;

struct NodeVO : Record {
    std::string Code, Description, Name;
    int NodeId = 0, NodeTypeId = 0;
    VINDEL_RECORD(NodeVO, Record, field("Code", &NodeVO::Code), field("Description", &NodeVO::Description),
                  field("Name", &NodeVO::Name), field("NodeId", &NodeVO::NodeId), field("NodeTypeId", &NodeVO::NodeTypeId))
};

struct NavigationVO : Record {
    int Level = 0;
    NodeVO ChildNode;
    std::string DisciplineCode;
    bool Enable = false;
    VINDEL_RECORD(NavigationVO, Record, field("Level", &NavigationVO::Level), field("ChildNode", &NavigationVO::ChildNode),
                  field("DisciplineCode", &NavigationVO::DisciplineCode), field("Enable", &NavigationVO::Enable))
};

struct NodeResponseVO : Record {
    bool Blocked = false, BlockedByHomework = false;
    int ContentType = 0, DisciplineId = 0;
    bool IndicatedNode = false;
    int HomeworkId = 0, IndicationType = 0, MaxScore = 0, MediaType = 0;
    std::string MediaName, LevelName;
    int NodeScore = 0;
    bool NotifiedNode = false, RemedialdNode = false;
    std::string URL;
    bool NewContent = false;
    int UnfinishedModules = 0, GoodProficiencyModules = 0, RegularProficiencyModules = 0, BadProficiencyModules = 0,
        NeverDoneProficiencyModules = 0, NodeProficiency = 0, Stars = 0;
    bool Trophy = false;
    NavigationVO Navigation;
    int UserIndicationNodeId = 0;
    using N = NodeResponseVO;
    VINDEL_RECORD(NodeResponseVO, Record, field("Blocked", &N::Blocked), field("BlockedByHomework", &N::BlockedByHomework),
                  field("ContentType", &N::ContentType), field("DisciplineId", &N::DisciplineId),
                  field("IndicatedNode", &N::IndicatedNode), field("HomeworkId", &N::HomeworkId),
                  field("IndicationType", &N::IndicationType), field("MaxScore", &N::MaxScore),
                  field("MediaType", &N::MediaType), field("MediaName", &N::MediaName), field("LevelName", &N::LevelName),
                  field("NodeScore", &N::NodeScore), field("NotifiedNode", &N::NotifiedNode),
                  field("RemedialdNode", &N::RemedialdNode), field("URL", &N::URL), field("NewContent", &N::NewContent),
                  field("UnfinishedModules", &N::UnfinishedModules),
                  field("GoodProficiencyModules", &N::GoodProficiencyModules),
                  field("RegularProficiencyModules", &N::RegularProficiencyModules),
                  field("BadProficiencyModules", &N::BadProficiencyModules),
                  field("NeverDoneProficiencyModules", &N::NeverDoneProficiencyModules),
                  field("NodeProficiency", &N::NodeProficiency), field("Stars", &N::Stars), field("Trophy", &N::Trophy),
                  field("Navigation", &N::Navigation), field("UserIndicationNodeId", &N::UserIndicationNodeId))
};

// One typed kind per depth; each but the last lists its children through a write-only setter.
struct ModuleVO : NodeResponseVO {
    int idAvaliacao = 0;
    bool IsAdvancedModule = false;
    VINDEL_RECORD(ModuleVO, NodeResponseVO, field("idAvaliacao", &ModuleVO::idAvaliacao),
                  field("IsAdvancedModule", &ModuleVO::IsAdvancedModule))
};

template <typename Child, const char* Name>
struct Parent : NodeResponseVO {
    std::vector<Child> children;
    void setChildren(std::vector<Child> items) { children = std::move(items); }
    VINDEL_RECORD(Parent, NodeResponseVO, setter("Children", &Parent::setChildren))
};

constexpr char kSkill[] = "Skill", kAxis[] = "Axis", kLevel[] = "Level", kArea[] = "Area", kRoot[] = "Root";
using SkillVO = Parent<ModuleVO, kSkill>;
using AxisVO = Parent<SkillVO, kAxis>;
using LevelVO = Parent<AxisVO, kLevel>;
using AreaVO = Parent<LevelVO, kArea>;
using RootVO = Parent<AreaVO, kRoot>;

const int kFanOut[] = {4, 4, 4, 6, 12};  // areas, levels per area, axes, skills, modules per skill

nlohmann::json makeNode(int depth, int& nextId, int& count) {
    ++count;
    const int id = nextId++;
    nlohmann::json node = {
        {"Blocked", id % 3 == 0}, {"BlockedByHomework", false}, {"ContentType", 0}, {"DisciplineId", id % 7},
        {"IndicatedNode", id % 11 == 0}, {"HomeworkId", 0}, {"IndicationType", id % 5}, {"MaxScore", 100},
        {"MediaType", 0}, {"MediaName", "Mídia " + std::to_string(id)}, {"LevelName", "6º ano"},
        {"NodeScore", id % 100}, {"NotifiedNode", false}, {"RemedialdNode", id % 13 == 0},
        {"URL", "conteudos/" + std::to_string(id) + "/index.html"}, {"NewContent", false}, {"UnfinishedModules", 2},
        {"GoodProficiencyModules", 3}, {"RegularProficiencyModules", 1}, {"BadProficiencyModules", 0},
        {"NeverDoneProficiencyModules", 4}, {"NodeProficiency", id % 4}, {"Stars", id % 4}, {"Trophy", id % 2 == 0},
        {"Navigation",
         {{"Level", depth}, {"DisciplineCode", "MAT"}, {"Enable", true},
          {"ChildNode",
           {{"Code", "N" + std::to_string(id)}, {"Description", "Habilidade de frações e decimais"},
            {"Name", "Nó " + std::to_string(id)}, {"NodeId", id}, {"NodeTypeId", depth == 5 ? 2 : 1}}}}},
        {"UserIndicationNodeId", 0},
    };
    if (depth == 5) {
        node["idAvaliacao"] = id;
        node["IsAdvancedModule"] = id % 9 == 0;
    } else {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < kFanOut[depth]; ++i) children.push_back(makeNode(depth + 1, nextId, count));
        node["Children"] = std::move(children);
    }
    return node;
}

struct Tree {
    std::string text;
    int nodes = 0;
};

const Tree& tree() {
    static const Tree t = [] {
        Tree out;
        int nextId = 1;
        out.text = toText(makeNode(0, nextId, out.nodes));
        return out;
    }();
    return t;
}

void BM_PlainParse(benchmark::State& state) {
    const Tree& t = tree();
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(t.text);
        benchmark::DoNotOptimize(value);
    }
    state.counters["nodes"] = t.nodes;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.text.size()));
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

void BM_MapOntoRecords(benchmark::State& state) {
    const Tree& t = tree();
    for (auto _ : state) {
        Result<RootVO> root = parse<RootVO>(t.text);
        if (!root) state.SkipWithError(root.error().message().c_str());
        benchmark::DoNotOptimize(root);
    }
    state.counters["nodes"] = t.nodes;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.text.size()));
}
BENCHMARK(BM_MapOntoRecords)->Unit(benchmark::kMillisecond);

// The same work when the caller keeps the decoded tree: every text is copied instead of moved.
void BM_MapKeepingTheTree(benchmark::State& state) {
    const Tree& t = tree();
    for (auto _ : state) {
        const nlohmann::json value = nlohmann::json::parse(t.text);
        Result<RootVO> root = map<RootVO>(value);
        if (!root) state.SkipWithError(root.error().message().c_str());
        benchmark::DoNotOptimize(root);
    }
    state.counters["nodes"] = t.nodes;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.text.size()));
}
BENCHMARK(BM_MapKeepingTheTree)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatio() const {
        auto plain = times_.find("BM_PlainParse");
        if (plain == times_.end() || plain->second <= 0) return;
        std::printf("\nmenu tree: %d nodes, %zu bytes\n", tree().nodes, tree().text.size());
        for (const char* name : {"BM_MapOntoRecords", "BM_MapKeepingTheTree"}) {
            auto mapped = times_.find(name);
            if (mapped != times_.end())
                std::printf("%s / BM_PlainParse = %.2fx (target <= 1.50x)\n", name, mapped->second / plain->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
