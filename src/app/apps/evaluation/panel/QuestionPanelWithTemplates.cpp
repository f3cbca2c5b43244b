/*
 * Builds an HTML page by putting meta, CSS and JS text into the placeholders of a compiled-in
 * template, then hands it to the web view. The setters store text and raise a flag; draw() turns
 * the flags into work, sizing first, then assemble(), then load(). assemble() leaves the page
 * without its question in workingPage_, and load() puts the question into a copy, currentPage_,
 * which retry() sends again unchanged.
 */
#include "app/apps/evaluation/panel/QuestionPanelWithTemplates.h"

#include <cmath>

#include "app/brevio/controls/QuestionWebView.h"
#include "app/error/VDLError.h"

namespace vindel::apps::evaluation::panel {

namespace {

const char kTemplate[] =
#include "app/apps/evaluation/panel/template1.inc"
    ;

// Nothing is put in place of a dropped character, so "a\nb" becomes "ab": JS passed through here
// must end its statements with semicolons and hold no // comments, which would swallow the rest of
// the text.
std::string stripped(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\n' && c != '\t') out += c;
    return out;
}

// The search goes on after the inserted text, so a replacement that itself holds the placeholder
// is not expanded again and the loop ends.
void replaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size()) text.replace(at, what.size(), with);
}

