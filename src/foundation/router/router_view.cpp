#include "foundation/router/router_view.h"

#include "foundation/router/navigator_stack.h"

#include <QStackedLayout>

namespace orvo {

RouterView::RouterView(QWidget* parent) : QWidget(parent), m_layout(new QStackedLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
}

RouterView::~RouterView() = default;

NavigatorStack* RouterView::layer(int index) const {
    if (index < 0 || index >= layerCount())
        return nullptr;
    return m_layers[std::size_t(index)].stack;
}

NavigatorStack* RouterView::topLayer() const {
    return m_layers.empty() ? nullptr : m_layers.back().stack.data();
}

QWidget* RouterView::visiblePage() const {
    NavigatorStack* stack = topLayer();
    while (stack && stack->childNavigator())
        stack = stack->childNavigator();
    return stack ? stack->topPage() : nullptr;
}

void RouterView::apply(const std::vector<RouterEntry>& entries, Router* router) {
    while (m_layers.size() > entries.size()) {
        if (NavigatorStack* stack = m_layers.back().stack) {
            m_layout->removeWidget(stack);
            stack->hide();
            stack->deleteLater();
        }
        m_layers.pop_back();
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == m_layers.size()) {
            auto* stack = new NavigatorStack;
            m_layout->addWidget(stack);
            m_layers.push_back({stack, 0});
        }
        Layer& layer = m_layers[i];
        const RouterEntry& entry = entries[i];
        if (layer.serial == entry.serial)
            continue;
        layer.serial = entry.serial;
        if (entry.match.isError())
            layer.stack->showError(entry.match);
        else
            layer.stack->apply(entry.match, pageStacks(entry.match), 0, router);
    }
    if (NavigatorStack* top = topLayer())
        m_layout->setCurrentWidget(top);
}

} // namespace orvo
