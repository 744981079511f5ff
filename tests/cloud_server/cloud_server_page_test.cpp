// The hosted-server home page: the user block, the server count and the two integration dialogs.
#include "api/file/file_api.h"
#include "cloud_server/server_store_fixture.h"
#include "pages/cloud_server/cloud_server_page.h"
#include "widgets/cloud_server/manage_integration_dialog.h"
#include "widgets/cloud_server/upload_integration_dialog.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/table/data_table_widget.h"

#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

class CloudServerPageTest : public ServerStoreFixture {
protected:
    CloudServerPageTest() { ctx->provide<FileApi>(std::make_unique<FileApi>(ctx.context())); }

    CloudServerPage& showPage() {
        page = new CloudServerPage(window.get());
        window->layout()->addWidget(page);
        window->show();
        return *page;
    }

    CloudServerPage* page = nullptr;
};

} // namespace

TEST_F(CloudServerPageTest, TheUserBlockAndTheCountFollowTheStore) {
    answerList(Json::array());
    showPage();
    EXPECT_EQ(page->nickname(), "tester");
    EXPECT_EQ(page->countText(), "--");
    ASSERT_TRUE(waitUntil([&] { return backend.count(kList) == 1 && !store->isLoading(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->countText(), "--"); // none is not 0

    setServers(serverList({"s1", "s2", "s3"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->countText(), "3");

    page->createButton()->click();
    EXPECT_EQ(navigator->locations, QStringList{"/cloud-server/select-game"});
}

TEST_F(CloudServerPageTest, AClickOutsideClosesTheManageDialogButNotTheUploadDialog) {
    struct Case {
        const char* name;
        AppButton* (CloudServerPage::*button)() const;
        bool closesOutside;
    };
    const Case cases[] = {
        {"upload", &CloudServerPage::uploadButton, false},
        {"manage", &CloudServerPage::manageButton, true},
    };
    answerList(Json::array());
    showPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (page->*c.button)()->click();
        ASSERT_EQ(host->modalLayers().size(), 1);
        ModalLayer* layer = host->modalLayers().first();
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(3, 3));
        QCoreApplication::processEvents();
        EXPECT_EQ(host->topModal() == nullptr, c.closesOutside);
        if (ModalLayer* open = host->topModal())
            open->closeWith({});
        ASSERT_TRUE(waitUntil([&] { return host->modalLayers().isEmpty(); }));
    }
}

TEST_F(CloudServerPageTest, TheManageDialogTakesMostOfTheWindowAndShowsItsEmptyView) {
    EXPECT_EQ(ManageIntegrationDialog::placeIn(QRect(0, 0, 1000, 800), {}), QRect(50, 80, 900, 640));
    answerList(Json::array());
    showPage();
    page->manageButton()->click();
    ASSERT_EQ(host->modalLayers().size(), 1);
    auto* dialog = qobject_cast<ManageIntegrationDialog*>(host->modalLayers().first()->card());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->width(), qRound(host->width() * 0.9));
    EXPECT_TRUE(dialog->table()->rows().isEmpty());
    window->resize(1400, 900); // the box follows the window
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->width(), qRound(host->width() * 0.9));
}
