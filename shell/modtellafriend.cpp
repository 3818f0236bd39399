#include "shell/modtellafriend.h"

#include "content/identity.h"
#include "services/desktop.h"
#include "shell/modhelp.h"

#include <QCoreApplication>
#include <array>

namespace
{
struct Box {
    const QString *value;
    QString label; // as the box's placeholder names it
};

// The five values in the order of the address, each with the box it came from.
std::array<Box, 5> boxes()
{
    using namespace modTellAFriend;
    return {{{&SenderName, placeholder(Field::SenderName)},
             {&SenderEmail, placeholder(Field::SenderEmail)},
             {&Message, placeholder(Field::Message)},
             {&FriendName, placeholder(Field::FriendName)},
             {&FriendEmail, placeholder(Field::FriendEmail)}}};
}

// How many characters must go from the end of `value` for its address form to lose at least
// `excess` bytes. A character outside the BMP counts once, so it is never split.
qsizetype charactersToRemove(const QString &value, qsizetype excess)
{
    qsizetype characters = 0;
    qsizetype end = value.size();
    while (excess > 0 && end > 0) {
        qsizetype begin = end - 1;
        if (begin > 0 && value.at(begin).isLowSurrogate() && value.at(begin - 1).isHighSurrogate())
            --begin;
        excess -= QUrl::toPercentEncoding(value.sliced(begin, end - begin)).size();
        end = begin;
        ++characters;
    }
    return characters;
}

// Names the box that weighs most in a too long address and how much shorter it must be.
QString tooLongMessage(qsizetype excess)
{
    const auto all = boxes();
    const Box *longest = &all.front();
    qsizetype longestSize = -1;
    for (const Box &box : all) {
        const qsizetype size = QUrl::toPercentEncoding(*box.value).size();
        if (size > longestSize) {
            longest = &box;
            longestSize = size;
        }
    }
    //: %1 names a box by its placeholder, such as "Your Message"; %2 is a number.
    return QCoreApplication::translate("Referral",
                                       "Your Referral Is Too Long For Your Web Browser. Please "
                                       "Make \"%1\" At Least %2 Characters Shorter")
        .arg(longest->label)
        .arg(charactersToRemove(*longest->value, excess));
}
} // namespace

namespace modTellAFriend
{

QString SenderName;
QString SenderEmail;
QString Message;
QString FriendName;
QString FriendEmail;

/* TRANSLATOR Referral
   The exit screen's "Refer A Friend" boxes, whose placeholders say what each asks for, and the
   messages about a referral. What the user types is sent exactly as typed. */
QString placeholder(Field field)
{
    switch (field) {
    case Field::SenderName:
        return QCoreApplication::translate("Referral", "Your Name");
    case Field::SenderEmail:
        return QCoreApplication::translate("Referral", "Your Email Address");
    case Field::Message:
        return QCoreApplication::translate("Referral", "Your Message");
    case Field::FriendName:
        return QCoreApplication::translate("Referral", "Friend's Name");
    case Field::FriendEmail:
        return QCoreApplication::translate("Referral", "Friend's Email Address");
    }
    return {};
}

void showProblem(QWidget *owner, const QString &text)
{
    ui::desktop().showMessage(owner, content::programName(), text, ui::MessageIcon::Error,
                              ui::MessageButtons::Ok);
}

QUrl referralUrl()
{
    const QByteArray site = modHelp::siteRoot().toUtf8();
    QByteArray address = site + "/chirovel/ssd.php?page=norv-refer-a-friend";
    const auto values = boxes();
    for (std::size_t i = 0; i < values.size(); ++i)
        address +=
            "&taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(*values[i].value);
    address += "&taf6=" + site + "/chirovel/";
    // Already encoded: parsed strictly so that Qt hands on exactly these bytes.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void SendReferral(QWidget *owner)
{
    if (SenderName.isEmpty() || SenderName == placeholder(Field::SenderName))
        return showProblem(owner,
                           QCoreApplication::translate("Referral", "Please Enter Your Name"));
    if (Message.isEmpty() || Message == placeholder(Field::Message))
        return showProblem(owner,
                           QCoreApplication::translate("Referral", "Please Enter Your Message"));
    if (FriendName.isEmpty() || FriendName == placeholder(Field::FriendName))
        return showProblem(
            owner, QCoreApplication::translate("Referral", "Please Enter Your Friend's Name"));
    const QUrl url = referralUrl();
    if (const qsizetype excess = url.toEncoded().size() - ui::desktop().longestUrl(); excess > 0)
        return showProblem(owner, tooLongMessage(excess));
    if (!ui::desktop().openUrl(url))
        showProblem(owner, QCoreApplication::translate("Referral",
                                                       "Your Web Browser Could Not Be Started. "
                                                       "Your Referral Was Not Sent"));
}

} // namespace modTellAFriend
