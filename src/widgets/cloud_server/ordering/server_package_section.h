#pragma once

#include "models/cloud_server/processor_node.h"
#include "models/cloud_server/server_package.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace orvo {

class OrderingErrorView;
class PackageCard;
class ProcessorNodeSelector;

// The purchase page's section "云服套餐：": the node strip (or the node error with "重试") over the
// hardware packages of the chosen node (their placeholder grid while loading, the package error
// with "重试", "暂无可用套餐", else the cards wrapped into rows, 12 apart). It keeps no choice of
// its own: the page pushes the lists, their states and both choices in, and it reports taps.
class ServerPackageSection : public QWidget {
    Q_OBJECT
public:
    explicit ServerPackageSection(QWidget* parent = nullptr);

    // Each rebuilds its own part.
    void setNodes(const QList<ProcessorNode>& nodes, bool loading, const std::optional<QString>& error);
    void setPackages(const QList<ServerPackage>& packages, bool loading, const std::optional<QString>& error);
    // Only move the highlight.
    void setSelectedNode(const std::optional<ProcessorNode>& node);
    void setSelectedPackageIndex(int index);

    ProcessorNodeSelector* nodeSelector() const { return m_nodeSelector; }
    // The node error view while the nodes failed, else null.
    OrderingErrorView* nodeError() const { return m_nodeError; }
    // The package part shown now: the placeholder grid, the error view, the empty text or the cards.
    QWidget* packageView() const { return m_packageView; }
    const QList<PackageCard*>& packageCards() const { return m_cards; }

signals:
    void nodeSelected(const ProcessorNode& node);
    void packageSelected(int index);
    void retryNodes();
    void retryPackages();

private:
    void replacePackageView(QWidget* view);

    std::optional<ProcessorNode> m_selectedNode;
    int m_selectedIndex = 0;
    QVBoxLayout* m_nodeColumn;
    QVBoxLayout* m_packageColumn;
    ProcessorNodeSelector* m_nodeSelector;
    OrderingErrorView* m_nodeError = nullptr;
    QWidget* m_packageView = nullptr;
    QList<PackageCard*> m_cards;
};

} // namespace orvo
