#include "foundation/router/router.h"

namespace orvo {

namespace {

const RouteMatch& emptyMatch() {
    static const RouteMatch empty;
    return empty;
}

// Clears the busy flag however the navigation loop ends.
struct BusyScope {
    bool& flag;
    ~BusyScope() { flag = false; }
};

} // namespace

Router::Router(std::vector<Route> routes, Redirect guard, Options options, QObject* parent)
    : QObject(parent), m_routes(std::move(routes)), m_guard(std::move(guard)), m_options(std::move(options)) {
}

Router::Router(std::vector<Route> routes, Redirect guard, QObject* parent)
    : Router(std::move(routes), std::move(guard), Options{}, parent) {}

Router::~Router() = default;

RouteMatch Router::resolve(const QString& location, const QVariant& extra) const {
    return resolveLocation(m_routes, m_guard, location, extra, m_options.redirectLimit);
}

const RouteMatch& Router::currentMatch() const {
    return m_entries.empty() ? emptyMatch() : m_entries.back().match;
}

QString Router::currentLocation() const {
    return currentMatch().location;
}
QString Router::currentPath() const {
    return currentMatch().path;
}
QVariant Router::currentExtra() const {
    return currentMatch().extra;
}

void Router::go(const QString& location, const QVariant& extra) {
    request({Op::Go, location, extra});
}
void Router::push(const QString& location, const QVariant& extra) {
    request({Op::Push, location, extra});
}
void Router::replace(const QString& location, const QVariant& extra) {
    request({Op::Replace, location, extra});
}
void Router::pop() {
    request({Op::Pop, QString(), QVariant()});
}

bool Router::canPop() const {
    return m_entries.size() > 1 || popLocation(currentMatch()).has_value();
}

QWidget* Router::createView(QWidget* parent) {
    if (m_view) {
        if (parent)
            m_view->setParent(parent);
        return m_view;
    }
    m_view = new RouterView(parent);
    if (m_entries.empty())
        go(m_options.initialLocation);
    else
        m_view->apply(m_entries, this);
    return m_view;
}

bool Router::guardRedirects(const RouteMatch& match) const {
    if (!m_guard || match.isError())
        return false;
    try {
        const std::optional<QString> target = m_guard(match.locationState());
        return target && *target != match.location;
    } catch (const std::exception&) {
        return true; // resolving again shows the failure
    }
}

RouterEntry Router::entryFor(RouteMatch match) {
    return RouterEntry{std::move(match), ++m_serial};
}

void Router::request(Pending pending) {
    m_pending.push_back(std::move(pending));
    if (m_busy)
        return;
    m_busy = true;
    BusyScope scope{m_busy};
    while (!m_pending.empty()) {
        Pending next = std::move(m_pending.front());
        m_pending.pop_front();
        perform(next);
    }
}

void Router::perform(const Pending& p) {
    switch (p.op) {
    case Op::Go:
        m_entries.clear();
        m_entries.push_back(entryFor(resolve(p.location, p.extra)));
        break;
    case Op::Push:
        m_entries.push_back(entryFor(resolve(p.location, p.extra)));
        break;
    case Op::Replace:
        if (m_entries.empty())
            m_entries.push_back(entryFor(resolve(p.location, p.extra)));
        else
            m_entries.back() = entryFor(resolve(p.location, p.extra));
        break;
    case Op::Pop:
        if (m_entries.size() > 1) {
            m_entries.pop_back();
            // The entry beneath was allowed when it was opened; the session may have ended since.
            const RouteMatch& revealed = m_entries.back().match;
            if (guardRedirects(revealed))
                m_entries.back() = entryFor(resolve(revealed.location, revealed.extra));
        } else if (const std::optional<QString> target = popLocation(currentMatch())) {
            m_entries.back() = entryFor(resolve(*target, currentExtra()));
        } else {
            return;
        }
        break;
    }
    if (m_view)
        m_view->apply(m_entries, this);
    emit locationChanged(currentLocation());
}

} // namespace orvo
