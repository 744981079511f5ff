#pragma once

#include "app/app_config.h"
#include "foundation/session.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace orvo {

class Clock;
class Preferences;
class ToastPresenter;

// The composition root: owns every process-wide service. `main` builds one; each test builds its
// own with fakes. Services are registered by type (often an interface) and destroyed in reverse
// order of registration. Asking for a service that was never registered fails loudly, so a test
// never reaches a real service by accident.
class AppContext {
public:
    explicit AppContext(AppConfig config = AppConfig::defaults());
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The context that `X::instance()` accessors read; the newest live context.
    static AppContext& current();
    static bool hasCurrent();

    const AppConfig& config() const { return m_config; }
    AppConfig& mutableConfig() { return m_config; }

    // Always present (defaults are installed by the constructor; tests replace them).
    Preferences& preferences();
    Clock& clock();
    ToastPresenter& toasts();
    // Who is signed in, as an identity that moves on at every sign-in and sign-out: the rule
    // for work that writes per-user state is written beside SessionIdentity.
    SessionIdentity& session() { return m_session; }

    // Registers `service` under type T, replacing an earlier one of that type.
    template <class T, class Impl> Impl& provide(std::unique_ptr<Impl> service) {
        Impl* raw = service.get();
        T* asT = raw;
        put(std::type_index(typeid(T)), static_cast<void*>(asT), [p = service.release()] { delete p; });
        return *raw;
    }

    template <class T> T* find() const { return static_cast<T*>(lookup(std::type_index(typeid(T)))); }
    template <class T> T& get() const {
        T* p = find<T>();
        if (!p)
            throw std::logic_error(std::string("AppContext has no service ") + typeid(T).name());
        return *p;
    }
    template <class T> bool has() const { return find<T>() != nullptr; }

private:
    struct Entry {
        std::type_index type;
        void* object;
        std::function<void()> destroy;
    };
    void put(std::type_index type, void* object, std::function<void()> destroy);
    void* lookup(std::type_index type) const;

    AppConfig m_config;
    SessionIdentity m_session; // outlives every entry
    std::vector<Entry> m_entries;
    AppContext* m_previous = nullptr;
};

} // namespace orvo
