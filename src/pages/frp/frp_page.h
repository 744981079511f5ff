#pragma once

#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace orvo {

class AppButton;

// A static page about FRP relaying compared with direct peer-to-peer play: a banner, what FRP
// is, the comparison of the two, why direct play fails, how FRP works and a few questions. It
// loads nothing and sends nothing; "立即开始联机" does nothing yet. The question cards start closed
// every time the page is built.
class FrpPage : public QWidget {
    Q_OBJECT
public:
    explicit FrpPage(QWidget* parent = nullptr);

    AppButton* startButton() const { return m_start; }

private:
    QWidget* buildBanner();
    QWidget* buildWhatIsFrp();
    QWidget* buildFrpVsP2p();
    QWidget* buildWhyP2pNotWork();
    QWidget* buildHowFrpWorks();
    QWidget* buildFaq();

    QWidget* buildFeatureButton(const QString& icon, const QString& text);
    QWidget* buildFeatureItem(const QString& icon, const QString& title, const QString& text);
    QWidget* buildComparisonItem(bool good, const QString& text);
    QWidget* buildP2pIssueItem(const QString& icon, const QString& title, QWidget* body);
    QWidget* buildNatTypeItem(const QString& label, const QString& text, const QColor& color);
    QWidget* buildStepItem(int number, const QString& text);
    QWidget* buildFeatureBullet(const QString& text);
    QWidget* buildFaqItem(const QString& question, const QString& answer);

    QWidget* buildNatLimitations();
    QWidget* buildIspLimitations();
    QWidget* buildFirewallLimitations();

    AppButton* m_start = nullptr;
};

} // namespace orvo
