#pragma once

#include "foundation/navigator.h"
#include "foundation/router/route_match.h"
#include "foundation/router/router_view.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <vector>

namespace orvo {

// The path router: resolves locations against its route table (guard, redirects, matching) and
// keeps its view's page stacks in step. Navigation works before a view exists; the view, once
// created, shows the current state. A navigation started while another one is being applied
// (from a page's constructor, say) runs right after it.
class Router : public QObject, public Navigator {
    Q_OBJECT
public:
    struct Options {
        QString initialLocation = QStringLiteral("/");
        int redirectLimit = 5;
    };

    Router(std::vector<Route> routes, Redirect guard, Options options, QObject* parent = nullptr);
    explicit Router(std::vector<Route> routes, Redirect guard = {}, QObject* parent = nullptr);
    ~Router() override;

    const std::vector<Route>& routes() const { return m_routes; }
    // Resolves without navigating.
    RouteMatch resolve(const QString& location, const QVariant& extra = {}) const;

    // Navigator
    bool hasScreen() const override { return !m_view.isNull(); }
    QString currentLocation() const override;
    // Replaces every entry by the location's pages.
    void go(const QString& location, const QVariant& extra = {}) override;

    // Shows the location's pages over the current ones, which stay built.
    void push(const QString& location, const QVariant& extra = {});
    // Replaces the top entry.
    void replace(const QString& location, const QVariant& extra = {}) override;
    bool canPop() const;
    // Drops the top pushed entry, or else the top page of the innermost navigator that holds more
    // than one, returning to the location beneath it. Does nothing when nothing can pop.
    void pop();

    QString currentPath() const;
    QVariant currentExtra() const;
    // The match shown on top; an empty match before the first navigation.
    const RouteMatch& currentMatch() const;

    // Builds the routed root widget (owned by the caller, or by `parent`). The first navigation
    // goes to the initial location unless one has happened already.
    QWidget* createView(QWidget* parent = nullptr);
    RouterView* view() const { return m_view; }

signals:
    // After every navigation, including one to the location already shown.
    void locationChanged(const QString& location);

private:
    enum class Op { Go, Push, Replace, Pop };
    struct Pending {
        Op op;
        QString location;
        QVariant extra;
    };
    void request(Pending pending);
    void perform(const Pending& pending);
    RouterEntry entryFor(RouteMatch match);
    bool guardRedirects(const RouteMatch& match) const;

    std::vector<Route> m_routes;
    Redirect m_guard;
    Options m_options;
    std::vector<RouterEntry> m_entries;
    quint64 m_serial = 0;
    QPointer<RouterView> m_view;
    std::deque<Pending> m_pending;
    bool m_busy = false;
};

} // namespace orvo
