#pragma once

#include "foundation/router/route.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace orvo {

// One route of a matched chain, outermost first.
struct RouteMatchEntry {
    const Route* route = nullptr;
    QString matchedLocation; // page routes: the path matched so far; shells: filled with the whole match
    QString fullPattern;     // page routes: the absolute pattern; shells: the enclosing pattern
};

// The outcome of resolving one location: the chain of matched routes with the path parameters,
// or the error screen's reason. Pure data: no widget is involved.
struct RouteMatch {
    QString location; // the final location, query included
    QString path;
    QString query;
    QMap<QString, QString> params;
    QVariant extra;
    std::vector<RouteMatchEntry> entries;
    QStringList redirects; // every location passed on the way, the one asked for first
    QString error;         // set when the location shows the error screen

    bool isError() const { return !error.isEmpty(); }
    // The innermost page route, or null.
    const Route* leaf() const;
    // The matched location of the whole chain (the path when nothing matched).
    QString matchedLocation() const;
    // The state seen by the route of entry `index`.
    RouteState stateAt(std::size_t index, Router* router = nullptr) const;
    // The state seen before matching: the top-level guard's view.
    RouteState locationState() const;
};

struct LocationParts {
    QString path;
    QString query;
};

// Splits a location into its path and query; a fragment is dropped, an empty path becomes "/".
LocationParts splitLocation(const QString& location);

// Percent-encodes an outside value as exactly one path segment ("/" and "?" included).
QString encodePathSegment(const QString& value);

// Matches the location against the table, without running redirects. First match wins, in table
// order; nothing when no route accepts the location.
std::optional<RouteMatch> matchLocation(const std::vector<Route>& routes, const QString& location,
                                        const QVariant& extra = {});

// Resolves a navigation: the guard first, then the matched routes' redirects; every new location
// goes through the guard again. A location that matches nothing, a redirect loop, more than
// `redirectLimit` redirects, or a failing redirect all give the error screen's match.
RouteMatch resolveLocation(const std::vector<Route>& routes, const Redirect& guard, const QString& location,
                           const QVariant& extra = {}, int redirectLimit = 5);

// The pages of each navigator of a match, outermost navigator first. Every navigator but the
// last ends in the shell page that holds the next one.
struct PagePlan {
    std::size_t entry = 0; // index into RouteMatch::entries
    const Route* route = nullptr;
    QString key;
};
using NavigatorPlan = std::vector<PagePlan>;
std::vector<NavigatorPlan> pageStacks(const RouteMatch& match);

// The location that popping the top page returns to: the page beneath it in the innermost
// navigator that holds more than one page; nothing when no navigator can pop.
std::optional<QString> popLocation(const RouteMatch& match);

} // namespace orvo
