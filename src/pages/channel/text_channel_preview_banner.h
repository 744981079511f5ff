#pragma once

#include <QWidget>
#include <functional>

namespace orvo {

class AppButton;

// The orange banner over a server the user only previews: "预览模式", a line asking him to join,
// and the buttons "返回" and "加入" (busy and disabled while joining).
class TextChannelPreviewBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;

    TextChannelPreviewBanner(std::function<void()> onBack, std::function<void()> onJoin,
                             QWidget* parent = nullptr);

    void setJoining(bool joining);
    AppButton* backButton() const { return m_back; }
    AppButton* joinButton() const { return m_join; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppButton* m_back;
    AppButton* m_join;
};

} // namespace orvo
