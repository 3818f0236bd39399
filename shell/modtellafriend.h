#pragma once

#include "text.h"

#include <QString>
#include <QUrl>

class QWidget;

// Referring a friend: the values of the last referral and the referral page they open.
namespace modTellAFriend
{

// The texts of the exit screen's five boxes at the last "Refer A Friend Now", each without
// its leading and trailing spaces. Kept for the life of the process.
extern QString SenderName;
extern QString SenderEmail;
extern QString Message;
extern QString FriendName;
extern QString FriendEmail;

// Removes leading and trailing spaces only; tabs and line breaks belong to the value.
using ui::trimSpaces;

// Shows one of the referral's complaints: error icon, OK, owned by `owner`.
void showProblem(QWidget *owner, const QString &text);

// The referral page carrying the five values. Each value is percent-encoded (UTF-8), so it
// arrives whole whatever was typed and cannot add or change a key of the address.
QUrl referralUrl();

// Checks that the name, the message and the friend's name are filled in, then opens the
// referral page. A missing value is reported to the user instead.
void SendReferral(QWidget *owner);

} // namespace modTellAFriend
