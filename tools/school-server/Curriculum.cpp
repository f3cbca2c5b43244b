#include "Curriculum.h"

#include <stdexcept>

namespace schoolserver {

namespace {

long long intOr(const json& object, const char* key, long long fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<long long>();
}

std::string textOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Copy k of a fixture subtree: other node ids and codes, so it answers as a node of its own.
json copyOf(const json& fixture, int k, bool top) {
    json out = fixture;
    if (auto nav = out.find("Navigation"); nav != out.end() && nav->is_object()) {
        if (auto code = nav->find("DisciplineCode"); code != nav->end() && code->is_string())
            *code = code->get<std::string>() + "_C" + std::to_string(k);
        if (auto child = nav->find("ChildNode"); child != nav->end() && child->is_object()) {
            if (auto id = child->find("NodeId"); id != child->end() && id->is_number_integer())
                *id = id->get<long long>() + 300000LL * k;
            if (auto code = child->find("Code"); code != child->end() && code->is_string())
                *code = code->get<std::string>() + "_C" + std::to_string(k);
            if (top)
                for (const char* key : {"Name", "Description"})
                    if (auto name = child->find(key); name != child->end() && name->is_string())
                        *name = name->get<std::string>() + " " + std::to_string(k + 1);
        }
    }
    if (auto kids = out.find("_children"); kids != out.end() && kids->is_array())
        for (auto& c : *kids) c = copyOf(c, k, false);
    return out;
}

}  // namespace

Curriculum::Curriculum(const json& tree, int scale) {
    if (!tree.is_object() || !tree.contains("disciplines") || !tree["disciplines"].is_array())
        throw std::runtime_error("tree.json: needs an object with a \"disciplines\" array");
    nodeDefaults_ = tree.value("nodeDefaults", json::object());
    contentDefaults_ = tree.value("contentDefaults", json::object());
    for (const auto& d : tree["disciplines"]) add(d, 1, -1);
    for (int k = 1; k < scale; ++k)
        for (const auto& d : tree["disciplines"]) add(copyOf(d, k, true), 1, -1);
}

void Curriculum::add(const json& fixture, int depth, int parent) {
    if (depth > 6) throw std::runtime_error("tree.json: nodes nest at most 6 deep");
    Entry e;
    e.depth = depth;
    e.parent = parent;
    e.node = nodeDefaults_;
    if (depth == 6) e.node.merge_patch(contentDefaults_);
    json own = json::object();
    for (auto& [key, value] : fixture.items()) {
        if (!key.empty() && key[0] == '_') e.extra[key] = value;
        else own[key] = value;
    }
    e.node.merge_patch(own);
    json& nav = e.node["Navigation"];
    if (parent >= 0) {
        const json& parentNav = entries_[parent].node["Navigation"];
        if (!own.contains("Navigation") || !own["Navigation"].contains("Level")) nav["Level"] = parentNav["Level"];
        if (!own.contains("Navigation") || !own["Navigation"].contains("DisciplineCode"))
            nav["DisciplineCode"] = parentNav["DisciplineCode"];
    }
    if (!nav.contains("ChildNode") || !nav["ChildNode"].contains("NodeId"))
        throw std::runtime_error("tree.json: every node needs Navigation.ChildNode.NodeId (" + fixture.dump() + ")");
    int index = static_cast<int>(entries_.size());
    entries_.push_back(std::move(e));
    if (parent >= 0) entries_[parent].children.push_back(index);
    if (fixture.contains("_children"))
        for (const auto& child : fixture["_children"]) add(child, depth + 1, index);
}

Curriculum::Found Curriculum::byId(long long nodeId) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].node["Navigation"]["ChildNode"].value("NodeId", -1LL) == nodeId) return Found{int(i)};
    return Found{};
}

Curriculum::Found Curriculum::byCode(const std::string& code) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (textOr(entries_[i].node["Navigation"]["ChildNode"], "Code") == code) return Found{int(i)};
    return Found{};
}

std::string Curriculum::code(Found f) const { return textOr(entries_[f.index].node["Navigation"]["ChildNode"], "Code"); }

Curriculum::Found Curriculum::ancestor(Found f, int depth) const {
    int i = f.index;
    while (i >= 0 && entries_[i].depth > depth) i = entries_[i].parent;
    return i >= 0 && entries_[i].depth == depth ? Found{i} : Found{};
}

