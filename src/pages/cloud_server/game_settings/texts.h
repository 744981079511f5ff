#pragma once

#include <QString>

namespace orvo::texts {

// Rule messages of a configuration field.
inline const QString kConfigRequiredSuffix = QStringLiteral("不能为空"); // after the title
inline const QString kConfigNotInteger = QStringLiteral("请输入有效的整数");
inline const QString kConfigMaxValue = QStringLiteral("最大值为"); // followed by the limit
inline const QString kConfigMinValue = QStringLiteral("最小值为");
inline const QString kConfigNotUrl = QStringLiteral("请输入有效的URL");
inline const QString kConfigBadFormat = QStringLiteral("格式不正确");

// The field's controls.
inline const QString kConfigInputHint = QStringLiteral("请输入"); // followed by the title
inline const QString kConfigSwitchOn = QStringLiteral("开启");
inline const QString kConfigSwitchOff = QStringLiteral("关闭");

// The page.
inline const QString kGameSettingsTitle = QStringLiteral("游戏设置");
inline const QString kGameSettingsSubtitle =
    QStringLiteral("在此页面可以自定义游戏服务器的各项参数，包括游戏模式、难度和其他游戏规则");
inline const QString kGameSettingsEmpty = QStringLiteral("没有可用的游戏配置");
inline const QString kGameSettingsSearchHint = QStringLiteral("搜索表单项（标题或介绍）");
inline const QString kGameSettingsNotFoundBefore = QStringLiteral("未找到包含\""); // then the query
inline const QString kGameSettingsNotFoundAfter = QStringLiteral("\"的表单项");
inline const QString kGameSettingsOpenSearch = QStringLiteral("展开搜索");
inline const QString kGameSettingsCloseSearch = QStringLiteral("关闭搜索");
inline const QString kGameSettingsSave = QStringLiteral("保存设置");
inline const QString kGameSettingsSaving = QStringLiteral("保存中...");
inline const QString kGameSettingsSaved =
    QStringLiteral("保存成功，重启后配置生效。如果遇到配置还原到修改前的问题，请先给云服关机后重新保存");

} // namespace orvo::texts
