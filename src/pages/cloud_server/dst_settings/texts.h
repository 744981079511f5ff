#pragma once

#include <QString>

namespace orvo::texts {

// The DoNotStarveTogether editor's tabs.
inline const QString kDstTabCluster = QStringLiteral("设置");
inline const QString kDstTabForest = QStringLiteral("森林");
inline const QString kDstTabCaves = QStringLiteral("洞穴");
inline const QString kDstWorldRules = QStringLiteral("世界规则");
inline const QString kDstWorldGeneration = QStringLiteral("世界生成");

// Loading, failure and saving.
inline const QString kDstLoading = QStringLiteral("加载配置中...");
inline const QString kDstReload = QStringLiteral("重新加载");
inline const QString kDstSave = QStringLiteral("保存设置");
inline const QString kDstSaveTitle = QStringLiteral("保存配置");
inline const QString kDstSaveQuestion = QStringLiteral(
    "请先确保云服在关机的状态下保存，否则会遇到启动云服后配置还原问题。\n\n确定要保存配置吗？");
inline const QString kDstSaved = QStringLiteral("保存成功，重启后生效");
inline const QString kDstSaveFailed = QStringLiteral("保存失败: "); // followed by the failure's text
inline const QString kDstNothingToSave = QStringLiteral("没有可保存的配置");
inline const QString kDstUnsavedTitle = QStringLiteral("未保存的修改");
inline const QString kDstUnsavedQuestion = QStringLiteral("当前配置未保存，是否离开？离开后修改将丢失。");

// The tabs' empty states.
inline const QString kDstNoClusterData = QStringLiteral("暂无配置数据");
inline const QString kDstNoWorldRules = QStringLiteral("暂无世界规则配置");
inline const QString kDstNoWorldGeneration = QStringLiteral("暂无世界生成配置");

// What the cluster tab always saves as.
inline const QString kDstClusterName = QStringLiteral("服务主配置");
inline const QString kDstClusterPath = QStringLiteral("/DoNotStarveTogether/config/server/cluster.ini");

} // namespace orvo::texts