std::vector<Curriculum::Found> Curriculum::children(Found f) const {
    std::vector<Found> out;
    for (int c : entries_[f.index].children) out.push_back(Found{c});
    return out;
}

json Curriculum::render(int index, int toDepth, const std::set<std::string>& viewed) const {
    const Entry& e = entries_[index];
    json out = e.node;
    if (e.depth == 6 && viewed.count(textOr(out["Navigation"]["ChildNode"], "Code"))) out["Viewed"] = true;
    if (e.depth < toDepth && !e.children.empty()) {
        json kids = json::array();
        for (int c : e.children) kids.push_back(render(c, toDepth, viewed));
        out["Children"] = std::move(kids);
    }
    return out;
}

json Curriculum::navigations(const json& request, const std::set<std::string>& viewed) const {
    const long long minDepth = intOr(request, "MinDepth", -1);
    const long long maxDepth = intOr(request, "MaxDepth", -1);
    const long long startNode = intOr(request, "StartNode", -1);
    const long long minLevel = intOr(request, "MinLevel", 1);
    const long long maxLevel = intOr(request, "MaxLevel", 9);
    const std::string discipline = textOr(request, "Discipline");
    const std::string nodeCode = textOr(request, "NodeCode");

    // The subtrees the answer is taken from.
    std::vector<int> roots;
    if (startNode != -1) {
        if (Found f = byId(startNode)) roots.push_back(f.index);
    } else if (!nodeCode.empty()) {
        if (Found f = byCode(nodeCode)) roots.push_back(f.index);
    } else {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].depth == 1 &&
                (minDepth == 1 || discipline.empty() ||
                 textOr(entries_[i].node["Navigation"]["ChildNode"], "Code") == discipline))
                roots.push_back(int(i));
    }

    json out = json::array();
    std::vector<int> targets;
    auto collect = [&](auto&& self, int i, int wanted) -> void {
        if (entries_[i].depth == wanted) {
            targets.push_back(i);
            return;
        }
        for (int c : entries_[i].children) self(self, c, wanted);
    };
    for (int r : roots) {
        if (minDepth == -1) {
            for (int c : entries_[r].children) targets.push_back(c);
        } else {
            collect(collect, r, static_cast<int>(minDepth));
        }
    }
    for (int t : targets) {
        const Entry& e = entries_[t];
        if (e.depth >= 2) {
            long long level = intOr(e.node["Navigation"], "Level", 0);
            if (level < minLevel || level > maxLevel) continue;
        }
        int toDepth = maxDepth == -1 ? e.depth + 1 : static_cast<int>(maxDepth);
        out.push_back(render(t, toDepth, viewed));
    }
    return out;
}

json Curriculum::contentNode(const json& fixtureNode) const {
    json out = nodeDefaults_;
    out.merge_patch(contentDefaults_);
    out.merge_patch(fixtureNode);
    return out;
}

json Curriculum::ancestry(Found module) const {
    auto child = [&](Found f) -> const json& { return entries_[f.index].node["Navigation"]["ChildNode"]; };
    Found skill = ancestor(module, 4), axis = ancestor(module, 3), level = ancestor(module, 2),
          discipline = ancestor(module, 1);
    json a;
    a["DisciplineName"] = child(discipline).value("Name", "");
    a["DisciplineNodeCode"] = child(discipline).value("Code", "");
    a["AxisNodeCode"] = child(axis).value("Code", "");
    a["AxisNodeName"] = child(axis).value("Name", "");
    a["AxisNodeId"] = child(axis).value("NodeId", 0);
    a["LevelName"] = child(level).value("Description", "");
    a["LevelNodeCode"] = child(level).value("Code", "");
    a["LevelNodeName"] = child(level).value("Name", "");
    a["LevelNodeId"] = entries_[level.index].node["Navigation"].value("Level", 0);
    a["ModuleNodeCode"] = child(module).value("Code", "");
    a["ModuleNodeName"] = child(module).value("Name", "");
    a["ModuleNodeId"] = child(module).value("NodeId", 0);
    a["ModuleNodeTypeId"] = child(module).value("NodeTypeId", 0);
    a["SkillNodeCode"] = child(skill).value("Code", "");
    a["SkillNodeName"] = child(skill).value("Name", "");
    a["SkillNodeDescription"] = child(skill).value("Description", "");
    a["SkillNodeId"] = child(skill).value("NodeId", 0);
    return a;
}

}  // namespace schoolserver
