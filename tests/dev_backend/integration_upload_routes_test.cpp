// The demo's integration upload area read through the client's own API clients: runtime images,
// submitting, the user's own packages on two pages, deleting.
#include "api/cloud_server/cloud_server_integration_api.h"
#include "api/cloud_server/eggs_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "services/api_exception.h"

namespace orvo::dev {
namespace {

class IntegrationUploadRoutesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerCloudServerRoutes(b); }

    QList<Integration> ownPackages() {
        QList<Integration> all;
        for (int page = 1;; ++page) {
            const auto result =
                test::runTask(CloudServerIntegrationApi(*api).getIntegration(page, 10, QString(), true));
            all += result.list;
            if (page >= result.totalPages)
                return all;
        }
    }
};

TEST_F(IntegrationUploadRoutesTest, ImagesComeInTheirOwnOrderAndOneGameHasNone) {
    const QList<QVariantMap> images = test::runTask(EggsApi(*api).getPackageDockerImages(1));
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0].value("label"), "Java 21");
    EXPECT_EQ(images[1].value("label"), "Java 17");
    EXPECT_EQ(images[2].value("label"), "Java 8");
    EXPECT_TRUE(test::runTask(EggsApi(*api).getPackageDockerImages(4)).isEmpty());
}

TEST_F(IntegrationUploadRoutesTest, ASubmittedPackageIsListedUntestedAndCanBeDeleted) {
    const auto first = test::runTask(CloudServerIntegrationApi(*api).getIntegration(1, 10, QString(), true));
    EXPECT_EQ(first.totalPages, 2);
    const int before = int(ownPackages().size());
    EXPECT_GE(before, 12);

    UploadIntegrationFormData form;
    form.nestId = 1;
    form.integrationName = QStringLiteral("新的整合包");
    form.gameVersion = QStringLiteral("1.21");
    form.core = QStringLiteral("server.jar");
    form.dockerImage = QStringLiteral("registry.orvo.local/runtime/java:21");
    form.clientUrl = QStringLiteral("https://client.example/dl");
    form.introduction = QStringLiteral("介绍");
    form.serverUrl = QStringLiteral("http://127.0.0.1/dev/files/1-pack.zip");
    test::runTask(CloudServerIntegrationApi(*api).submitPackage(form));
    QList<Integration> own = ownPackages();
    ASSERT_EQ(own.size(), before + 1);
    const Integration added = own.last();
    EXPECT_EQ(added.integrationName, "新的整合包");
    EXPECT_EQ(added.isTest, "none");

    form.serverUrl.clear();
    EXPECT_THROW(test::runTask(CloudServerIntegrationApi(*api).submitPackage(form)), ApiException);
    test::runTask(CloudServerIntegrationApi(*api).deletePackage(added.id));
    EXPECT_EQ(ownPackages().size(), before);
    EXPECT_THROW(test::runTask(CloudServerIntegrationApi(*api).deletePackage(added.id)), ApiException);
    EXPECT_THROW(test::runTask(CloudServerIntegrationApi(*api).deletePackage("int-102")), ApiException)
        << "someone else's package";
}

} // namespace
} // namespace orvo::dev
