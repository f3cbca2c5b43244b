#include "platform/ioc/Container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace vindel::platform::ioc {

using events::Event;
using events::EventDispatcher;

Container::Container() = default;

Container::~Container() {
    if (started_) shutdown();
}

// ---- Diagnostics --------------------------------------------------------------------------------

std::string Container::typeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

void Container::throwMissing(std::type_index type, std::string_view id) {
    if (id.empty()) throw WiringError("[Container] no bean of type " + typeName(type) + " is registered");
    throw WiringError("[Container] no bean \"" + std::string(id) + "\" of type " + typeName(type) + " is registered");
}

void Container::throwWrongType(const std::string& eventType, const std::string& property, const std::type_info& held,
                               const std::type_info& wanted) {
    throw PayloadError("[Container] payload property \"" + property + "\" of \"" + eventType + "\" holds " +
                       typeName(held) + ", the handler takes " + typeName(wanted));
}

void Container::assertArity(std::size_t names, std::size_t args) {
    assert(names == args && "one payload property name per handler argument");
    (void)names;
    (void)args;
}

void Container::wiringFault(std::string message) {
    if (started_) throw WiringError(message);
    wiringFaults_.push_back(std::move(message));
}

// ---- Beans --------------------------------------------------------------------------------------

void Container::addBeanEntry(std::type_index type, std::string id, std::shared_ptr<void> object, const void* key,
                             Injectable* injectable) {
    const bool clash = std::any_of(beans_.begin(), beans_.end(), [&](const BeanEntry& b) {
        return id.empty() ? (b.id.empty() && b.type == type) : b.id == id;
    });
    if (clash) {
        wiringFault(id.empty() ? "[Container] a second bean of type " + typeName(type) + " is registered"
                               : "[Container] a second bean \"" + id + "\" is registered");
        return;
    }
    const bool known = std::any_of(beans_.begin(), beans_.end(), [&](const BeanEntry& b) { return b.key == key; });
    beans_.push_back(BeanEntry{type, std::move(id), std::move(object), key, injectable});
    // Registered after start: processed at once, like the beans of the list were.
    if (beansInjected_ && injectable && !known) {
        injectable->inject(*this);
        processed_.push_back(injectable);
        injectable->postConstruct();
    }
}

std::shared_ptr<void> Container::findByType(std::type_index type) const {
    for (const auto& b : beans_)
        if (b.id.empty() && b.type == type) return b.object;
    return nullptr;
}

std::shared_ptr<void> Container::findById(std::string_view id, std::type_index type, bool required) const {
    for (const auto& b : beans_) {
        if (b.id != id) continue;
        if (b.type == type) return b.object;
        if (!required) return nullptr;
        throw WiringError("[Container] bean \"" + std::string(id) + "\" is a " + typeName(b.type) + ", not a " +
                          typeName(type));
    }
    if (required) throwMissing(type, id);
    return nullptr;
}

void Container::removeBeanEntry(std::optional<std::type_index> type, std::string_view id) {
    auto it = std::find_if(beans_.begin(), beans_.end(), [&](const BeanEntry& b) {
        return type ? (b.id.empty() && b.type == *type) : b.id == id;
    });
    if (it == beans_.end()) return;
    BeanEntry entry = std::move(*it);  // keeps the object alive through preDestroy()
    beans_.erase(it);
    if (std::any_of(beans_.begin(), beans_.end(), [&](const BeanEntry& b) { return b.key == entry.key; })) return;
    if (entry.injectable) {
        auto p = std::find(processed_.begin(), processed_.end(), entry.injectable);
        if (p != processed_.end()) {
            processed_.erase(p);
            entry.injectable->preDestroy();
        }
    }
    removeOwnerKey(entry.key);
}

// ---- Life cycle ---------------------------------------------------------------------------------

