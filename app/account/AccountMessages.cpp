#include "AccountMessages.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace AccountMessages {
namespace {

struct CodeText
{
    int code;
    const char* text;
};

using Table = std::initializer_list<CodeText>;

std::optional<QString> lookUp(Table table, int code)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [code](const CodeText& row) { return row.code == code; });
    if (found == table.end())
        return std::nullopt;
    return QCoreApplication::translate("LoginManager", found->text);
}

} // namespace

std::optional<QString> login(int code)
{
    return lookUp({
                      {10001, QT_TRANSLATE_NOOP("LoginManager", "User does not exist")},
                      {10003, QT_TRANSLATE_NOOP("LoginManager", "Incorrect username or password")},
                      {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
                      {10010, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
                      {10020, QT_TRANSLATE_NOOP("LoginManager", "Account is frozen or has been deactivated")},
                  },
                  code);
}

std::optional<QString> registration(int code)
{
    return lookUp({
                      {7, QT_TRANSLATE_NOOP("LoginManager", "Invalid user group parameter")},
                      {10005, QT_TRANSLATE_NOOP("LoginManager", "Registration failed")},
                      {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
                      {10009, QT_TRANSLATE_NOOP("LoginManager", "Passwords do not match")},
                      {10010, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
                      {10013, QT_TRANSLATE_NOOP("LoginManager", "Username cannot be empty")},
                      {10014, QT_TRANSLATE_NOOP("LoginManager", "Password cannot be empty")},
                      {10021, QT_TRANSLATE_NOOP("LoginManager", "Phone number length cannot exceed 20 characters")},
                      {10022, QT_TRANSLATE_NOOP("LoginManager", "Email length cannot exceed 50 characters")},
                      {10023, QT_TRANSLATE_NOOP("LoginManager", "Nickname length cannot exceed 50 characters")},
                      {10024, QT_TRANSLATE_NOOP("LoginManager", "Username length cannot exceed 50 characters")},
                      {10025, QT_TRANSLATE_NOOP("LoginManager", "Password length cannot exceed 20 characters")},
                      {10026, QT_TRANSLATE_NOOP("LoginManager", "Invalid platform parameter")},
                      {10029, QT_TRANSLATE_NOOP("LoginManager", "Verification code cannot be empty")},
                      {10036, QT_TRANSLATE_NOOP("LoginManager", "Invalid phone or email format")},
                      {10045, QT_TRANSLATE_NOOP("LoginManager", "Phone number already in use")},
                      {10050, QT_TRANSLATE_NOOP("LoginManager", "Username too long")},
                      {10056, QT_TRANSLATE_NOOP("LoginManager", "Nickname contains sensitive words")},
                      {10106, QT_TRANSLATE_NOOP("LoginManager", "This username is already in use")},
                  },
                  code);
}

std::optional<QString> receiveCode(int code)
{
    return lookUp({
                      {0, QT_TRANSLATE_NOOP("LoginManager", "Verification code sent successfully")},
                      {10013, QT_TRANSLATE_NOOP("LoginManager", "Email cannot be empty")},
                      {10016, QT_TRANSLATE_NOOP("LoginManager", "Verification code attempts exceeded (5 times)")},
                      {10022, QT_TRANSLATE_NOOP("LoginManager", "Email length cannot exceed 50 characters")},
                      {10031, QT_TRANSLATE_NOOP("LoginManager", "Too many attempts, please try again later")},
                      {10036, QT_TRANSLATE_NOOP("LoginManager", "Invalid email format")},
                      {10037, QT_TRANSLATE_NOOP("LoginManager", "System error, please retry")},
                      {10047, QT_TRANSLATE_NOOP("LoginManager", "This email is not linked to an account")},
                      {10048, QT_TRANSLATE_NOOP("LoginManager", "This phone number is not linked to an account")},
                      {20002, QT_TRANSLATE_NOOP("LoginManager", "Exceeded verification code sending limit")},
                  },
                  code);
}

std::optional<QString> validateCode(int code)
{
    return lookUp({
                      {0, QT_TRANSLATE_NOOP("LoginManager", "Verification successful")},
                      {1, QT_TRANSLATE_NOOP("LoginManager", "validation failed")},
                      {10013, QT_TRANSLATE_NOOP("LoginManager", "Email cannot be empty")},
                      {10015, QT_TRANSLATE_NOOP("LoginManager", "Invalid phone or email format")},
                      {10017, QT_TRANSLATE_NOOP("LoginManager", "Incorrect verification code")},
                      {10029, QT_TRANSLATE_NOOP("LoginManager", "Verification code cannot be empty")},
                      {10031, QT_TRANSLATE_NOOP("LoginManager", "Account temporarily locked due to excessive attempts")},
                      {10036, QT_TRANSLATE_NOOP("LoginManager", "Invalid phone or email format")},
                      {20004, QT_TRANSLATE_NOOP("LoginManager", "Already verified, no need to repeat")},
                  },
                  code);
}

std::optional<QString> findPassword(int code)
{
    return lookUp({
                      {0, QT_TRANSLATE_NOOP("LoginManager", "Update successful")},
                      {1, QT_TRANSLATE_NOOP("LoginManager", "Update failed")},
                      {10008, QT_TRANSLATE_NOOP("LoginManager", "You are not a member, please register first")},
                      {10015, QT_TRANSLATE_NOOP("LoginManager", "Expired")},
                      {10017, QT_TRANSLATE_NOOP("LoginManager", "Incorrect verification code")},
                      {10029, QT_TRANSLATE_NOOP("LoginManager", "Verification code cannot be empty")},
                      {20005, QT_TRANSLATE_NOOP("LoginManager", "Incorrect verification code: Please enter the "
                                                                "correct code you previously verified")},
                  },
                  code);
}

std::optional<QString> updatePassword(int code)
{
    return lookUp({
                      {0, QT_TRANSLATE_NOOP("LoginManager", "Update successful")},
                      {1, QT_TRANSLATE_NOOP("LoginManager", "Update failed")},
                      {10007, QT_TRANSLATE_NOOP("LoginManager", "New password is the same as the old one")},
                      {10008, QT_TRANSLATE_NOOP("LoginManager", "You are not a member, please register first")},
                      {10009, QT_TRANSLATE_NOOP("LoginManager", "The passwords you entered do not match")},
                      {10011, QT_TRANSLATE_NOOP("LoginManager", "User login timeout")},
                      {10012, QT_TRANSLATE_NOOP("LoginManager", "Incorrect original password")},
                  },
                  code);
}

std::optional<QString> wechatResult(int code)
{
    return lookUp({
                      {2, QT_TRANSLATE_NOOP("LoginManager", "Not scanned")},
                      {10101, QT_TRANSLATE_NOOP("LoginManager", "WeChat authorization expired")},
                      {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
                  },
                  code);
}

std::optional<QString> wechatLogin(int code)
{
    return lookUp({
                      {10001, QT_TRANSLATE_NOOP("LoginManager", "User ID cannot be empty")},
                      {10006, QT_TRANSLATE_NOOP("LoginManager", "This account is already in use")},
                      {10020, QT_TRANSLATE_NOOP("LoginManager", "User is frozen or deactivated")},
                      {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
                  },
                  code);
}

std::optional<QString> wechatBind(int code)
{
    return lookUp({
                      {10001, QT_TRANSLATE_NOOP("LoginManager", "User does not exist")},
                      {10002, QT_TRANSLATE_NOOP("LoginManager", "Invalid user")},
                      {10003, QT_TRANSLATE_NOOP("LoginManager", "Incorrect username or password")},
                      {10014, QT_TRANSLATE_NOOP("LoginManager", "Password cannot be empty")},
                      {10101, QT_TRANSLATE_NOOP("LoginManager", "WeChat authorization expired")},
                      {10102, QT_TRANSLATE_NOOP("LoginManager", "Username cannot be empty")},
                      {10103, QT_TRANSLATE_NOOP("LoginManager", "Failed to fetch WeChat user info")},
                  },
                  code);
}

QString unknownError(int code)
{
    return QStringLiteral("未知错误 (%1)").arg(code);
}

QString serverMessage(const QString& message)
{
    return message.isEmpty() ? QStringLiteral("未知错误") : message;
}

} // namespace AccountMessages
