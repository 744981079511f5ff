#include "foundation/router/navigator_stack.h"

#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/router/router_error_page.h"
#include "foundation/router/texts.h"

#include <QStackedLayout>

namespace orvo {

NavigatorStack::NavigatorStack(QWidget* parent) : QWidget(parent), m_layout(new QStackedLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
}

NavigatorStack::~NavigatorStack() = default;

QWidget* NavigatorStack::pageAt(int index) const {
    if (index < 0 || index >= depth())
        return nullptr;
    return m_pages[std::size_t(index)].widget;
}

QWidget* NavigatorStack::topPage() const {
    return m_pages.empty() ? nullptr : m_pages.back().widget.data();
}

NavigatorStack* NavigatorStack::childNavigator() const {
    return m_pages.empty() ? nullptr : m_pages.back().child.data();
}

void NavigatorStack::apply(const RouteMatch& match, const std::vector<NavigatorPlan>& stacks,
                           std::size_t level, Router* router) {
    if (level >= stacks.size()) {
        truncate(0);
        return;
    }
    const NavigatorPlan& plans = stacks[level];
    std::size_t kept = 0;
    while (kept < m_pages.size() && kept < plans.size()) {
        Page& page = m_pages[kept];
        const PagePlan& plan = plans[kept];
        if (page.route != plan.route || page.key != plan.key || !page.widget)
            break;
        if (const PageUpdater& update = plan.route->updater())
            update(page.widget, match.stateAt(plan.entry, router));
        if (page.child)
            page.child->apply(match, stacks, level + 1, router);
        ++kept;
    }
    truncate(kept);
    for (std::size_t i = kept; i < plans.size(); ++i)
        add(build(match, stacks, level, plans[i], router));
}

void NavigatorStack::showError(const RouteMatch& match) {
    truncate(0);
    add(Page{nullptr, QString(), new RouterErrorPage(match.error, match.location), nullptr});
}

NavigatorStack::Page NavigatorStack::build(const RouteMatch& match, const std::vector<NavigatorPlan>& stacks,
                                           std::size_t level, const PagePlan& plan, Router* router) {
    const RouteState state = match.stateAt(plan.entry, router);
    Page page{plan.route, plan.key, nullptr, nullptr};
    QPointer<NavigatorStack> child;
    try {
        if (plan.route->isShell()) {
            child = new NavigatorStack;
            child->apply(match, stacks, level + 1, router);
            page.widget = plan.route->shellBuilder()(state, child);
            page.child = child;
        } else {
            page.widget = plan.route->builder()(state);
        }
    } catch (...) {
        diag(QStringLiteral("页面创建失败 %1: %2")
                 .arg(state.matchedLocation, exceptionText(std::current_exception())));
        page.widget = nullptr;
    }
    if (!page.widget) {
        // A shell that failed or gave no page leaves its navigator without a parent.
        if (child && !child->parent())
            delete child.data();
        page.child = nullptr;
        page.widget = new RouterErrorPage(QString::fromUtf8(router_texts::kRouteFailed), match.location);
    }
    return page;
}

void NavigatorStack::truncate(std::size_t count) {
    while (m_pages.size() > count) {
        Page page = std::move(m_pages.back());
        m_pages.pop_back();
        if (QWidget* w = page.widget) {
            m_layout->removeWidget(w);
            w->hide();
            // Later: the page may be the one whose click started this navigation.
            w->deleteLater();
        }
    }
    if (QWidget* top = topPage())
        m_layout->setCurrentWidget(top);
}

void NavigatorStack::add(Page page) {
    m_layout->addWidget(page.widget);
    m_layout->setCurrentWidget(page.widget);
    m_pages.push_back(std::move(page));
}

} // namespace orvo
