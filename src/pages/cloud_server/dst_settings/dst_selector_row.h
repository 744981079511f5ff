#pragma once

#include "models/cloud_server/game_config_setting.h"
#include "pages/cloud_server/dst_settings/dst_hover_band.h"

#include <functional>

namespace orvo {

class DSTArrowButton;
class DSTValueDisplay;

// A cluster setting with options: label, left arrow, the shown option, right arrow. The arrows
// step without wrapping; a value none of the options has shows the first option's label.
class DstSelectorRow : public DstHoverBand {
    Q_OBJECT
public:
    DstSelectorRow(GameConfigSetting setting, std::function<void()> onPrevious, std::function<void()> onNext,
                   QWidget* parent = nullptr);

    // Shows `value`: its option's label and which arrows may step.
    void showValue(const QString& value);
    int index() const { return m_index; }
    QString shownText() const;
    DSTArrowButton* leftArrow() const { return m_left; }
    DSTArrowButton* rightArrow() const { return m_right; }

private:
    GameConfigSetting m_setting;
    int m_index = -1;
    DSTArrowButton* m_left = nullptr;
    DSTValueDisplay* m_display = nullptr;
    DSTArrowButton* m_right = nullptr;
};

} // namespace orvo