void Container::start() {
    assert(!started_ && "start() runs once");
    for (const auto& hook : hooks_)
        if (!hook->resolvable()) wiringFaults_.push_back("[Container] no bean for the " + hook->description);
    if (!wiringFaults_.empty()) {
        std::string message = wiringFaults_.front();
        for (std::size_t i = 1; i < wiringFaults_.size(); ++i) message += "; " + wiringFaults_[i];
        wiringFaults_.clear();
        throw WiringError(message);
    }
    started_ = true;

    // Each object once, however many names it has; beans added meanwhile join the end.
    std::vector<const void*> seen;
    for (std::size_t i = 0; i < beans_.size(); ++i) {
        const void* key = beans_[i].key;
        Injectable* injectable = beans_[i].injectable;
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        if (!injectable) continue;
        injectable->inject(*this);
        processed_.push_back(injectable);
    }
    beansInjected_ = true;

    auto waiting = std::move(pendingViews_);
    pendingViews_.clear();
    for (auto& ref : waiting)
        if (auto* view = ref.get()) processView(*view);

    const auto constructed = processed_;
    for (auto* injectable : constructed) injectable->postConstruct();

    for (auto& row : commands_) bindCommand(row);
}

void Container::shutdown() {
    if (!started_) return;
    started_ = false;
    beansInjected_ = false;
    while (!processed_.empty()) {
        Injectable* injectable = processed_.back();
        processed_.pop_back();
        injectable->preDestroy();
    }
    addedSub_.reset();
    removedSub_.reset();
    routes_.clear();
    for (auto& hook : hooks_) hook->removed = true;
    hooks_.clear();
    for (auto& binding : bindings_) binding->removed = true;
    bindings_.clear();
    for (auto& row : commands_) row.bound = false;
    pendingViews_.clear();
}

// ---- Routes: one listener per type on the bus and on the root -----------------------------------

Container::Route& Container::routeFor(const std::string& type) {
    auto it = routes_.find(type);
    if (it != routes_.end()) return it->second;
    Route& route = routes_[type];
    route.onBus = bus_.on(type, [this](Event& e) { this->route(e); });
    if (auto* root = root_.get(); root && root != &bus_) route.onRoot = root->on(type, [this](Event& e) { this->route(e); });
    return route;
}

void Container::addRouteEntry(std::string type, Owner owner, EventHandler handler, bool oneShot) {
    auto entry = std::make_shared<RouteEntry>();
    entry->owner = std::move(owner);
    entry->handler = std::move(handler);
    entry->oneShot = oneShot;
    routeFor(type).entries.push_back(std::move(entry));
}

void Container::route(Event& event) {
    auto it = routes_.find(event.type());
    if (it == routes_.end()) return;
    // Snapshot: entries bound now wait for the next event; removed ones are skipped.
    const auto snapshot = it->second.entries;
    bool dead = false;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        if (!entry->owner.alive()) {
            dead = true;
            continue;
        }
        if (entry->oneShot) {
            // Gone before it runs, so a re-entrant event of the same type finds it gone.
            entry->removed = true;
            dead = true;
        }
        EventHandler handler = entry->handler;  // running it may unbind it
        handler(event);
    }
    if (dead) {
        auto again = routes_.find(event.type());
        if (again != routes_.end())
            std::erase_if(again->second.entries, [](const auto& e) { return e->removed || !e->owner.alive(); });
    }
}

Container::EventHandler Container::payloadCaller(std::string type, std::vector<std::string> properties,
                                                 PayloadHandler handler) {
    return [type = std::move(type), properties = std::move(properties), handler = std::move(handler)](Event& e) {
        std::vector<std::any> args;
        args.reserve(properties.size());
        for (const auto& name : properties) {
            auto value = e.property(name);
            if (!value)
                throw PayloadError("[Container] a handler of \"" + type + "\" takes the payload property \"" + name +
                                   "\", which " + std::string(e.className()) + " lacks");
            args.push_back(std::move(*value));
        }
        handler(args);
    };
}

void Container::removeOwnerKey(const void* key) {
    if (!key) return;
    for (auto& [type, route] : routes_)
        std::erase_if(route.entries, [key](const auto& e) {
            if (e->owner.key != key) return false;
            e->removed = true;
            return true;
        });
    std::erase_if(hooks_, [key](const auto& h) {
        if (h->owner.key != key) return false;
        h->removed = true;
        return true;
    });
    std::erase_if(bindings_, [key](const auto& b) {
        if (b->owner.key != key) return false;
        b->removed = true;
        return true;
    });
}

// ---- Commands -----------------------------------------------------------------------------------

bool Container::hasCommand(std::string_view type) const {
    return std::any_of(commands_.begin(), commands_.end(), [type](const CommandRow& r) { return r.type == type; });
}

