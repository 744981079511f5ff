#include "foundation/router/route_match.h"

#include "foundation/diag.h"
#include "foundation/router/texts.h"

#include <QUrl>
#include <exception>
#include <utility>

namespace orvo {

namespace {

using Segments = QList<QStringView>;

Segments splitPath(const QString& path) {
    if (path.size() <= 1)
        return {};
    return QStringView(path).mid(1).split(u'/');
}

QString decodeSegment(QStringView segment) {
    if (!segment.contains(u'%'))
        return segment.toString();
    return QUrl::fromPercentEncoding(segment.toUtf8());
}

QString joinPattern(const QString& parent, const QString& child) {
    if (parent.isEmpty() || parent == u"/")
        return u'/' + child;
    return parent + u'/' + child;
}

// The path up to and including the first `count` segments.
QString pathPrefix(const QString& path, const Segments& segments, qsizetype count) {
    if (count == 0)
        return QStringLiteral("/");
    const QStringView last = segments[count - 1];
    return path.left(last.data() + last.size() - path.constData());
}

struct MatchContext {
    const QString& path;
    const Segments& segments;
    std::vector<RouteMatchEntry> entries;
    std::vector<std::pair<QString, QString>> params;

    void rollback(std::size_t entryMark, std::size_t paramMark) {
        entries.resize(entryMark);
        params.resize(paramMark);
    }
};

bool matchRoutes(const std::vector<Route>& routes, qsizetype consumed, const QString& parentPattern,
                 MatchContext& ctx);

bool matchPageRoute(const Route& route, qsizetype consumed, const QString& parentPattern, MatchContext& ctx) {
    const qsizetype start = route.isAbsolute() ? 0 : consumed;
    const auto& defs = route.segments();
    const qsizetype count = qsizetype(defs.size());
    const qsizetype total = ctx.segments.size();
    if (start + count > total)
        return false;
    for (qsizetype k = 0; k < count; ++k) {
        const Route::Segment& def = defs[std::size_t(k)];
        const QStringView seg = ctx.segments[start + k];
        if (def.isParam) {
            const bool emptyAllowed =
                route.acceptsEmptyLastParameter() && k == count - 1 && start + k == total - 1;
            if (seg.isEmpty() && !emptyAllowed)
                return false;
        } else if (seg != def.text) {
            return false;
        }
    }
    for (qsizetype k = 0; k < count; ++k) {
        const Route::Segment& def = defs[std::size_t(k)];
        if (def.isParam)
            ctx.params.emplace_back(def.text, decodeSegment(ctx.segments[start + k]));
    }
    const qsizetype end = start + count;
    const QString pattern = route.isAbsolute() ? route.path() : joinPattern(parentPattern, route.path());
    ctx.entries.push_back({&route, pathPrefix(ctx.path, ctx.segments, end), pattern});
    if (end == total)
        return route.buildsPage() || bool(route.redirector());
    return matchRoutes(route.children(), end, pattern, ctx);
}

bool matchRoutes(const std::vector<Route>& routes, qsizetype consumed, const QString& parentPattern,
                 MatchContext& ctx) {
    for (const Route& route : routes) {
        const std::size_t entryMark = ctx.entries.size();
        const std::size_t paramMark = ctx.params.size();
        bool matched;
        if (route.isShell()) {
            ctx.entries.push_back({&route, QString(), parentPattern});
            matched = matchRoutes(route.children(), consumed, parentPattern, ctx);
        } else {
            matched = matchPageRoute(route, consumed, parentPattern, ctx);
        }
        if (matched)
            return true;
        ctx.rollback(entryMark, paramMark);
    }
    return false;
}

RouteMatch errorMatch(RouteMatch base, const char* reason) {
    base.entries.clear();
    base.params.clear();
    base.error = QString::fromUtf8(reason);
    return base;
}

RouteMatch bareMatch(const QString& location, const QVariant& extra) {
    RouteMatch m;
    const LocationParts parts = splitLocation(location);
    m.location = location;
    m.path = parts.path;
    m.query = parts.query;
    m.extra = extra;
    return m;
}

} // namespace

const Route* RouteMatch::leaf() const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->route->isShell())
            return it->route;
    return nullptr;
}

QString RouteMatch::matchedLocation() const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->route->isShell())
            return it->matchedLocation;
    return path;
}

RouteState RouteMatch::locationState() const {
    RouteState s;
    s.location = location;
    s.path = path;
    s.query = query;
    s.matchedLocation = path;
    s.extra = extra;
    return s;
}

