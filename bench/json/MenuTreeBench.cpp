// Answers from text onto records, the way the app reads them, through the tree decoder and map() (the
// path answers took before) and through parse() (the path they take now), side by side on the same
// bytes: a menu tree of about 5,000 nodes (3.25 MB) and a task list of 10,000 tasks. Each figure is
// the whole decode + map; the ratio printed is old time / new time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/business/service/vo/apps/task/TaskRecords.h"
#include "platform/json/Mapper.h"
#include "platform/json/Writer.h"

namespace {

using namespace vindel::platform::json;

// The innermost record of each node. The key strings listed in these records have to match the
// ones makeNode() writes, so rename them in both places.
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

// Fields shared by all depths of the tree. The key "RemedialdNode" is spelled the same way in
// makeNode(), and the two must stay equal.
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
    // The leaf kind, found at depth 5. makeNode() writes these two keys there and nowhere else, in
    // place of "Children".
    int idAvaliacao = 0;
    bool IsAdvancedModule = false;
    VINDEL_RECORD(ModuleVO, NodeResponseVO, field("idAvaliacao", &ModuleVO::idAvaliacao),
                  field("IsAdvancedModule", &ModuleVO::IsAdvancedModule))
};

template <typename Child, const char* Name>
struct Parent : NodeResponseVO {
    std::vector<Child> children;
    // Takes the list by value and moves it in, so a caller that hands over a temporary pays for no
    // copy of the subtree.
    void setChildren(std::vector<Child> items) { children = std::move(items); }
    VINDEL_RECORD(Parent, NodeResponseVO, setter("Children", &Parent::setChildren))
};

// Named arrays are needed because a string literal can't be a template argument. The aliases below
// nest from the leaf up: RootVO is depth 0, and ModuleVO, inside SkillVO, is depth 5.
constexpr char kSkill[] = "Skill", kAxis[] = "Axis", kLevel[] = "Level", kArea[] = "Area", kRoot[] = "Root";
using SkillVO = Parent<ModuleVO, kSkill>;
using AxisVO = Parent<SkillVO, kAxis>;
using LevelVO = Parent<AxisVO, kLevel>;
using AreaVO = Parent<LevelVO, kArea>;
using RootVO = Parent<AreaVO, kRoot>;

// Indexed by the depth of the parent, 0 to 4; depth 5 has no children and never reads it. The
// totals per depth are 1, 4, 16, 64, 384 and 4,608, which makes 5,077 nodes. A new entry would
// also need another Parent alias and a new leaf depth in makeNode().
const int kFanOut[] = {4, 4, 4, 6, 12};  // areas, levels per area, axes, skills, modules per skill

// Builds one node and, by recursion, everything below it. nextId and count are shared through
// references by the whole walk. A node takes its id before its children do, so ids run parent
// first: root 1, first area 2, and so on down to the first module, 6.
nlohmann::json makeNode(int depth, int& nextId, int& count) {
    ++count;
    const int id = nextId++;
    // Values follow from the id alone, so each run decodes the same content. Node 6 gets Blocked
    // true, DisciplineId 6, IndicationType 1, Stars 2 and Trophy true. nlohmann::json turns a
    // braced list into an object only if each element is a pair that starts with a string; one odd
    // element would make it an array.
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
        // Moved, since a copy here would duplicate the whole subtree again at each level on the
        // way up.
        node["Children"] = std::move(children);
    }
    return node;
}

struct Tree {
    std::string text;
    int nodes = 0;
};

// Built on the first call and then kept, so the old and new paths read the same bytes. The
// benchmarks that go through run() fetch the text as an argument, which keeps building it out of
// their timed loop.
const Tree& tree() {
    static const Tree t = [] {
        Tree out;
        int nextId = 1;
        out.text = toText(makeNode(0, nextId, out.nodes));
        return out;
    }();
    return t;
}

