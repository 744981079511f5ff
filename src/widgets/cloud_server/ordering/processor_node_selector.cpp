#include "widgets/cloud_server/ordering/processor_node_selector.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/processor_node_skeleton.h"
#include "widgets/cloud_server/ordering/node_chip.h"
#include "widgets/cloud_server/ordering/ordering_colors.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/thin_scroll_bar.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace orvo {

namespace t = ordering_texts;

namespace {

constexpr int kSkeletonChips = 5;
constexpr QSize kSkeletonChip{180, 40};
constexpr int kChipGap = 8;
constexpr int kBelowChip = 10;
// The hint floats above the strip, 40 px from it.
constexpr int kHintOffset = 40;

} // namespace

ProcessorNodeSelector::ProcessorNodeSelector(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ProcessorNodeSelector"));
    setFixedHeight(kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_box = new QWidget;
    m_boxColumn = new QVBoxLayout(m_box);
    m_boxColumn->setContentsMargins(0, 0, 0, 0);
    CustomTooltipOptions options;
    options.preferBelow = false;
    options.offset = QPoint(0, kHintOffset);
    m_tooltip = new CustomTooltip(m_box, QString(), options, this);
    column->addWidget(m_tooltip);
    build();
}

void ProcessorNodeSelector::setNodes(const QList<ProcessorNode>& nodes, bool loading) {
    m_nodes = nodes;
    m_loading = loading;
    build();
}

void ProcessorNodeSelector::setSelectedNodeId(const QString& nodeId) {
    m_selected = nodeId;
    for (NodeChip* chip : std::as_const(m_chips))
        chip->setChosen(!m_selected.isEmpty() && QString::number(chip->node().id) == m_selected);
}

void ProcessorNodeSelector::setReadOnly(bool readOnly, const std::optional<QString>& hint) {
    m_readOnly = readOnly;
    for (NodeChip* chip : std::as_const(m_chips))
        chip->setTappable(!readOnly);
    m_tooltip->setMessage(readOnly && hint ? *hint : QString());
}

void ProcessorNodeSelector::build() {
    QWidget* view = nullptr;
    m_chips.clear();
    m_strip = nullptr;
    if (m_loading) {
        view = new ProcessorNodeSkeleton(kSkeletonChips, kSkeletonChip, m_box);
    } else if (m_nodes.isEmpty()) {
        auto* empty = new ThemedLabel(
            t::kNoNodes, [] { return ThemeHelper::secondaryTextColor(); }, 14, m_box);
        empty->setObjectName(QStringLiteral("emptyText"));
        empty->setAlignment(Qt::AlignCenter);
        view = empty;
    } else {
        view = buildStrip(m_box);
    }
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = view;
    m_boxColumn->addWidget(view);
}

QWidget* ProcessorNodeSelector::buildStrip(QWidget* parent) {
    m_strip = new QScrollArea(parent);
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setWidgetResizable(true);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_strip->horizontalScrollBar()->setStyleSheet(
        thinScrollBarStyle(Qt::Horizontal, 6, ordering_colors::kNodeScrollThumb));
    m_strip->viewport()->setAutoFillBackground(false);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, kBelowChip);
    line->setSpacing(kChipGap);
    for (const ProcessorNode& node : std::as_const(m_nodes)) {
        auto* chip = new NodeChip(node, row);
        chip->setChosen(!m_selected.isEmpty() && QString::number(node.id) == m_selected);
        chip->setTappable(!m_readOnly);
        connect(chip, &NodeChip::clicked, this, [this, chip] {
            if (!m_readOnly)
                emit nodeSelected(chip->node());
        });
        line->addWidget(chip, 0, Qt::AlignTop);
        m_chips.append(chip);
    }
    line->addStretch();
    m_strip->setWidget(row);
    return m_strip;
}

} // namespace orvo
