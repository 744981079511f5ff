#pragma once

#include "foundation/router/route_match.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QStackedLayout;

namespace orvo {

class NavigatorStack;
class Router;

// One navigation on the router's stack: `go` leaves one, `push` adds one over the others.
struct RouterEntry {
    RouteMatch match;
    quint64 serial = 0; // changes whenever the entry's match does
};

// The routed root widget: one root navigator per router entry, the newest on top; the ones
// beneath stay built so that popping a pushed entry shows them unchanged.
class RouterView : public QWidget {
    Q_OBJECT
public:
    explicit RouterView(QWidget* parent = nullptr);
    ~RouterView() override;

    void apply(const std::vector<RouterEntry>& entries, Router* router);

    int layerCount() const { return int(m_layers.size()); }
    NavigatorStack* layer(int index) const;
    NavigatorStack* topLayer() const;
    // The page the user sees: the top page of the innermost navigator of the top layer.
    QWidget* visiblePage() const;

private:
    struct Layer {
        QPointer<NavigatorStack> stack;
        quint64 serial = 0;
    };
    QStackedLayout* m_layout;
    std::vector<Layer> m_layers;
};

} // namespace orvo