RouteState RouteMatch::stateAt(std::size_t index, Router* router) const {
    RouteState s = locationState();
    const RouteMatchEntry& e = entries.at(index);
    s.matchedLocation = e.route->isShell() ? matchedLocation() : e.matchedLocation;
    s.fullPattern = e.fullPattern;
    s.params = params;
    s.router = router;
    return s;
}

LocationParts splitLocation(const QString& location) {
    qsizetype cut = location.indexOf(u'#');
    const QStringView withoutFragment = cut < 0 ? QStringView(location) : QStringView(location).left(cut);
    const qsizetype q = withoutFragment.indexOf(u'?');
    LocationParts parts;
    parts.path = (q < 0 ? withoutFragment : withoutFragment.left(q)).toString();
    if (q >= 0)
        parts.query = withoutFragment.mid(q + 1).toString();
    if (parts.path.isEmpty())
        parts.path = QStringLiteral("/");
    return parts;
}

QString encodePathSegment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<RouteMatch> matchLocation(const std::vector<Route>& routes, const QString& location,
                                        const QVariant& extra) {
    RouteMatch m = bareMatch(location, extra);
    if (!m.path.startsWith(u'/'))
        return std::nullopt;
    const Segments segments = splitPath(m.path);
    MatchContext ctx{m.path, segments, {}, {}};
    if (!matchRoutes(routes, 0, QStringLiteral("/"), ctx))
        return std::nullopt;
    for (auto& [name, value] : ctx.params)
        m.params.insert(name, value);
    m.entries = std::move(ctx.entries);
    const QString whole = m.matchedLocation();
    for (RouteMatchEntry& e : m.entries)
        if (e.route->isShell())
            e.matchedLocation = whole;
    return m;
}

RouteMatch resolveLocation(const std::vector<Route>& routes, const Redirect& guard, const QString& location,
                           const QVariant& extra, int redirectLimit) {
    QString current = location;
    QStringList visited{current};
    int redirects = 0;
    auto fail = [&](RouteMatch base, const char* reason) {
        RouteMatch m = errorMatch(std::move(base), reason);
        m.redirects = visited;
        return m;
    };
    // Takes one redirect; gives the reason when it must end on the error screen instead, which
    // then names the location asked for.
    auto follow = [&](const QString& next) -> const char* {
        if (visited.contains(next))
            return router_texts::kRedirectLoop;
        if (++redirects > redirectLimit)
            return router_texts::kTooManyRedirects;
        current = next;
        visited << next;
        return nullptr;
    };

    for (;;) {
        try {
            if (guard) {
                const std::optional<QString> target = guard(bareMatch(current, extra).locationState());
                if (target && *target != current) {
                    if (const char* reason = follow(*target))
                        return fail(bareMatch(location, extra), reason);
                    continue;
                }
            }
            std::optional<RouteMatch> match = matchLocation(routes, current, extra);
            if (!match)
                return fail(bareMatch(current, extra), router_texts::kNotFound);
            std::optional<QString> target;
            for (std::size_t i = 0; i < match->entries.size() && !target; ++i)
                if (const Redirect& r = match->entries[i].route->redirector())
                    target = r(match->stateAt(i));
            if (target && *target != current) {
                if (const char* reason = follow(*target))
                    return fail(bareMatch(location, extra), reason);
                continue;
            }
            // A redirect-only route that points at itself has nothing to show.
            if (!match->leaf() || !match->leaf()->buildsPage())
                return fail(std::move(*match), router_texts::kNotFound);
            match->redirects = visited;
            return std::move(*match);
        } catch (const std::exception& e) {
            diag(QStringLiteral("路由跳转失败 %1: %2").arg(current, QString::fromUtf8(e.what())));
            return fail(bareMatch(current, extra), router_texts::kRouteFailed);
        }
    }
}

std::vector<NavigatorPlan> pageStacks(const RouteMatch& match) {
    std::vector<NavigatorPlan> stacks;
    if (match.isError())
        return stacks;
    stacks.emplace_back();
    for (std::size_t i = 0; i < match.entries.size(); ++i) {
        const Route* route = match.entries[i].route;
        if (!route->buildsPage())
            continue;
        stacks.back().push_back({i, route, route->keyFor(match.stateAt(i))});
        if (route->isShell())
            stacks.emplace_back();
    }
    return stacks;
}

std::optional<QString> popLocation(const RouteMatch& match) {
    const std::vector<NavigatorPlan> stacks = pageStacks(match);
    for (std::size_t i = stacks.size(); i-- > 0;) {
        const NavigatorPlan& pages = stacks[i];
        if (pages.size() >= 2)
            return match.entries[pages[pages.size() - 2].entry].matchedLocation;
    }
    return std::nullopt;
}

} // namespace orvo
