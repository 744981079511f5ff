#pragma once

#include "widgets/cloud_server/package_selector/server_type.h"

#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace orvo {

class EggSelector;
class IntegrationSelector;

// The deployment package chooser of the ordering pages: a row of kind tabs and, 16 px below, the
// chooser of the active kind (official packages for "egg", integration packages for
// "integration", nothing for any other kind). It only shows and reports: the page owns the kind
// and both package ids and pushes them in. Only the active kind's chooser exists; switching
// kinds discards the other one, and coming back loads its list anew.
class PackageSelector : public QWidget {
    Q_OBJECT
public:
    explicit PackageSelector(QList<ServerType> packageTypes, QWidget* parent = nullptr);

    void setPackageType(const QString& packageType);
    void setEggId(const QString& eggId);
    void setIntegrationId(const QString& integrationId);
    void setGameId(const QString& gameId);

    QString packageType() const { return m_packageType; }
    const QList<ServerType>& packageTypes() const { return m_types; }
    EggSelector* eggSelector() const { return m_eggs; }
    IntegrationSelector* integrationSelector() const { return m_integrations; }
    QList<QWidget*> tabs() const { return m_tabs; }

signals:
    // A tab was tapped (also the active one).
    void packageTypeChanged(const QString& packageType);
    void eggSelected(const QString& eggId);
    void integrationSelected(const QString& integrationId);

private:
    void showChooser();

    QList<ServerType> m_types;
    QString m_packageType;
    QString m_eggId;
    QString m_integrationId;
    QString m_gameId;
    QList<QWidget*> m_tabs;
    QVBoxLayout* m_chooserBox;
    QWidget* m_chooser = nullptr;
    EggSelector* m_eggs = nullptr;
    IntegrationSelector* m_integrations = nullptr;
};

} // namespace orvo
