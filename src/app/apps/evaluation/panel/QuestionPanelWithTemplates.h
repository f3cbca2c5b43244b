#pragma once
// A question panel that builds its page from the embedded template and text parts, and loads it as
// HTML text (so the page bridge script goes in after "<head>"). As QuestionPanel, except: `data` is
// the question HTML; the watchdog starts at 3 s and adds 4 s per failure (3, 7, 11 s), going back
// to 3 s at each load and at ready; a failed attempt loads the same page again; load error 3228
// counts; on dense screens the ratios themselves scale the native view.
// Every part setter drops line feeds and tabs from its value.

#include <string>

#include "app/apps/evaluation/panel/QuestionPanel.h"

namespace vindel::apps::evaluation::panel {

class QuestionPanelWithTemplates : public QuestionPanel {
public:
    static constexpr const char* INVALIDATION_FLAG_TEMPLATE_META = "template-meta";
    static constexpr const char* INVALIDATION_FLAG_TEMPLATE_CSS = "template-css";
    static constexpr const char* INVALIDATION_FLAG_TEMPLATE_JS = "template-js";
    static constexpr const char* META = "<!-- #vnd-meta# -->";
    static constexpr const char* CSS_MAIN = "<!-- #vnd-css-main# -->";
    static constexpr const char* CSS_EXTRA = "<!-- #vnd-css-extra# -->";
    static constexpr const char* JS = "<!-- #vnd-js# -->";
    static constexpr const char* HTML = "<!-- #vnd-html# -->";
    static constexpr const char* WIDTH = "<!-- #vnd-width# -->";
    static constexpr const char* HEIGHT = "<!-- #vnd-height# -->";

    static constexpr int LOAD_ATTEMPTS = 3;
    static constexpr int TIMEOUT = 3000;        // ms
    static constexpr int TIMEOUT_DELTA = 4000;  // ms

    // The template, line feeds and tabs removed (read once per process).
    static const std::string& templateText();

    explicit QuestionPanelWithTemplates(platform::runtime::EventLoop* loop);

    void setTemplateMETADefault(const std::string& value);
    void setTemplateCSSMain(const std::string& value);
    void setTemplateCSSExtra(const std::string& value);
    void setTemplateJS(const std::string& value);
    void setData(const std::string& value) override;  // the question HTML

    const std::string& currentPage() const { return currentPage_; }  // what was loaded last

    void dispose() override;

protected:
    void draw() override;
    int loadAttempts() const override { return LOAD_ATTEMPTS; }
    int timeoutDelta() const override { return TIMEOUT_DELTA; }
    bool ignoresLoadError(int) const override { return false; }
    void load() override;
    void resize() override;
    void layout() override;
    void reset() override;
    void retry() override;

private:
    void assemble();

    std::string meta_, metaFilled_, cssMain_, cssExtra_, js_;
    std::string workingPage_, currentPage_;
};

}  // namespace vindel::apps::evaluation::panel
