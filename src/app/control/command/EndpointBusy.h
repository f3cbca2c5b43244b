#pragma once
// The busy and lock state of an endpoint command: the busy overlay over the login (shown only where
// the command's role shows it: not on the start-up search), the one network search at a time (the
// Model's serverSearchRunning, which every endpoint command shares) and the check ping in flight,
// of which only the first answer, or the give-up, counts.

#include <functional>
#include <memory>
#include <utility>

namespace vindel::model { class Model; }
namespace vindel::platform::events { class EventDispatcher; }

namespace vindel::control::command {

class EndpointBusy {
public:
    // Whether the command's role shows the overlay, asked at each show.
    explicit EndpointBusy(std::function<bool()> shows) : shows_(std::move(shows)) {}

    void attach(platform::events::EventDispatcher* bus, std::shared_ptr<model::Model> model);

    // ---- The overlay ----------------------------------------------------------------------------
    void show();       // "SHOW_BUSY", where the role shows the overlay
    void remove();     // "REMOVE_BUSY"
    void removeOwn();  // "REMOVE_BUSY", where the role shows the overlay

    // ---- The search lock ------------------------------------------------------------------------
    bool searchLocked() const;  // a network search runs, this command's or another's
    void lockSearch();
    void unlockSearch();

    // ---- The check in flight ----------------------------------------------------------------------
    void startCheck() { checking_ = true; }
    // True once per check: its first answer or give-up; later ones find it ended.
    bool endCheck() { return std::exchange(checking_, false); }
    void dropCheck() { checking_ = false; }

private:
    const std::function<bool()> shows_;
    platform::events::EventDispatcher* bus_ = nullptr;
    std::shared_ptr<model::Model> model_;
    bool checking_ = false;  // a check ping is waiting for its first answer or the guard
};

}  // namespace vindel::control::command
