#pragma once

// User-visible texts of the sign-in page.
namespace orvo::login_texts {

inline constexpr const char* kProductName = "欧沃开黑";
inline constexpr const char* kSlogan = "开黑，从未如此简单";
inline constexpr const char* kSubSlogan = "与全球数百万玩家一起，享受你的游戏时光";
inline constexpr const char* kWelcome = "欢迎回来";
inline constexpr const char* kPhoneHint = "请输入手机号";
inline constexpr const char* kPasswordHint = "请输入密码";
inline constexpr const char* kCodeHint = "请输入验证码";
inline constexpr const char* kInviteHint = "请输入邀请码（选填）";
inline constexpr const char* kSendCode = "发送验证码";
inline constexpr const char* kLogin = "登录";
inline constexpr const char* kLoginOrRegister = "登录/注册";
inline constexpr const char* kOtherMethods = "其他登录方式";
inline constexpr const char* kPasswordLogin = "密码登录";
inline constexpr const char* kPhoneLogin = "手机登录/注册";
inline constexpr const char* kWechatLogin = "微信登录";
inline constexpr const char* kQqLogin = "QQ登录";
inline constexpr const char* kNoticeTitle = "提示";
inline constexpr const char* kNotImplemented = "暂未实现";
inline constexpr const char* kEnterPhone = "请输入手机号";
inline constexpr const char* kEnterPhoneAndCode = "请输入手机号和验证码";
inline constexpr const char* kEnterPhoneAndPassword = "请输入手机号和密码";
inline constexpr const char* kCodeSent = "验证码已发送";
inline constexpr const char* kSignInFailedPrefix = "登录失败: ";
inline constexpr const char* kNoUserInAnswer = "服务器没有返回用户信息";

} // namespace orvo::login_texts