void Container::addCommandRow(std::string type, std::function<std::shared_ptr<Command>()> make, OneShot oneShot) {
    if (hasCommand(type)) {
        wiringFault("[Container] the event type \"" + type + "\" is mapped to a second command");
        return;
    }
    commands_.push_back(CommandRow{std::move(type), std::move(make), oneShot});
    if (started_) bindCommand(commands_.back());
}

void Container::bindCommand(CommandRow& row) {
    if (row.bound) return;
    row.bound = true;
    auto make = row.make;
    // The command is held only by this frame and by whatever callbacks it leaves behind.
    addRouteEntry(row.type, Owner{}, [this, make](Event& e) {
        std::shared_ptr<Command> command = make();
        command->inject(*this);
        command->execute(e);
    }, row.oneShot == OneShot::Yes);
}

// ---- Root and views -----------------------------------------------------------------------------

void Container::setRoot(EventDispatcher* root) {
    for (auto& [type, route] : routes_) route.onRoot.reset();
    addedSub_.reset();
    removedSub_.reset();
    root_ = events::WeakRef<EventDispatcher>(root);
    if (!root || root == &bus_) return;
    for (auto& [type, route] : routes_) route.onRoot = root->on(type, [this](Event& e) { this->route(e); });
}

void Container::attachRoot(EventDispatcher& root, std::string addedType, std::string removedType) {
    setRoot(&root);
    addedSub_ = root.on(std::move(addedType), [this](Event& e) {
        if (auto* view = e.target()) viewAdded(*view);
    });
    removedSub_ = root.on(std::move(removedType), [this](Event& e) {
        if (auto* view = e.target()) viewRemoved(*view);
    });
}

void Container::viewAdded(EventDispatcher& view) {
    if (!beansInjected_) {
        pendingViews_.emplace_back(&view);
        return;
    }
    processView(view);
}

void Container::processView(EventDispatcher& view) {
    events::WeakRef<EventDispatcher> alive(&view);
    if (auto* injectable = dynamic_cast<Injectable*>(&view)) {
        injectable->inject(*this);
        if (!alive) return;
        injectable->postConstruct();
        if (!alive) return;
    }
    runHooks(view, HookKind::Added);
}

void Container::viewRemoved(EventDispatcher& view) {
    std::erase_if(pendingViews_, [&view](const auto& ref) { return ref.get() == &view || !ref; });
    events::WeakRef<EventDispatcher> alive(&view);
    runHooks(view, HookKind::Removed);
    if (!alive) return;
    removeOwnerKey(dynamic_cast<const void*>(&view));
}

void Container::addHookEntry(Hook hook) {
    const bool isView = std::find(viewClasses_.begin(), viewClasses_.end(), hook.view) != viewClasses_.end();
    if (!isView) {
        // Such a hook could never run: its parameter is no registered view class.
        wiringFault("[Container] " + hook.description + ": " + typeName(hook.view) + " is not a registered view class");
        return;
    }
    if (started_ && !hook.resolvable()) throw WiringError("[Container] no bean for the " + hook.description);
    hooks_.push_back(std::make_shared<Hook>(std::move(hook)));
}

void Container::runHooks(EventDispatcher& view, HookKind kind) {
    const std::type_index exact(typeid(view));
    if (std::find(viewClasses_.begin(), viewClasses_.end(), exact) == viewClasses_.end()) return;
    const auto snapshot = hooks_;
    events::WeakRef<EventDispatcher> alive(&view);
    for (const auto& hook : snapshot) {
        if (hook->removed || hook->kind != kind || hook->view != exact || !hook->owner.alive()) continue;
        if (!alive) return;
        auto call = hook->call;
        call(view);
    }
}

// ---- Bound values -------------------------------------------------------------------------------

void Container::addBinding(Owner owner, std::function<void()> poll) {
    auto binding = std::make_shared<Binding>();
    binding->owner = std::move(owner);
    binding->poll = std::move(poll);
    bindings_.push_back(binding);
    auto first = binding->poll;
    first();
}

void Container::tickBindings() {
    const auto snapshot = bindings_;
    for (const auto& binding : snapshot) {
        if (binding->removed || !binding->owner.alive()) continue;
        auto poll = binding->poll;
        poll();
    }
    std::erase_if(bindings_, [](const auto& b) { return b->removed || !b->owner.alive(); });
}

}  // namespace vindel::platform::ioc
