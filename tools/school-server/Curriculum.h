#pragma once
// The curriculum tree of the fixtures, answered in the pieces the app asks for.
//
// Depths: 1 discipline, 2 level, 3 axis, 4 skill, 5 module, 6 content. A fixture node lists only the
// keys it sets; every answered node starts from "nodeDefaults" (and "contentDefaults" at depth 6),
// inherits Navigation.Level and Navigation.DisciplineCode from its parent when it sets none, and keeps
// its own children under "_children" (keys starting with "_" never reach an answer).

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace schoolserver {

using nlohmann::json;

class Curriculum {
public:
    // Throws std::runtime_error with a readable text when the fixture is unusable. scale > 1 adds
    // scale - 1 renamed copies of every discipline after the fixture's own (large menus).
    explicit Curriculum(const json& tree, int scale = 1);

    // The "Navigations" array for a tree request body (navigation/tree and navigation/openModule).
    json navigations(const json& request, const std::set<std::string>& viewedContents) const;

    struct Found {
        int index = -1;
        explicit operator bool() const { return index >= 0; }
    };
    Found byId(long long nodeId) const;
    Found byCode(const std::string& code) const;
    int depth(Found f) const { return entries_[f.index].depth; }
    const json& node(Found f) const { return entries_[f.index].node; }
    const json& extra(Found f) const { return entries_[f.index].extra; }  // the fixture's "_" keys
    std::string code(Found f) const;
    Found ancestor(Found f, int depth) const;
    std::vector<Found> children(Found f) const;

    // Answer of navigation/ParentNodesByNode for a module.
    json ancestry(Found module) const;
    json contentNode(const json& fixtureNode) const;  // a content-shaped node outside the tree (evaluation item)

private:
    struct Entry {
        json node;
        json extra;
        int depth = 0;
        int parent = -1;
        std::vector<int> children;
    };
    void add(const json& fixture, int depth, int parent);
    json render(int index, int toDepth, const std::set<std::string>& viewed) const;

    json nodeDefaults_;
    json contentDefaults_;
    std::vector<Entry> entries_;
};

}  // namespace schoolserver
