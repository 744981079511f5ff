#include "widgets/cloud_server/ordering/server_package_section.h"

#include "widgets/cloud_server/loading/package_grid_skeleton.h"
#include "widgets/cloud_server/ordering/input_section.h"
#include "widgets/cloud_server/ordering/package_card.h"
#include "widgets/cloud_server/ordering/processor_node_selector.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/cloud_server/ordering_error_view.h"
#include "widgets/flow_layout.h"

#include <QBoxLayout>

namespace orvo {

namespace t = ordering_texts;

namespace {

constexpr int kGap = 12;

} // namespace

ServerPackageSection::ServerPackageSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ServerPackageSection"));
    QVBoxLayout* content = makeInputSection(this, t::kPackageLabel);
    m_nodeColumn = new QVBoxLayout;
    m_nodeColumn->setContentsMargins(0, 0, 0, 0);
    content->addLayout(m_nodeColumn);
    content->addSpacing(16);
    m_packageColumn = new QVBoxLayout;
    m_packageColumn->setContentsMargins(0, 0, 0, 0);
    content->addLayout(m_packageColumn);

    m_nodeSelector = new ProcessorNodeSelector(this);
    m_nodeColumn->addWidget(m_nodeSelector);
    connect(m_nodeSelector, &ProcessorNodeSelector::nodeSelected, this, &ServerPackageSection::nodeSelected);
    replacePackageView(new PackageGridSkeleton(this));
}

void ServerPackageSection::setNodes(const QList<ProcessorNode>& nodes, bool loading,
                                    const std::optional<QString>& error) {
    if (m_nodeError) {
        // Its "重试" may be the button being pressed right now.
        m_nodeError->hide();
        m_nodeError->deleteLater();
        m_nodeError = nullptr;
    }
    if (error) {
        m_nodeSelector->hide();
        m_nodeError = new OrderingErrorView(
            *error, [this] { emit retryNodes(); }, 10, 0, this);
        m_nodeColumn->addWidget(m_nodeError);
        return;
    }
    m_nodeSelector->setNodes(nodes, loading);
    m_nodeSelector->setSelectedNodeId(m_selectedNode ? QString::number(m_selectedNode->id) : QString());
    m_nodeSelector->show();
}

void ServerPackageSection::setSelectedNode(const std::optional<ProcessorNode>& node) {
    m_selectedNode = node;
    m_nodeSelector->setSelectedNodeId(node ? QString::number(node->id) : QString());
}

void ServerPackageSection::setPackages(const QList<ServerPackage>& packages, bool loading,
                                       const std::optional<QString>& error) {
    m_cards.clear();
    if (loading) {
        replacePackageView(new PackageGridSkeleton(this));
        return;
    }
    if (error) {
        replacePackageView(new OrderingErrorView(
            *error, [this] { emit retryPackages(); }, 10, 20, this));
        return;
    }
    if (packages.isEmpty()) {
        replacePackageView(makeOrderingEmptyView(t::kNoPackages, 20, this));
        return;
    }
    auto* grid = new QWidget(this);
    auto* flow = new FlowLayout(grid, kGap, kGap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < packages.size(); ++i) {
        auto* card = new PackageCard(packages[i], grid);
        card->setChosen(i == m_selectedIndex);
        connect(card, &PackageCard::clicked, this, [this, i] { emit packageSelected(i); });
        flow->addWidget(card);
        m_cards.append(card);
    }
    // One height for every card, so the rows stay aligned at the top.
    int tallest = 0;
    for (const PackageCard* card : std::as_const(m_cards))
        tallest = std::max(tallest, card->height());
    for (PackageCard* card : std::as_const(m_cards))
        card->setFixedHeight(tallest);
    replacePackageView(grid);
}

void ServerPackageSection::setSelectedPackageIndex(int index) {
    m_selectedIndex = index;
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setChosen(i == index);
}

void ServerPackageSection::replacePackageView(QWidget* view) {
    if (m_packageView) {
        m_packageView->hide();
        m_packageView->deleteLater();
    }
    m_packageView = view;
    m_packageColumn->addWidget(view);
}

} // namespace orvo
