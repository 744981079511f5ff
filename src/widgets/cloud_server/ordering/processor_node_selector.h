#pragma once

#include "models/cloud_server/processor_node.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace orvo {

class CustomTooltip;
class NodeChip;

// The strip of processor nodes, 65 high: the chip placeholders while the nodes load, "暂无可用节点"
// for none, else one chip per node in a row that scrolls sideways with its bar always shown. The
// chip whose node id in decimal equals the chosen id is drawn chosen ("" matches none). Read-only,
// the chips ignore taps and the hint, when given, floats above the whole strip on hover. The
// host owns every input and pushes it in; the strip only keeps its scroll position.
class ProcessorNodeSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 65;

    explicit ProcessorNodeSelector(QWidget* parent = nullptr);

    // Rebuilds the chips.
    void setNodes(const QList<ProcessorNode>& nodes, bool loading);
    void setSelectedNodeId(const QString& nodeId);
    void setReadOnly(bool readOnly, const std::optional<QString>& hint = std::nullopt);

    const QList<ProcessorNode>& nodes() const { return m_nodes; }
    bool isLoading() const { return m_loading; }
    QString selectedNodeId() const { return m_selected; }
    bool isReadOnly() const { return m_readOnly; }
    // The view shown now: the placeholder, the empty text or the scrolling strip.
    QWidget* contentView() const { return m_content; }
    QScrollArea* strip() const { return m_strip; }
    const QList<NodeChip*>& chips() const { return m_chips; }
    CustomTooltip* tooltip() const { return m_tooltip; }

signals:
    // A chip was tapped while the strip takes taps.
    void nodeSelected(const ProcessorNode& node);

private:
    void build();
    QWidget* buildStrip(QWidget* parent);

    QList<ProcessorNode> m_nodes;
    bool m_loading = true;
    QString m_selected;
    bool m_readOnly = false;
    QWidget* m_box;
    QVBoxLayout* m_boxColumn;
    CustomTooltip* m_tooltip;
    QWidget* m_content = nullptr;
    QScrollArea* m_strip = nullptr;
    QList<NodeChip*> m_chips;
};

} // namespace orvo
