#pragma once
// The pupil's place in the menu for one login: the navigation records of the path (the saved
// path's columns), the resume of a saved path, the back flag of a back step, the page each screen
// was last left on, and whether the breadcrumb must be rebuilt after a deep link. Nothing of it
// outlives its login: logout and activation forget the path.

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vindel::business::service::vo::navigation { struct NavigationVO; }
namespace vindel::model { class Model; }
namespace vindel::settings { class RecoverSettings; struct RecoverStateSetting; }

namespace vindel::mediator {

class MenuPath {
public:
    using Navigation = std::shared_ptr<business::service::vo::navigation::NavigationVO>;

    // The path's records, area to module (null: the path does not reach that far).
    const Navigation& discipline() const { return discipline_; }
    const Navigation& axis() const { return axis_; }
    const Navigation& level() const { return level_; }
    const Navigation& skill() const { return skill_; }
    const Navigation& module() const { return module_; }

    void forget();  // every record
    // Takes the saved row's records; a column the row lacks leaves the held one as it was.
    void adopt(const settings::RecoverStateSetting& row);
    // The records of the model's selections down to depth (1 area ... 4 module), saved for the login.
    void remake(int depth, const model::Model& model, settings::RecoverSettings* store);
    // The model's selections rebuilt from the records (each record's only field its Navigation).
    void rebuildSelections(model::Model& model) const;

    // Resume: a saved path is being walked to; it ends with the first screen it shows.
    bool resuming() const { return resuming_; }
    void setResuming(bool value) { resuming_ = value; }

    // The back flag lives from a back path to the screen change it leads to.
    bool isBack() const { return back_; }
    void setBack(bool value) { back_ = value; }

    // After a deep link the breadcrumb is rebuilt from the selections on the next fault.
    bool mustRecoverBar() const { return mustRecoverBar_; }
    void setMustRecoverBar(bool value) { mustRecoverBar_ = value; }

    // The page each screen (by id) was last left on.
    std::optional<int> pageOf(const std::string& screen) const;
    bool hasPage(const std::string& screen) const { return pages_.count(screen) != 0; }
    void rememberPage(const std::string& screen, int page) { pages_[screen] = page; }
    void forgetPage(const std::string& screen) { pages_.erase(screen); }
    void forgetPages() { pages_.clear(); }

private:
    Navigation discipline_, axis_, level_, skill_, module_;
    bool resuming_ = false;
    bool back_ = false;
    bool mustRecoverBar_ = false;
    std::map<std::string, int> pages_;
};

}  // namespace vindel::mediator
