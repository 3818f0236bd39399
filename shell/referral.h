#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Referring a friend: the values of a referral and the referral page they open.
namespace shell
{

// The texts of the exit screen's five boxes at "Refer A Friend Now", each without its leading
// and trailing spaces.
struct Referral {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The exit screen's five boxes. Each starts with a placeholder that says what it asks for; a
// box still holding it counts as not filled in.
enum class ReferralBox { SenderName, SenderEmail, Message, FriendName, FriendEmail };

// The box's placeholder in the language of the screen.
QString referralPlaceholder(ReferralBox box);

// Shows one of the referral's complaints: error icon, OK, owned by `owner`.
void showReferralProblem(QWidget *owner, const QString &text);

// The referral page carrying the five values. Each value is percent-encoded (UTF-8), so it
// arrives whole whatever was typed and cannot add or change a key of the address.
QUrl referralUrl(const Referral &referral);

// Checks that the name, the message and the friend's name are filled in and that the address
// is not too long for the browser, then opens the referral page. A missing value, a too long
// address and a browser that cannot be started are reported to the user instead.
void sendReferral(QWidget *owner, const Referral &referral);

} // namespace shell
