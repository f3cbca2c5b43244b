#include "QuestionPage.h"

#include <set>

namespace schoolserver {

namespace {

// The app's own page side of the bridge, so the pages start up exactly as the app expects.
const char kBridgeSource[] =
#include "app/brevio/controls/QuestionWebViewScript.inc"
    ;

// As the app inserts it: one line, without line feeds and tabs.
const std::string& bridgeScript() {
    static const std::string script = [] {
        std::string out;
        for (const char* c = kBridgeSource; *c; ++c)
            if (*c != '\n' && *c != '\t') out += *c;
        return out;
    }();
    return script;
}

const char kStyle[] = R"CSS(
*{box-sizing:border-box}
html,body{margin:0;height:100%}
body{display:flex;flex-direction:column;font-family:"DejaVu Sans",Arial,sans-serif;background:#fffaf0;color:#1f2a44;font-size:clamp(14px,4.2vmin,40px)}
main{flex:1;display:flex;flex-direction:column;gap:.6em;padding:.8em 1em .4em;min-height:0}
.place{margin:0;font-size:.8em;font-weight:bold;color:#6b7280;text-transform:uppercase;letter-spacing:.05em}
.statement{margin:0;font-size:1.5em;line-height:1.25}
.passage{margin:0;padding:.5em .8em;background:#fff;border-left:.35em solid #f4b400;white-space:pre-line;line-height:1.35}
.options{flex:1;display:grid;grid-template-columns:repeat(2,minmax(0,1fr));grid-auto-rows:minmax(2.6em,1fr);gap:.6em;min-height:0}
.option{display:flex;align-items:center;gap:.6em;padding:.3em .7em;font:inherit;font-size:1.3em;font-weight:bold;text-align:left;color:#1f2a44;background:#fff;border:.12em solid #3a6ea5;border-radius:.6em;box-shadow:0 .12em 0 #3a6ea5;cursor:pointer}
.option .letter{flex:none;display:inline-flex;align-items:center;justify-content:center;width:1.7em;height:1.7em;border-radius:50%;background:#3a6ea5;color:#fff;font-size:.8em}
.option:active{transform:translateY(.08em);box-shadow:none}
.option:disabled{cursor:default;transform:none}
.option:disabled:not(.chosen){opacity:.55}
.option.chosen{background:#3a6ea5;color:#fff}
.option.chosen .letter{background:#fff;color:#3a6ea5}
.option.right{background:#2e8b3d;border-color:#2e8b3d;box-shadow:0 .12em 0 #1e5e29}
.option.right .letter{color:#2e8b3d}
.option.wrong{background:#c0392b;border-color:#c0392b;box-shadow:0 .12em 0 #8e2a20}
.option.wrong .letter{color:#c0392b}
.status{margin:0;min-height:1.4em;font-size:1.1em;font-weight:bold;text-align:center}
.status.right{color:#2e8b3d;font-size:1.5em}
.status.wrong{color:#c0392b;font-size:1.5em}
footer{padding:.2em 1em;font-size:clamp(10px,2.2vmin,16px);color:#8a8f98}
)CSS";

// The options open only once the app has answered the start-up, so no choice can overtake it.
// The global functions are the ones the app calls.
const char kPageScript[] = R"JS(
(function (window, document) {
    var bridge = window.StageWebViewBridge;
    var buttons = document.querySelectorAll("button.option");
    var status = document.getElementById("status");
    var open = false;
    var chosen = null;
    var prompt = "Toque na resposta certa.";
    function say(text, kind) {
        status.textContent = text;
        status.className = kind ? "status " + kind : "status";
    }
    function setEnabled(on) {
        for (var i = 0; i < buttons.length; i++) { buttons[i].disabled = !on; }
    }
    function unmark() {
        for (var i = 0; i < buttons.length; i++) { buttons[i].className = "option"; }
    }
    function choose(button) {
        if (!open) { return; }
        unmark();
        button.className = "option chosen";
        chosen = button;
        var value = button.getAttribute("data-value");
        say("Você escolheu a alternativa " + value + ".");
        bridge.call("as_select", null, value);
    }
    for (var i = 0; i < buttons.length; i++) {
        buttons[i].addEventListener("click", function () { choose(this); }, false);
    }
    bridge.ready(function () {
        open = true;
        setEnabled(true);
        say(prompt);
    });
    window.js_validate = function (isCorrect) {
        var right = isCorrect === true;
        open = false;
        setEnabled(false);
        if (chosen) { chosen.className = "option chosen " + (right ? "right" : "wrong"); }
        say(right ? "Resposta certa!" : "Resposta errada.", right ? "right" : "wrong");
        return right;
    };
    window.js_cancel = function () {
        if (!open) { return; }
        unmark();
        chosen = null;
        say(prompt);
    };
})(window, document);
)JS";

std::string textOf(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string head(const std::string& title) {
    return "<!DOCTYPE html><html lang=\"pt-BR\"><head><script type=\"text/javascript\">" + bridgeScript() +
           "</script><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" + htmlEscape(title) + "</title><style>" + kStyle + "</style></head>";
}

// What was asked, for a person looking at the page.
std::string footer(const std::string& route, const std::map<std::string, std::string>& query) {
    std::string out = "<footer>" + htmlEscape(route);
    for (const auto& [key, value] : query) out += " · " + htmlEscape(key) + " = " + htmlEscape(value);
    return out + "</footer>";
}

}  // namespace

std::string htmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '{': out += "&#123;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string questionPagesProblem(const json& evaluations) {
    const json empty = json::object();
    const json& pages = evaluations.contains("pages") && evaluations["pages"].is_object() ? evaluations["pages"] : empty;
    for (const auto& [code, page] : pages.items()) {
        if (!page.is_object() || textOf(page, "Statement").empty()) return "page " + code + " has no \"Statement\"";
        const json& options = page.value("Options", json());
        if (!options.is_array() || options.size() < 2) return "page " + code + " needs at least two \"Options\"";
        std::set<std::string> values;
        for (const auto& option : options) {
            const std::string value = option.is_object() ? textOf(option, "Value") : std::string();
            if (value.empty() || textOf(option, "Text").empty())
                return "page " + code + " has an option without \"Value\" or \"Text\"";
            if (!values.insert(value).second) return "page " + code + " has the option " + value + " twice";
        }
    }
    if (!evaluations.contains("modules")) return {};
    for (const auto& [module, fixture] : evaluations["modules"].items()) {
        if (!fixture.contains("questions")) continue;
        for (const auto& question : fixture["questions"]) {
            const std::string code = textOf(question, "QuestionIdentifier");
            if (!pages.contains(code)) return "question " + code + " of " + module + " has no entry in \"pages\"";
            const std::string correct = textOf(question, "CorrectAnswer");
            bool offered = false;
            for (const auto& option : pages[code]["Options"]) offered = offered || textOf(option, "Value") == correct;
            if (!offered) return "the correct answer \"" + correct + "\" of question " + code + " is no option of its page";
        }
    }
    return {};
}

std::string questionPageHtml(const json& page, const QuestionPlace& place, const std::string& route,
                             const std::map<std::string, std::string>& query) {
    const std::string where = "Questão " + std::to_string(place.number) + " de " + std::to_string(place.count);
    std::string html = head(where) + "<body><main><p class=\"place\">" + htmlEscape(where) + "</p><h1 class=\"statement\">" +
                       htmlEscape(textOf(page, "Statement")) + "</h1>";
    if (const std::string passage = textOf(page, "Passage"); !passage.empty())
        html += "<blockquote class=\"passage\">" + htmlEscape(passage) + "</blockquote>";
    html += "<div class=\"options\" role=\"group\" aria-label=\"Alternativas\">";
    for (const auto& option : page["Options"]) {
        const std::string value = htmlEscape(textOf(option, "Value"));
        html += "<button type=\"button\" class=\"option\" data-value=\"" + value + "\" disabled><span class=\"letter\">" +
                value + "</span><span class=\"text\">" + htmlEscape(textOf(option, "Text")) + "</span></button>";
    }
    html += "</div><p id=\"status\" class=\"status\" role=\"status\" aria-live=\"polite\">Carregando a questão…</p></main>" +
            footer(route, query) + "<script type=\"text/javascript\">" + kPageScript + "</script></body></html>";
    return html;
}

std::string questionErrorHtml(const std::string& message, const std::string& route,
                              const std::map<std::string, std::string>& query) {
    return head("Erro - questão indisponível") +
           "<body><main><h1 class=\"statement\">Não foi possível abrir a questão</h1><p>" + htmlEscape(message) +
           "</p></main>" + footer(route, query) + "</body></html>";
}

}  // namespace schoolserver
