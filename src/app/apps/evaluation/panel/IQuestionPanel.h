#pragma once
// How the question session drives its question panel (QuestionPanel or QuestionPanelWithTemplates).
// A panel is also a control: asControl() is what the session sizes, places and styles.

#include <functional>
#include <optional>
#include <string>

namespace vindel::platform::controls { class Control; }

namespace vindel::apps::evaluation::panel {

class IQuestionPanel {
public:
    using Handler = std::function<void()>;
    virtual ~IQuestionPanel() = default;

    virtual void showSnapshot(Handler readyHandler) = 0;  // picture in place of the live page, then readyHandler
    virtual void showWebView() = 0;                       // the live page again
    virtual void confirm(bool isCorrect, Handler callback = {}) = 0;  // the verdict, to the page
    virtual void cancel(Handler callback = {}) = 0;       // the pupil cancelled the chosen alternative
    virtual void clear() = 0;                             // blank and hide the page
    virtual void setError() = 0;                          // an error alert is open over the session
    virtual void activate() = 0;                          // create the parts
    virtual std::string alternative() const = 0;          // last chosen on the page
    virtual std::optional<double> ratioWidth() const = 0;  // high-density factors; unset = 1
    virtual void setRatioWidth(double v) = 0;
    virtual std::optional<double> ratioHeight() const = 0;
    virtual void setRatioHeight(double v) = 0;
    virtual std::string data() const = 0;                 // the question URL (or HTML)
    virtual void setData(const std::string& value) = 0;

    virtual platform::controls::Control& asControl() = 0;
};

}  // namespace vindel::apps::evaluation::panel
