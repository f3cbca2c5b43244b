#pragma once
// The app's wiring: beans, injection, the event bus, handlers, the command map, view hooks and
// bound values. Knows nothing of the display: views are plain EventDispatchers.
//
// Life cycle: register (addBean, addProvider, mapCommand, registerViewClass) -> start() -> run
// -> shutdown(). start() throws WiringError for every recorded wiring fault (duplicate bean type,
// duplicate command type, view hook for a class that is no view class, view hook whose bean is
// missing); then calls inject() on each Injectable bean in registration order (an object
// registered under several names once), then every postConstruct(), and last puts the command
// listeners on the bus and the root.
//
// Bus and root: for each event type that has handlers or commands the container adds one listener
// to the bus and one to the root view. Both feed the same ordered route (handlers and commands in
// the order they were bound), so one dispatch -- on the bus, or on the root or any view below it
// that bubbles -- runs each handler and creates each command exactly once. The bus is not on the
// display's bubbling path and nothing is re-dispatched, so no dispatch can reach a route twice;
// an event object dispatched twice on purpose runs twice. Plain bus listeners (dispatcher().on())
// never hear root events.
//
// Owners: handlers, bindings and view hooks belong to an owner. They end on removeOwner(owner),
// when a view owner is removed from the root, on removeBean() of a bean owner and on shutdown();
// an owner that is Weakable (every view) is also skipped once it is destroyed. A non-Weakable
// owner that dies early must call removeOwner() first.
//
// Views: attachRoot() listens for the display layer's bubbling added/removed events. An added view
// that is Injectable gets inject() and its own postConstruct(); when its exact dynamic class was
// registered with registerViewClass<V>(), every onViewAdded hook declared for exactly V is called
// (a subclass of V does not match). Removal calls the onViewRemoved hooks, then drops everything
// the view owns. Views added before the beans are injected wait until they are.
//
// Bindings: bind() sets at once, then tickBindings() (once per frame, from the frame clock)
// re-sets when the source answers a different value (for pointers: a different object). Several
// writes between two ticks give one set with the last value.
//
// Everything runs on the loop thread. Exceptions thrown by handlers and commands leave the
// dispatch and reach the caller's boundary (EventLoop::atBoundary).

#include <any>
#include <cassert>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/events/Subscription.h"
#include "platform/events/WeakRef.h"
#include "platform/ioc/BeanProvider.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/WiringError.h"

namespace vindel::platform::ioc {

class Container {
public:
    using EventHandler = std::function<void(events::Event&)>;
    using PayloadHandler = std::function<void(std::vector<std::any>&)>;

    Container();
    ~Container();  // runs shutdown() when still started
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // ---- Beans -------------------------------------------------------------------------------
    template <typename T>
    void addBean(std::shared_ptr<T> bean) { addBean(std::string(), std::move(bean)); }
    template <typename T>
    void addBean(std::string id, std::shared_ptr<T> bean) {  // under that id only (empty: by type)
        assert(bean && "a bean is an object");
        const void* key = keyOf(bean.get());
        Injectable* injectable = injectableOf(bean.get());
        addBeanEntry(typeid(T), std::move(id), std::move(bean), key, injectable);
    }
    void addProvider(BeanProvider& provider) { provider.provide(*this); }

    template <typename T>
    std::shared_ptr<T> find() const { return std::static_pointer_cast<T>(findByType(typeid(T))); }
    template <typename T>
    std::shared_ptr<T> get() const {
        if (auto bean = find<T>()) return bean;
        throwMissing(typeid(T), {});
    }
    template <typename T>
    std::shared_ptr<T> find(std::string_view id) const { return std::static_pointer_cast<T>(findById(id, typeid(T), false)); }
    template <typename T>
    std::shared_ptr<T> get(std::string_view id) const { return std::static_pointer_cast<T>(findById(id, typeid(T), true)); }

    // Unregisters; when no other name holds the object, runs its preDestroy() (once started) and
    // ends what it owns.
    template <typename T>
    void removeBean() { removeBeanEntry(typeid(T), {}); }
    void removeBean(std::string_view id) { removeBeanEntry(std::nullopt, id); }

    events::EventDispatcher& dispatcher() { return bus_; }  // the bus; lives as long as the container

    void start();
    void shutdown();  // preDestroy() in reverse order, then every route, hook and binding ends
    bool isStarted() const { return started_; }

    // ---- Root and views ----------------------------------------------------------------------
    void setRoot(events::EventDispatcher* root);  // nullptr detaches; routes listen on it
    events::EventDispatcher* root() const { return root_.get(); }
    void attachRoot(events::EventDispatcher& root, std::string addedType, std::string removedType);

    // What the added/removed listeners call; public for display layers that report otherwise.
    void viewAdded(events::EventDispatcher& view);
    void viewRemoved(events::EventDispatcher& view);

