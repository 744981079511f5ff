#include "app/app_context.h"

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/toast_presenter.h"
#include "utils/link_opener.h"

#include <QString>

namespace orvo {

namespace {
AppContext* g_current = nullptr;
}

AppContext::AppContext(AppConfig config) : m_config(std::move(config)), m_previous(g_current) {
    g_current = this;
    provide<Clock, SystemClock>(std::make_unique<SystemClock>());
    provide<ToastPresenter, DiagToastPresenter>(std::make_unique<DiagToastPresenter>());
    provide<Preferences, IniPreferences>(std::make_unique<IniPreferences>(m_config.dataDir));
    provide<LinkOpener, DesktopLinkOpener>(std::make_unique<DesktopLinkOpener>());
}

AppContext::~AppContext() {
    while (!m_entries.empty()) {
        auto destroy = std::move(m_entries.back().destroy);
        m_entries.pop_back();
        destroy();
    }
    if (g_current == this)
        g_current = m_previous;
}

AppContext& AppContext::current() {
    if (!g_current)
        throw std::logic_error("no AppContext exists");
    return *g_current;
}

Preferences& AppContext::preferences() { return get<Preferences>(); }
Clock& AppContext::clock() { return get<Clock>(); }
ToastPresenter& AppContext::toasts() { return get<ToastPresenter>(); }

bool AppContext::hasCurrent() { return g_current != nullptr; }

void AppContext::put(std::type_index type, void* object, std::function<void()> destroy) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->type == type) {
            auto old = std::move(it->destroy);
            m_entries.erase(it);
            old();
            break;
        }
    }
    m_entries.push_back(Entry{type, object, std::move(destroy)});
}

void* AppContext::lookup(std::type_index type) const {
    for (const Entry& e : m_entries)
        if (e.type == type)
            return e.object;
    return nullptr;
}

} // namespace orvo
