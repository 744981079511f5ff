#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace orvo {

class Router;

// What a route's builder, key, update and redirect see of the navigation being opened.
struct RouteState {
    QString location;        // as navigated, query included
    QString path;            // the location without its query and fragment
    QString query;           // the text after "?", without the "?"
    QString matchedLocation; // the part of the path this route matched (a shell: the whole path matched)
    QString fullPattern;     // the route's absolute pattern, e.g. "/cloud-server/manage/:serverId"
    QMap<QString, QString> params; // decoded path parameters of the whole match
    QVariant extra;                // the one extra object of this navigation
    Router* router = nullptr;      // set while pages are built; null in pure matching

    // The parameter's text, the empty text when absent.
    QString param(const QString& name) const { return params.value(name); }
    bool hasParam(const QString& name) const { return params.contains(name); }
};

using PageBuilder = std::function<QWidget*(const RouteState&)>;
using ShellBuilder = std::function<QWidget*(const RouteState&, QWidget* child)>;
using PageUpdater = std::function<void(QWidget*, const RouteState&)>;
using PageKey = std::function<QString(const RouteState&)>;
// Gives the location to go to instead, or nothing to let the navigation proceed.
using Redirect = std::function<std::optional<QString>(const RouteState&)>;

// One entry of a route table. A page route has a path pattern ("/store", "manage/:serverId"; a
// pattern without a leading "/" is relative to the enclosing page route) and builds a page, only
// redirects, or only groups children. A shell route has no path: it matches when one of its
// children matches and wraps that child's navigator (its own page stack) in a page of its own.
//
// A page is kept while navigating as long as its route and key stay the same; the default key of
// a page route is its matched location, that of a shell route is constant. A kept page gets the
// new state through `update` when the route has one.
class Route {
public:
    enum class Kind { Page, Shell };
    struct Segment {
        QString text; // the literal, or the parameter name
        bool isParam = false;
    };

    static Route page(QString path, PageBuilder build, std::vector<Route> children = {});
    static Route redirect(QString path, Redirect redirect, std::vector<Route> children = {});
    static Route group(QString path, std::vector<Route> children);
    static Route shell(ShellBuilder build, std::vector<Route> children);

    // A name for diagnostics and tests (the page class, as a rule).
    Route named(QString name) &&;
    Route keyedBy(PageKey key) &&;
    Route updatedBy(PageUpdater update) &&;
    Route redirectingBy(Redirect redirect) &&;
    // Lets the last parameter match an empty segment (a location ending in "/").
    Route acceptingEmptyLastParameter() &&;

    Kind kind() const { return m_kind; }
    bool isShell() const { return m_kind == Kind::Shell; }
    const QString& path() const { return m_path; }
    const QString& name() const { return m_name; }
    bool isAbsolute() const { return m_path.startsWith(u'/'); }
    const std::vector<Segment>& segments() const { return m_segments; }
    const std::vector<Route>& children() const { return m_children; }
    bool acceptsEmptyLastParameter() const { return m_emptyLastParameter; }
    bool buildsPage() const { return m_kind == Kind::Shell ? bool(m_buildShell) : bool(m_build); }

    const PageBuilder& builder() const { return m_build; }
    const ShellBuilder& shellBuilder() const { return m_buildShell; }
    const Redirect& redirector() const { return m_redirect; }
    const PageUpdater& updater() const { return m_update; }
    QString keyFor(const RouteState& state) const;

private:
    Route(Kind kind, QString path);

    Kind m_kind;
    QString m_path;
    QString m_name;
    std::vector<Segment> m_segments;
    std::vector<Route> m_children;
    PageBuilder m_build;
    ShellBuilder m_buildShell;
    Redirect m_redirect;
    PageKey m_key;
    PageUpdater m_update;
    bool m_emptyLastParameter = false;
};

} // namespace orvo
