#include "widgets/dialogs/qr_code_view.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// What zbarimg reads from the painted image.
QString decoded(const QImage& image) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    if (!image.save(file))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), file});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QImage logo() {
    QImage image(70, 70, QImage::Format_ARGB32);
    image.fill(QColor(0x16, 0x77, 0xFF));
    QPainter p(&image);
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(15, 15, 40, 40));
    return image;
}

TEST(QrCodeViewTest, ThePaintedCodeDecodesToTheExactTextWithAndWithoutTheLogo) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        << "zbarimg (zbar-tools) is installed by scripts/setup";
    const QString texts[] = {
        QStringLiteral("http://127.0.0.1:18080/dev/pay/recharge/R202612280001"),
        QStringLiteral("weixin://wxpay/bizpayurl?pr=Ab12Cd3&amount=39.90"),
        QStringLiteral("https://pay.example.com/qr/%E4%B8%AD?x=1#frag"),
    };
    for (const QString& text : texts) {
        for (bool withLogo : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (withLogo ? " with the logo" : ""));
            QrCodeView view;
            ASSERT_TRUE(view.setText(text, withLogo));
            if (withLogo)
                view.setLogo(logo());
            const QImage image = view.image();
            EXPECT_EQ(image.size(), QSize(QrCodeView::kSide, QrCodeView::kSide));
            // The modules are whole pixels inside the 10 px white margin.
            EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
            EXPECT_EQ(decoded(image), text);
        }
    }
}

TEST(QrCodeViewTest, TextsTheEncoderRefusesGiveNoCode) {
    QrCodeView view;
    EXPECT_TRUE(view.setText(QStringLiteral("x")));
    EXPECT_TRUE(view.hasCode());
    EXPECT_FALSE(view.setText(QString(3000, QLatin1Char('a')))); // beyond the largest symbol at level L
    EXPECT_TRUE(view.setText(QString(1200, QLatin1Char('a'))));
    EXPECT_FALSE(view.setText(QString(1300, QLatin1Char('a')), true)); // level H holds 1273 bytes
    EXPECT_FALSE(view.hasCode());
    EXPECT_TRUE(view.image().isNull());
    EXPECT_FALSE(view.setText(QString()));
}

TEST(QrCodeViewTest, OnlyWebAddressesAreAskedForAsLogo) {
    QrCodeView view;
    view.setText(QStringLiteral("x"));
    view.setLogo(logo());
    // A local path or another scheme is no logo at all: nothing is loaded and the old one goes.
    view.loadLogo(QStringLiteral("/etc/passwd"));
    EXPECT_FALSE(view.hasLogo());
    view.loadLogo(QStringLiteral("file:///tmp/logo.png"));
    EXPECT_FALSE(view.hasLogo());
}

} // namespace
