#pragma once

#include <QString>

namespace orvo::package_selector_texts {

inline const QString kEggLabel = QStringLiteral("官方部署包");
inline const QString kIntegrationLabel = QStringLiteral("整合包");

inline const QString kEggsLoadFailed = QStringLiteral("获取部署包数据失败: ");
inline const QString kNoEggs = QStringLiteral("暂无可用部署包");
inline const QString kIntegrationsLoadFailed = QStringLiteral("获取整合包数据失败: ");
inline const QString kNoIntegrations = QStringLiteral("暂无可用整合包");
inline const QString kSearchHint = QStringLiteral("搜索服务端整合包");

// The load-more button under the integration packages.
inline const QString kLoadMore = QStringLiteral("加载更多");
inline const QString kLoadMorePages = QStringLiteral("加载更多 (%1/%2页)");
inline const QString kAllLoaded = QStringLiteral("已加载全部 (%1/%2页)");

// An integration package card.
inline const QString kUnknownUser = QStringLiteral("未知用户");
inline const QString kCore = QStringLiteral("核心:");
inline const QString kServerVersion = QStringLiteral("服务端版本: ");
inline const QString kTestResult = QStringLiteral("测试结果:");
inline const QString kTestPassed = QStringLiteral("已经过测试，可直接启动");
inline const QString kTestFailed = QStringLiteral("测试未通过，不建议使用");
inline const QString kNotTested = QStringLiteral("尚未经过测试");

} // namespace orvo::package_selector_texts
