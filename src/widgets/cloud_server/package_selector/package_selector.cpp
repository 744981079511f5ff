#include "widgets/cloud_server/package_selector/package_selector.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/package_selector/egg_selector.h"
#include "widgets/cloud_server/package_selector/integration_selector.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

constexpr int kTabGap = 16;
constexpr int kUnder = 16;

// One kind tab: its label inset 16 × 8; the active one bold in the primary colour over a 2 px
// line, the others in the text colour.
class KindTab : public QWidget {
public:
    KindTab(ServerType type, std::function<void(const QString&)> onTap, QWidget* parent)
        : QWidget(parent), m_type(std::move(type)), m_onTap(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
        setObjectName(m_type.value);
        followTheme(this);
    }

    void setActive(bool active) {
        if (active == m_active)
            return;
        m_active = active;
        updateGeometry();
        update();
    }
    bool isActive() const { return m_active; }

    QSize sizeHint() const override {
        const QFontMetrics metrics(labelFont());
        return QSize(metrics.horizontalAdvance(m_type.label) + 32, metrics.height() + 16 + 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(labelFont());
        p.setPen(m_active ? ThemeHelper::primaryColor() : ThemeHelper::textColor());
        p.drawText(rect().adjusted(16, 8, -16, -10), Qt::AlignCenter, m_type.label);
        if (m_active)
            p.fillRect(QRect(0, height() - 2, width(), 2), ThemeHelper::primaryColor());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap(m_type.value);
    }

private:
    QFont labelFont() const {
        QFont f = font();
        f.setPixelSize(14);
        f.setBold(m_active);
        return f;
    }

    ServerType m_type;
    std::function<void(const QString&)> m_onTap;
    bool m_active = false;
};

} // namespace

PackageSelector::PackageSelector(QList<ServerType> packageTypes, QWidget* parent)
    : QWidget(parent), m_types(std::move(packageTypes)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kUnder);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kTabGap);
    for (const ServerType& type : std::as_const(m_types)) {
        auto* tab = new KindTab(
            type, [this](const QString& value) { emit packageTypeChanged(value); }, this);
        row->addWidget(tab);
        m_tabs.append(tab);
    }
    row->addStretch();
    column->addLayout(row);
    m_chooserBox = new QVBoxLayout;
    m_chooserBox->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_chooserBox);
}

void PackageSelector::setPackageType(const QString& packageType) {
    if (packageType == m_packageType &&
        (m_chooser || (packageType != ServerType::kEgg && packageType != ServerType::kIntegration)))
        return;
    m_packageType = packageType;
    for (QWidget* tab : std::as_const(m_tabs))
        static_cast<KindTab*>(tab)->setActive(tab->objectName() == packageType);
    showChooser();
}

void PackageSelector::setEggId(const QString& eggId) {
    m_eggId = eggId;
    if (m_eggs)
        m_eggs->setEggId(eggId);
}

void PackageSelector::setIntegrationId(const QString& integrationId) {
    m_integrationId = integrationId;
    if (m_integrations)
        m_integrations->setIntegrationId(integrationId);
}

void PackageSelector::setGameId(const QString& gameId) {
    m_gameId = gameId;
    if (m_eggs)
        m_eggs->setGameId(gameId);
    if (m_integrations)
        m_integrations->setGameId(gameId);
}

void PackageSelector::showChooser() {
    delete m_chooser;
    m_chooser = nullptr;
    m_eggs = nullptr;
    m_integrations = nullptr;
    if (m_packageType == ServerType::kEgg) {
        m_eggs = new EggSelector(m_gameId, m_eggId, this);
        connect(m_eggs, &EggSelector::eggSelected, this, &PackageSelector::eggSelected);
        m_chooser = m_eggs;
    } else if (m_packageType == ServerType::kIntegration) {
        m_integrations = new IntegrationSelector(m_gameId, m_integrationId, this);
        connect(m_integrations, &IntegrationSelector::integrationSelected, this,
                &PackageSelector::integrationSelected);
        m_chooser = m_integrations;
    }
    if (m_chooser)
        m_chooserBox->addWidget(m_chooser);
}

} // namespace orvo