// 10,000 tasks of one or two modules each, shaped like the task list's answers.
std::string makeTasks(int count) {
    // Everything derives from i. Task 7 is odd, so it gets code "LPT_M13007", two modules with
    // NodeId 13007 and 13008, NotificationId 907, Accomplishment 0.7 and Expired true. Even tasks
    // get one module, so 10,000 tasks hold 15,000 modules.
    nlohmann::json tasks = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const bool math = i % 2 == 0;
        const std::string code = std::string(math ? "MAT_M" : "LPT_M") + std::to_string(13000 + i);
        nlohmann::json nodes = nlohmann::json::array();
        for (int n = 0; n < 1 + i % 2; ++n)
            nodes.push_back({{"HomeworkTypeId", 1 + i % 3}, {"NotificationId", 900 + i}, {"NodeId", 13000 + i + n},
                             {"Name", "Adição sem reagrupamento " + std::to_string(n)}, {"Accomplishment", (i % 10) / 10.0},
                             {"Code", code}, {"DisciplineCode", math ? "MAT" : "LPT"}, {"Viewed", i % 4 == 0},
                             {"Completed", i % 5 == 0}, {"Base64", "eyJtb2R1bGUiOiJNQVRfTTEzMTExIn0="},
                             {"LevelModule", 1 + i % 4}, {"Expired", false}});
        // The date values don't fit in 32 bits, so the list exercises wide integers too. nodes is
        // created anew for each task, so it can be moved from here.
        tasks.push_back({{"NotificationId", 900 + i}, {"TaskId", 50 + i}, {"HomeworkTypeId", 1 + i % 3},
                         {"Name", "Avaliação de adição " + std::to_string(i)}, {"Message", "Faça até sexta."},
                         {"TeacherName", "Bruno Lima"}, {"StartDate", 1717200000000 + i}, {"EndDate", 4102444800000},
                         {"NowDate", 1718000000000}, {"Retries", 3}, {"FinishedNum", i % 3}, {"StatusType", i % 2},
                         {"ObjectId", 13000 + i}, {"ObjectCode", code}, {"DisciplineCode", math ? "MAT" : "LPT"},
                         {"ObjectName", "Adição sem reagrupamento"}, {"Viewed", false}, {"Completed", false},
                         {"Expired", i % 7 == 0}, {"Accomplishment", (i % 10) / 10.0}, {"Nodes", std::move(nodes)}});
    }
    return toText(nlohmann::json{{"DateTimeNow", 1718000000000}, {"Tasks", std::move(tasks)}});
}

using TaskListVO = vindel::business::service::vo::apps::task::ListTasksResponseVO;
// printRatio() repeats this number in its "10,000 tasks" label, so change both together.
constexpr int kTasks = 10'000;

const std::string& taskText() {
    static const std::string text = makeTasks(kTasks);
    return text;
}

// What answers went through before: the whole text to a value tree, then the tree onto the record.
template <typename T>
Result<T> treePath(std::string_view text) {
    // A decoding error is returned before any mapping. The tree is moved into map(), and freeing
    // it happens before this function returns, so that cost counts toward the old path.
    auto decoded = decode(text);
    if (!decoded) return decoded.error();
    return map<T>(std::move(*decoded));
}

// The timed loop shared by both paths. Path is a template argument, so the two differ only in the
// function called.
template <typename T, Result<T> (*Path)(std::string_view)>
void run(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // mapped lives for one iteration, so destroying the finished record is part of the
        // measured time. DoNotOptimize keeps the compiler from dropping work whose result is
        // otherwise unread.
        Result<T> mapped = Path(text);
        if (!mapped) state.SkipWithError(mapped.error().message().c_str());
        benchmark::DoNotOptimize(mapped);
    }
    // The library divides this total by the elapsed time: 100 iterations over 3.25 MB count as 325
    // MB.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_TreeOld(benchmark::State& state) { run<RootVO, treePath<RootVO>>(state, tree().text); }