void replaceFirst(std::string& text, std::string_view what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

const std::string& QuestionPanelWithTemplates::templateText() {
    static const std::string text = stripped(kTemplate);
    return text;
}

QuestionPanelWithTemplates::QuestionPanelWithTemplates(platform::runtime::EventLoop* loop) : QuestionPanel(loop) {
    if (templateText().empty()) throw control::error::VDLError("Template não foi carregado corretamente!", 666);
    attemptsLeft_ = LOAD_ATTEMPTS;
    delayMs_ = TIMEOUT;
}

void QuestionPanelWithTemplates::setTemplateMETADefault(const std::string& value) {
    auto v = stripped(value);
    if (v == metaFilled_) return;
    meta_ = std::move(v);
    invalidate(INVALIDATION_FLAG_TEMPLATE_META);
}

void QuestionPanelWithTemplates::setTemplateCSSMain(const std::string& value) {
    auto v = stripped(value);
    if (v == cssMain_) return;
    cssMain_ = std::move(v);
    invalidate(INVALIDATION_FLAG_TEMPLATE_CSS);
}

void QuestionPanelWithTemplates::setTemplateCSSExtra(const std::string& value) {
    auto v = stripped(value);
    if (v == cssExtra_) return;
    cssExtra_ = std::move(v);
    invalidate(INVALIDATION_FLAG_TEMPLATE_CSS);
}

void QuestionPanelWithTemplates::setTemplateJS(const std::string& value) {
    auto v = stripped(value);
    if (v == js_) return;
    js_ = std::move(v);
    invalidate(INVALIDATION_FLAG_TEMPLATE_JS);
}

// There is no comparison with the old value here: setting the same question again loads it again.
void QuestionPanelWithTemplates::setData(const std::string& value) {
    data_ = stripped(value);
    invalidate(INVALIDATION_FLAG_DATA);
}

void QuestionPanelWithTemplates::draw() {
    const bool all = isInvalid(INVALIDATION_FLAG_ALL);
    const bool activating = isInvalid(INVALIDATION_FLAG_APP_ACTIVATE) && !all;
    if (activating) createParts();
    const bool tmpl = isInvalid(INVALIDATION_FLAG_TEMPLATE_META) || isInvalid(INVALIDATION_FLAG_TEMPLATE_CSS) ||
                      isInvalid(INVALIDATION_FLAG_TEMPLATE_JS);
    const bool size = isInvalid(INVALIDATION_FLAG_SIZE), data = isInvalid(INVALIDATION_FLAG_DATA);
    if (size || data || activating || tmpl) resize();
    if (data || tmpl) {
        assemble();
        load();
    }
    if (size || isInvalid(INVALIDATION_FLAG_LAYOUT) || data || activating) layout();
    if (isInvalid(INVALIDATION_FLAG_SNAPSHOT) && !all) swap();
}

void QuestionPanelWithTemplates::resize() {
    QuestionPanel::resize();
    const double rw = ratioWidth_.value_or(1), rh = ratioHeight_.value_or(1);
    if (rw <= 1 || !webView_) return;
    // On a dense screen a width of 400 with paddings of 10, a border of 1 and a ratio of 2 gives W
    // = 800 - 20 - 20 = 760 and w = 756. Negative results are raised to 0 below, because
    // converting a negative double to unsigned is undefined.
    const double W = std::ceil(actualWidth() * rw - paddingLeft() * rw - paddingRight() * rw);
    const double H = std::ceil(actualHeight() * rh - paddingTop() * rh - paddingBottom() * rh);
    const double w = std::ceil(W - 2.0 * border * rw), h = std::ceil(H - 2.0 * border * rh);
    webView_->setSize(static_cast<unsigned>(std::max(0.0, w)), static_cast<unsigned>(std::max(0.0, h)));
}

void QuestionPanelWithTemplates::layout() {
    QuestionPanel::layout();
    const double rw = ratioWidth_.value_or(1), rh = ratioHeight_.value_or(1);
    if (rw <= 1 || !webView_) return;
    const auto global = localToGlobal({paddingLeft() + border, paddingTop() + border});
    webView_->setX(static_cast<int>(std::ceil(global.x * rw)));
    webView_->setY(static_cast<int>(std::ceil(global.y * rh)));
}

void QuestionPanelWithTemplates::assemble() {
    if (!snapshotImage_) return;
    double w = std::floor(snapshotImage_->width()), h = std::floor(snapshotImage_->height());
    if (ratioWidth_.value_or(1) > 1) {
        // The ratio is halved here: a snapshot 600 wide gives 600 at ratio 2 and 900 at ratio 3.
        w = std::ceil(w * ratioWidth_.value_or(1) / 2);
        h = std::ceil(h * ratioHeight_.value_or(1) / 2);
    }
    workingPage_ = templateText();
    if (!meta_.empty()) {
        // Filled in a copy, so meta_ keeps its size placeholders for the next assembly.
        metaFilled_ = meta_;
        replaceFirst(metaFilled_, WIDTH, std::to_string(static_cast<long>(w)));
        replaceFirst(metaFilled_, HEIGHT, std::to_string(static_cast<long>(h)));
        replaceAll(workingPage_, META, metaFilled_);
    }
    if (!cssMain_.empty()) replaceAll(workingPage_, CSS_MAIN, cssMain_);
    if (!cssExtra_.empty()) replaceAll(workingPage_, CSS_EXTRA, cssExtra_);
    if (!js_.empty()) replaceAll(workingPage_, JS, js_);
}

void QuestionPanelWithTemplates::load() {
    if (!webView_ || workingPage_.empty() || data_.empty()) return;
    // workingPage_ keeps its HTML placeholder, so a later question can still go in when assemble()
    // returns early for want of a snapshot.
    currentPage_ = workingPage_;
    replaceAll(currentPage_, HTML, data_);
    reset();
    webView_->loadString(currentPage_, "text/html");
    startWatchdog();
}

void QuestionPanelWithTemplates::reset() {
    QuestionPanel::reset();
    delayMs_ = TIMEOUT;
}

// Skips reset(), so delayMs_ is not put back to TIMEOUT between attempts.
void QuestionPanelWithTemplates::retry() {
    if (webView_ && !currentPage_.empty()) webView_->loadString(currentPage_, "text/html");
}

void QuestionPanelWithTemplates::dispose() {
    workingPage_.clear();
    currentPage_.clear();
    QuestionPanel::dispose();
}

}  // namespace vindel::apps::evaluation::panel
