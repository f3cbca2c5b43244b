#pragma once
// The viewer's question pages: HTML a pupil answers inside the app's question web view.
//
// A page carries the app's own page bridge script right after "<head>" (as the app inserts it into
// the texts it loads) and a script of its own on that bridge: the options are enabled once the app
// has answered the page's start-up, a tap on one calls the app's "as_select" with the option's
// value, and the page defines the global functions "js_validate(isCorrect)" (shows the verdict and
// locks the options) and "js_cancel()" (clears the choice) that the app calls.
//
// Page texts come from "pages" of evaluations.json, by question identifier:
//     {"Statement": T, "Passage": T (optional), "Options": [{"Value": "A", "Text": T}, ...]}
// Every text, from a fixture or a request, is escaped where it lands.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace schoolserver {

using nlohmann::json;

// & < > " ' and { (so no text of a page can form the server-address placeholder).
std::string htmlEscape(std::string_view text);

// The first reason why the evaluations fixture's pages do not fit its questions (a question
// without a page, a page without options, a correct answer that is no option); empty when they fit.
std::string questionPagesProblem(const json& evaluations);

struct QuestionPlace {
    std::size_t number = 1;  // 1-based within its module
    std::size_t count = 1;
};

// `page` is the fixture page of the question; `route` and `query` are the request's.
std::string questionPageHtml(const json& page, const QuestionPlace& place, const std::string& route,
                             const std::map<std::string, std::string>& query);

// Its title holds "Erro", which the app takes as a page that failed.
std::string questionErrorHtml(const std::string& message, const std::string& route,
                              const std::map<std::string, std::string>& query);

}  // namespace schoolserver