// parse<RootVO> is chosen by the exact signature run() asks for, a Result<RootVO> from a
// string_view.
void BM_TreeNew(benchmark::State& state) { run<RootVO, parse<RootVO>>(state, tree().text); }
void BM_TasksOld(benchmark::State& state) { run<TaskListVO, treePath<TaskListVO>>(state, taskText()); }
void BM_TasksNew(benchmark::State& state) { run<TaskListVO, parse<TaskListVO>>(state, taskText()); }
// The parse alone on the new path: a record without members reads nothing but the root.
void BM_TreeParseOnlyNew(benchmark::State& state) { run<Record, parse<Record>>(state, tree().text); }
void BM_TasksParseOnlyNew(benchmark::State& state) { run<Record, parse<Record>>(state, taskText()); }
// The tree decoder alone on the old path.
void BM_TreeParseOnlyOld(benchmark::State& state) {
    const Tree& t = tree();
    for (auto _ : state) {
        // Calls the library's parser directly instead of decode(), so the figure holds no Result
        // handling or mapping. Freeing the tree at the end of each iteration is included.
        nlohmann::json value = nlohmann::json::parse(t.text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * t.text.size()));
}
void BM_TasksParseOnlyOld(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json value = nlohmann::json::parse(taskText());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * taskText().size()));
}
// The millisecond unit is more than display: RatioReporter divides the reported times by 1e3 to
// get seconds, so a benchmark registered with another unit would give wrong MB/s figures.
BENCHMARK(BM_TreeOld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksOld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeParseOnlyOld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeParseOnlyNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksParseOnlyOld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasksParseOnlyNew)->Unit(benchmark::kMillisecond);

// Prints the usual console table and also keeps one time per benchmark, from which main() has the
// old and new paths compared after all runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, each run overwrites the one before, and the aggregates are reported
        // after them, so the median is what stays. Runs of 9, 7 and 8 ms leave 0.008 s. Mean and
        // deviation are passed over.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime() / 1e3;  // ms to s
        ConsoleReporter::ReportRuns(runs);
    }
    // Call this after the benchmarks have run, because times_ is empty until then. The names must
    // match the registered functions. Asking for the sizes builds a text that no selected
    // benchmark needed. The target is only printed; nothing compares the figures with it.
    void printRatio() const {
        std::printf("\n");
        line("menu tree", tree().text.size(), "BM_TreeOld", "BM_TreeNew");
        line("10,000 tasks", taskText().size(), "BM_TasksOld", "BM_TasksNew");
        line("parse alone, menu tree", tree().text.size(), "BM_TreeParseOnlyOld", "BM_TreeParseOnlyNew");
        line("parse alone, tasks", taskText().size(), "BM_TasksParseOnlyOld", "BM_TasksParseOnlyNew");
        std::printf("(target: decode + map >= 300 MB/s)\n");
    }

private:
    void line(const char* what, std::size_t bytes, const char* oldName, const char* newName) const {
        auto o = times_.find(oldName), n = times_.find(newName);
        // A pair is printed only if both halves have a time above zero, which skips filtered
        // benchmarks and keeps the divisions below valid.
        if (o == times_.end() || n == times_.end() || o->second <= 0 || n->second <= 0) return;
        // MB here means a million bytes. For 3.25 MB, an old time of 0.026 s and a new one of
        // 0.010 s print as 125.0 MB/s, 325.0 MB/s and 2.60x.
        const double mb = static_cast<double>(bytes) / 1e6;
        std::printf("%-24s %6.2f MB  old %8.2f ms %7.1f MB/s   new %8.2f ms %7.1f MB/s   old/new = %.2fx\n", what, mb,
                    o->second * 1e3, mb / o->second, n->second * 1e3, mb / n->second, o->second / n->second);
    }

    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the flags it knows, so anything left over is a mistyped or unknown
    // argument, and the program stops before spending time on a run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    // Passing a reporter replaces the default one, so the normal table appears only because
    // ReportRuns() forwards to ConsoleReporter.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
