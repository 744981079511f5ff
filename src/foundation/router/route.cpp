#include "foundation/router/route.h"

namespace orvo {

namespace {

std::vector<Route::Segment> compile(const QString& path) {
    std::vector<Route::Segment> segments;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    segments.reserve(parts.size());
    for (const QString& part : parts) {
        if (part.startsWith(u':'))
            segments.push_back({part.mid(1), true});
        else
            segments.push_back({part, false});
    }
    return segments;
}

} // namespace

Route::Route(Kind kind, QString path) : m_kind(kind), m_path(std::move(path)), m_segments(compile(m_path)) {}

Route Route::page(QString path, PageBuilder build, std::vector<Route> children) {
    Route r(Kind::Page, std::move(path));
    r.m_build = std::move(build);
    r.m_children = std::move(children);
    return r;
}

Route Route::redirect(QString path, Redirect redirect, std::vector<Route> children) {
    Route r(Kind::Page, std::move(path));
    r.m_redirect = std::move(redirect);
    r.m_children = std::move(children);
    return r;
}

Route Route::group(QString path, std::vector<Route> children) {
    Route r(Kind::Page, std::move(path));
    r.m_children = std::move(children);
    return r;
}

Route Route::shell(ShellBuilder build, std::vector<Route> children) {
    Route r(Kind::Shell, QString());
    r.m_buildShell = std::move(build);
    r.m_children = std::move(children);
    return r;
}

Route Route::named(QString name) && {
    m_name = std::move(name);
    return std::move(*this);
}

Route Route::keyedBy(PageKey key) && {
    m_key = std::move(key);
    return std::move(*this);
}

Route Route::updatedBy(PageUpdater update) && {
    m_update = std::move(update);
    return std::move(*this);
}

Route Route::redirectingBy(Redirect redirect) && {
    m_redirect = std::move(redirect);
    return std::move(*this);
}

Route Route::acceptingEmptyLastParameter() && {
    m_emptyLastParameter = true;
    return std::move(*this);
}

QString Route::keyFor(const RouteState& state) const {
    if (m_key)
        return m_key(state);
    return m_kind == Kind::Shell ? QString() : state.matchedLocation;
}

} // namespace orvo
