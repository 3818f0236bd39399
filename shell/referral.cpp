#include "shell/referral.h"

#include "content/identity.h"
#include "services/desktop.h"
#include "shell/weblinks.h"

#include <QCoreApplication>
#include <array>

namespace
{
struct Box {
    const QString *value;
    QString label; // as the box's placeholder names it
};

// The five values in the order of the address, each with the box it came from.
std::array<Box, 5> boxes(const shell::Referral &r)
{
    return {{{&r.senderName, shell::referralPlaceholder(shell::ReferralBox::SenderName)},
             {&r.senderEmail, shell::referralPlaceholder(shell::ReferralBox::SenderEmail)},
             {&r.message, shell::referralPlaceholder(shell::ReferralBox::Message)},
             {&r.friendName, shell::referralPlaceholder(shell::ReferralBox::FriendName)},
             {&r.friendEmail, shell::referralPlaceholder(shell::ReferralBox::FriendEmail)}}};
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
QString tooLongMessage(const shell::Referral &referral, qsizetype excess)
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

namespace shell
{

/* TRANSLATOR Referral
   The exit screen's "Refer A Friend" boxes, whose placeholders say what each asks for, and the
   messages about a referral. What the user types is sent exactly as typed. */
QString referralPlaceholder(ReferralBox box)
{
    switch (box) {
    case ReferralBox::SenderName:
        return QCoreApplication::translate("Referral", "Your Name");
    case ReferralBox::SenderEmail:
        return QCoreApplication::translate("Referral", "Your Email Address");
    case ReferralBox::Message:
        return QCoreApplication::translate("Referral", "Your Message");
    case ReferralBox::FriendName:
        return QCoreApplication::translate("Referral", "Friend's Name");
    case ReferralBox::FriendEmail:
        return QCoreApplication::translate("Referral", "Friend's Email Address");
    }
    return {};
}

void showReferralProblem(QWidget *owner, const QString &text)
{
    services::desktop().showMessage(owner, content::programName(), text,
                                    services::MessageIcon::Error, services::MessageButtons::Ok);
}

QUrl referralUrl(const Referral &referral)
{
    const QByteArray site = siteRoot().toUtf8();
    QByteArray address = site + "/chirovel/ssd.php?page=norv-refer-a-friend";
    const auto values = boxes(referral);
    for (std::size_t i = 0; i < values.size(); ++i)
        address +=
            "&taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(*values[i].value);
    address += "&taf6=" + site + "/chirovel/";
    // Already encoded: parsed strictly so that Qt hands on exactly these bytes.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void sendReferral(QWidget *owner, const Referral &referral)
{
    const auto filled = [](const QString &value, ReferralBox box) {
        return !value.isEmpty() && value != referralPlaceholder(box);
    };
    if (!filled(referral.senderName, ReferralBox::SenderName))
        return showReferralProblem(
            owner, QCoreApplication::translate("Referral", "Please Enter Your Name"));
    if (!filled(referral.message, ReferralBox::Message))
        return showReferralProblem(
            owner, QCoreApplication::translate("Referral", "Please Enter Your Message"));
    if (!filled(referral.friendName, ReferralBox::FriendName))
        return showReferralProblem(
            owner, QCoreApplication::translate("Referral", "Please Enter Your Friend's Name"));
    const QUrl url = referralUrl(referral);
    if (const qsizetype excess = url.toEncoded().size() - services::desktop().longestUrl();
        excess > 0)
        return showReferralProblem(owner, tooLongMessage(referral, excess));
    if (!services::desktop().openUrl(url))
        showReferralProblem(
            owner, QCoreApplication::translate("Referral", "Your Web Browser Could Not Be Started. "
                                                           "Your Referral Was Not Sent"));
}

} // namespace shell