    template <typename View>
    void registerViewClass() {
        static_assert(std::is_base_of_v<events::EventDispatcher, View>);
        viewClasses_.emplace_back(typeid(View));
    }

    // Hooks on a given bean, or on the bean registered under the type Bean (checked at start).
    template <typename Bean, typename View>
    void onViewAdded(Bean* bean, void (Bean::*method)(View&)) { addHook<Bean, View>(bean, method, HookKind::Added); }
    template <typename Bean, typename View>
    void onViewRemoved(Bean* bean, void (Bean::*method)(View&)) { addHook<Bean, View>(bean, method, HookKind::Removed); }
    template <typename Bean, typename View>
    void onViewAdded(void (Bean::*method)(View&)) { addHook<Bean, View>(nullptr, method, HookKind::Added); }
    template <typename Bean, typename View>
    void onViewRemoved(void (Bean::*method)(View&)) { addHook<Bean, View>(nullptr, method, HookKind::Removed); }

    // ---- Handlers ----------------------------------------------------------------------------
    // With the whole event.
    template <typename Owner>
    void mapHandler(Owner* owner, std::string type, EventHandler handler) {
        addRouteEntry(std::move(type), ownerOf(owner), std::move(handler), false);
    }
    // With the listed payload properties, in the listed order; a missing one throws PayloadError.
    template <typename Owner>
    void mapHandler(Owner* owner, std::string type, std::vector<std::string> properties, PayloadHandler handler) {
        addRouteEntry(type, ownerOf(owner), payloadCaller(type, std::move(properties), std::move(handler)), false);
    }
    // Typed form: mapTypedHandler<std::any, std::string>(this, T, {"data", "extra"}, fn). An
    // argument type of std::any takes the property as it is; others must match what it holds.
    template <typename... Args, typename Owner>
    void mapTypedHandler(Owner* owner, std::string type, std::vector<std::string> properties,
                         std::type_identity_t<std::function<void(Args...)>> handler) {
        assertArity(properties.size(), sizeof...(Args));
        auto call = [type, properties, handler = std::move(handler)](std::vector<std::any>& args) {
            callTyped<Args...>(type, properties, handler, args, std::index_sequence_for<Args...>{});
        };
        mapHandler(owner, std::move(type), std::move(properties), PayloadHandler(std::move(call)));
    }

    // Ends every handler, binding and hook of the owner.
    template <typename Owner>
    void removeOwner(Owner* owner) { removeOwnerKey(keyOf(owner)); }

    // ---- Commands ----------------------------------------------------------------------------
    template <typename C>
    void mapCommand(std::string type, OneShot oneShot = OneShot::No) {
        static_assert(std::is_base_of_v<Command, C>, "a mapped command derives from ioc::Command");
        addCommandRow(std::move(type), [] { return std::shared_ptr<Command>(std::make_shared<C>()); }, oneShot);
    }
    bool hasCommand(std::string_view type) const;

    // ---- Bound values ------------------------------------------------------------------------
    // source() is read now and on every tick; setter(value) runs now and whenever it changed.
    template <typename Owner, typename Source, typename Setter>
    void bind(Owner* owner, Source source, Setter setter) {
        using T = std::decay_t<std::invoke_result_t<Source&>>;
        static_assert(std::equality_comparable<T>, "a bound value is compared with ==");
        auto last = std::make_shared<std::optional<T>>();
        auto poll = [last, source = std::move(source), setter = std::move(setter)]() mutable {
            T value = source();
            if (*last && **last == value) return;
            *last = value;
            setter(std::move(value));
        };
        addBinding(ownerOf(owner), std::move(poll));
    }
    void tickBindings();

private:
    enum class HookKind { Added, Removed };

    struct Owner {
        const void* key = nullptr;  // most-derived address; nullptr: the container itself
        std::weak_ptr<void> life;
        bool tracked = false;  // life is meaningful
        bool alive() const { return !tracked || !life.expired(); }
    };
    struct BeanEntry {
        std::type_index type;
        std::string id;  // empty: registered by type
        std::shared_ptr<void> object;
        const void* key;
        Injectable* injectable;
    };
    struct RouteEntry {
        Owner owner;
        EventHandler handler;
        bool oneShot = false;
        bool removed = false;
    };
    struct Route {
        std::vector<std::shared_ptr<RouteEntry>> entries;
        events::Subscription onBus;
        events::Subscription onRoot;
    };
    struct CommandRow {
        std::string type;
        std::function<std::shared_ptr<Command>()> make;
        OneShot oneShot;
        bool bound = false;
    };
    struct Hook {
        Owner owner;
        std::type_index view;
        HookKind kind;
        std::function<void(events::EventDispatcher&)> call;
        std::function<bool()> resolvable;  // the bean it calls exists
        std::string description;
        bool removed = false;
    };
    struct Binding {
        Owner owner;
        std::function<void()> poll;
        bool removed = false;
    };

