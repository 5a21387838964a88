#pragma once

#include <QString>

#include <optional>

// What the account server's answer codes tell the user, one table per
// operation, translated in the context "LoginManager". nullopt: the code is
// not in the operation's table.
namespace AccountMessages {

std::optional<QString> login(int code);
std::optional<QString> registration(int code);
std::optional<QString> receiveCode(int code);
std::optional<QString> validateCode(int code);
std::optional<QString> findPassword(int code);
std::optional<QString> updatePassword(int code);
// The WeChat authorisation result, the WeChat sign-in and the binding.
std::optional<QString> wechatResult(int code);
std::optional<QString> wechatLogin(int code);
std::optional<QString> wechatBind(int code);

// "未知错误 (<code>)", for the codes of sign-in, registration and password
// change that no table holds.
QString unknownError(int code);
// The server's own "msg", or "未知错误" when it sent none, for the codes of
// the verification-code flow that no table holds.
QString serverMessage(const QString& message);

} // namespace AccountMessages
