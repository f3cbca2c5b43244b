#pragma once
// Small records shaped like the app's wire records: a base node with a nested identity block, a
// subclass with a required key, a write-only list setter with its getter, a nullable list-of-lists
// setter, a transient getter, free JSON, shared nested records and an opaque callback holder.

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Record.h"

namespace vindel::platform::json::testing {

struct NodeVO : Record {
    std::string Code;
    std::string Name;
    int NodeId = 0;
    VINDEL_RECORD(NodeVO, Record, field("Code", &NodeVO::Code), field("Name", &NodeVO::Name),
                  field("NodeId", &NodeVO::NodeId))
};

struct NavigationVO : Record {
    int Level = 0;
    NodeVO ChildNode;
    VINDEL_RECORD(NavigationVO, Record, field("Level", &NavigationVO::Level), field("ChildNode", &NavigationVO::ChildNode))
};

struct NodeResponseVO : Record {
    bool Blocked = false;
    int MaxScore = 5;  // not 0, so "kept its default" is visible
    double Score = std::numeric_limits<double>::quiet_NaN();
    std::string URL = "none";
    NavigationVO Navigation;
    VINDEL_RECORD(NodeResponseVO, Record, field("Blocked", &NodeResponseVO::Blocked),
                  field("MaxScore", &NodeResponseVO::MaxScore), field("Score", &NodeResponseVO::Score),
                  field("URL", &NodeResponseVO::URL), field("Navigation", &NodeResponseVO::Navigation))
};

struct ContentVO : NodeResponseVO {
    int Ordem = 0;
    std::optional<std::string> Configuration;
    bool isTrustable() const { return URL.rfind("https://", 0) == 0; }
    VINDEL_RECORD(ContentVO, NodeResponseVO, field("Ordem", &ContentVO::Ordem),
                  field("Configuration", &ContentVO::Configuration),
                  getter("isTrustable", &ContentVO::isTrustable, Transient))
};

struct ItemVO : Record {
    int Id = 0;
    VINDEL_RECORD(ItemVO, Record, field("Id", &ItemVO::Id))
};

struct ModuleVO : NodeResponseVO {
    int IdModulo = 0;
    std::string Nome;
    std::vector<std::vector<int>> Grid;
    nlohmann::json Extra;
    std::shared_ptr<NodeVO> Parent;

    // Write-only list: keeps the contents and what the setter saw when it ran.
    void setConteudos(std::vector<ContentVO> items) {
        ordersSeenBySetter.clear();
        for (const auto& c : items) ordersSeenBySetter.push_back(c.Ordem);
        conteudos_ = std::move(items);
        ++setterCalls;
    }
    const std::vector<ContentVO>& ConteudosGetter() const { return conteudos_; }

    // Nullable write-only list of lists: absent until set, null gives an empty trail.
    void setGraphicData(std::optional<std::vector<std::vector<ItemVO>>> steps) {
        graphic_ = steps ? std::move(*steps) : std::vector<std::vector<ItemVO>>{};
    }
    const std::optional<std::vector<std::vector<ItemVO>>>& GraphicDataGetter() const { return graphic_; }

    std::vector<int> ordersSeenBySetter;
    int setterCalls = 0;

    VINDEL_RECORD(ModuleVO, NodeResponseVO, field("IdModulo", &ModuleVO::IdModulo),
                  field("Nome", &ModuleVO::Nome, Required), list("Grid", &ModuleVO::Grid),
                  field("Extra", &ModuleVO::Extra), field("Parent", &ModuleVO::Parent),
                  setter("Conteudos", &ModuleVO::setConteudos), getter("ConteudosGetter", &ModuleVO::ConteudosGetter),
                  setter("GraphicData", &ModuleVO::setGraphicData),
                  getter("GraphicDataGetter", &ModuleVO::GraphicDataGetter))

private:
    std::vector<ContentVO> conteudos_;
    std::optional<std::vector<std::vector<ItemVO>>> graphic_;
};

// A read-write property: mapped and written under the same key.
struct LevelVO : Record {
    std::string Name;
    const std::vector<ItemVO>& Children() const { return children_; }
    void setChildren(const std::vector<ItemVO>& items) {
        children_ = items;
        childIds.clear();
        for (const auto& i : items) childIds.push_back(i.Id);
    }
    std::vector<int> childIds;  // derived by the setter, not declared
    VINDEL_RECORD(LevelVO, Record, field("Name", &LevelVO::Name),
                  property("Children", &LevelVO::Children, &LevelVO::setChildren))

private:
    std::vector<ItemVO> children_;
};

// Request-event shape: a responder (callbacks, no declared data) first, then the payload.
struct Responder {
    std::function<void()> result;
};
struct EventBase : Record {
    std::shared_ptr<Responder> responder;
    VINDEL_RECORD(EventBase, Record, field("responder", &EventBase::responder))
};
struct QuestionEvent : EventBase {
    int idQuestion = 0;
    int width = 0;
    int height = 0;
    VINDEL_RECORD(QuestionEvent, EventBase, field("idQuestion", &QuestionEvent::idQuestion),
                  field("width", &QuestionEvent::width), field("height", &QuestionEvent::height))
};

}  // namespace vindel::platform::json::testing
