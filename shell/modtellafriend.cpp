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
std::array<Box, 5> boxes(const modTellAFriend::Referral &r)
{
    using namespace modTellAFriend;
    return {{{&r.senderName, placeholder(Field::SenderName)},
             {&r.senderEmail, placeholder(Field::SenderEmail)},
             {&r.message, placeholder(Field::Message)},
             {&r.friendName, placeholder(Field::FriendName)},
             {&r.friendEmail, placeholder(Field::FriendEmail)}}};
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
QString tooLongMessage(const modTellAFriend::Referral &referral, qsizetype excess)
{
    const auto all = boxes(referral);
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

QUrl referralUrl(const Referral &referral)
{
    const QByteArray site = modHelp::siteRoot().toUtf8();
    QByteArray address = site + "/chirovel/ssd.php?page=norv-refer-a-friend";
    const auto values = boxes(referral);
    for (std::size_t i = 0; i < values.size(); ++i)
        address +=
            "&taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(*values[i].value);
    address += "&taf6=" + site + "/chirovel/";
    // Already encoded: parsed strictly so that Qt hands on exactly these bytes.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void SendReferral(QWidget *owner, const Referral &referral)
{
    const auto filled = [](const QString &value, Field field) {
        return !value.isEmpty() && value != placeholder(field);
    };
    if (!filled(referral.senderName, Field::SenderName))
        return showProblem(owner,
                           QCoreApplication::translate("Referral", "Please Enter Your Name"));
    if (!filled(referral.message, Field::Message))
        return showProblem(owner,
                           QCoreApplication::translate("Referral", "Please Enter Your Message"));
    if (!filled(referral.friendName, Field::FriendName))
        return showProblem(
            owner, QCoreApplication::translate("Referral", "Please Enter Your Friend's Name"));
    const QUrl url = referralUrl(referral);
    if (const qsizetype excess = url.toEncoded().size() - ui::desktop().longestUrl(); excess > 0)
        return showProblem(owner, tooLongMessage(referral, excess));
    if (!ui::desktop().openUrl(url))
        showProblem(owner, QCoreApplication::translate("Referral",
                                                       "Your Web Browser Could Not Be Started. "
                                                       "Your Referral Was Not Sent"));
}

} // namespace modTellAFriend
