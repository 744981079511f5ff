#pragma once

#include "foundation/router/route_match.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QStackedLayout;

namespace orvo {

class Router;

// One navigator: a stack of pages of which only the top one shows; the pages beneath stay built.
// Pages are built when first needed and destroyed when they leave the stack.
class NavigatorStack : public QWidget {
    Q_OBJECT
public:
    explicit NavigatorStack(QWidget* parent = nullptr);
    ~NavigatorStack() override;

    // Brings the stack to the pages of `stacks[level]`: the leading pages whose route and key are
    // unchanged are kept (and updated), the rest are destroyed and built anew. A shell page's own
    // navigator is brought to `stacks[level + 1]`.
    void apply(const RouteMatch& match, const std::vector<NavigatorPlan>& stacks, std::size_t level,
               Router* router);
    // Replaces every page by the error screen of `match`.
    void showError(const RouteMatch& match);

    int depth() const { return int(m_pages.size()); }
    QWidget* pageAt(int index) const;
    QWidget* topPage() const;
    // The navigator held by the top page when that page is a shell.
    NavigatorStack* childNavigator() const;

private:
    struct Page {
        const Route* route = nullptr; // null for the error screen
        QString key;
        QPointer<QWidget> widget;
        QPointer<NavigatorStack> child;
    };
    Page build(const RouteMatch& match, const std::vector<NavigatorPlan>& stacks, std::size_t level,
               const PagePlan& plan, Router* router);
    void truncate(std::size_t count);
    void add(Page page);

    QStackedLayout* m_layout;
    std::vector<Page> m_pages;
};

} // namespace orvo
