#pragma once

#include "foundation/guard.h"
#include "models/cloud_server/integration.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/table/table_cell.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>

namespace orvo {

class CloudServerIntegrationApi;
class DataTableWidget;

// The user's own integration packages, ten to a page: a box of 90 % of the window's width and 80 %
// of its height, following its size, with a header and close cross over a paged table whose empty
// view invites the first upload. Each row shows the service's verdict, the votes and the upload
// time, and deletes its package after a confirmation. A click outside closes it.
class ManageIntegrationDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    explicit ManageIntegrationDialog(QWidget* parent = nullptr);
    ~ManageIntegrationDialog() override;

    DataTableWidget* table() const { return m_table; }
    int currentPage() const { return m_currentPage; }
    int totalPages() const { return m_totalPages; }
    bool isLoading() const { return m_loading; }
    const QList<Integration>& packages() const { return m_packages; }

    QStringList columns() const;
    QList<TableRow> rows() const;
    // The verdict's label and colour for a package's "isTest", compared in lower case.
    static QString testStatusText(const QString& isTest);
    static QColor testStatusColor(const QString& isTest);
    // The confirmation's text for deleting the package named `name`.
    static QString confirmDeleteText(const QString& name);

    // The box inside the window's area.
    static QRect placeIn(const QRect& area, const QSize& hint);

    // Opens the dialog over `context`'s window and completes when it has closed.
    static QCoro::Task<> show(QWidget* context);

private:
    // Loads the current page; a failure leaves the spinner (the API client has told it). An empty
    // page above the first, as the last row's deletion leaves, gives way once to the page before.
    QCoro::Task<> loadIntegrations(bool stepBackWhenEmpty = true);
    void onPageChanged(int page);
    void deletePackage(const Integration& package);
    QCoro::Task<> deleteAndReload(QString id);
    void showPage();

    std::unique_ptr<CloudServerIntegrationApi> m_api;
    DataTableWidget* m_table;
    int m_currentPage = 1;
    int m_totalPages = 1;
    bool m_loading = false;
    QList<Integration> m_packages;
    Generation m_loads;
};

} // namespace orvo