    // Most-derived address, so that `this` of a base class and of the class give one owner.
    template <typename T>
    static const void* keyOf(T* p) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(p);
        else return static_cast<const void*>(p);
    }
    template <typename T>
    static Owner ownerOf(T* p) {
        Owner o;
        o.key = keyOf(p);
        if constexpr (std::is_base_of_v<events::Weakable, T>) {
            if (p) {
                o.life = p->lifeToken();
                o.tracked = true;
            }
        }
        return o;
    }
    template <typename T>
    static Injectable* injectableOf(T* p) {
        if constexpr (std::is_base_of_v<Injectable, T>) return p;
        else if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<Injectable*>(p);
        else return nullptr;
    }

    template <typename Bean, typename View>
    void addHook(Bean* bean, void (Bean::*method)(View&), HookKind kind) {
        static_assert(std::is_base_of_v<events::EventDispatcher, View>);
        Hook hook{ownerOf(bean), typeid(View), kind, {}, {}, {}};
        hook.description = typeName(typeid(Bean)) + " hook for view " + typeName(typeid(View));
        if (bean) {
            hook.call = [bean, method](events::EventDispatcher& v) {
                if (auto* view = dynamic_cast<View*>(&v)) (bean->*method)(*view);
            };
            hook.resolvable = [] { return true; };
        } else {
            hook.owner = Owner{};
            hook.call = [this, method](events::EventDispatcher& v) {
                auto* view = dynamic_cast<View*>(&v);
                if (auto b = find<Bean>(); b && view) (b.get()->*method)(*view);
            };
            hook.resolvable = [this] { return find<Bean>() != nullptr; };
        }
        addHookEntry(std::move(hook));
    }

    template <typename T>
    static T argAs(const std::string& type, const std::string& name, std::any& value) {
        if constexpr (std::is_same_v<std::decay_t<T>, std::any>) {
            return value;
        } else {
            using V = std::decay_t<T>;
            if (auto* held = std::any_cast<V>(&value)) return *held;
            throwWrongType(type, name, value.type(), typeid(V));
        }
    }
    template <typename... Args, std::size_t... I>
    static void callTyped(const std::string& type, const std::vector<std::string>& names,
                          const std::function<void(Args...)>& fn, std::vector<std::any>& args, std::index_sequence<I...>) {
        fn(argAs<Args>(type, names[I], args[I])...);
    }

    static std::string typeName(std::type_index type);
    [[noreturn]] static void throwMissing(std::type_index type, std::string_view id);
    [[noreturn]] static void throwWrongType(const std::string& eventType, const std::string& property,
                                            const std::type_info& held, const std::type_info& wanted);
    static void assertArity(std::size_t names, std::size_t args);
    static EventHandler payloadCaller(std::string type, std::vector<std::string> properties, PayloadHandler handler);

    void addBeanEntry(std::type_index type, std::string id, std::shared_ptr<void> object, const void* key,
                      Injectable* injectable);
    std::shared_ptr<void> findByType(std::type_index type) const;
    std::shared_ptr<void> findById(std::string_view id, std::type_index type, bool required) const;
    void removeBeanEntry(std::optional<std::type_index> type, std::string_view id);
    void wiringFault(std::string message);  // recorded before start, thrown after

    Route& routeFor(const std::string& type);
    void addRouteEntry(std::string type, Owner owner, EventHandler handler, bool oneShot);
    void route(events::Event& event);
    void addCommandRow(std::string type, std::function<std::shared_ptr<Command>()> make, OneShot oneShot);
    void bindCommand(CommandRow& row);
    void addHookEntry(Hook hook);
    void runHooks(events::EventDispatcher& view, HookKind kind);
    void addBinding(Owner owner, std::function<void()> poll);
    void removeOwnerKey(const void* key);
    void processView(events::EventDispatcher& view);

    // bus_ first: the subscriptions below end before it does.
    events::EventDispatcher bus_;
    events::WeakRef<events::EventDispatcher> root_;
    std::vector<BeanEntry> beans_;
    std::vector<Injectable*> processed_;  // injected beans, for preDestroy in reverse order
    std::vector<std::string> wiringFaults_;
    std::map<std::string, Route, std::less<>> routes_;
    std::vector<CommandRow> commands_;
    std::vector<std::type_index> viewClasses_;
    std::vector<std::shared_ptr<Hook>> hooks_;
    std::vector<std::shared_ptr<Binding>> bindings_;
    std::vector<events::WeakRef<events::EventDispatcher>> pendingViews_;
    events::Subscription addedSub_;
    events::Subscription removedSub_;
    bool beansInjected_ = false;  // views are processed from here on
    bool started_ = false;
};

}  // namespace vindel::platform::ioc
