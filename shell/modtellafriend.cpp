#include "modtellafriend.h"

#include "apptitle.h"
#include "desktop.h"
#include "modhelp.h"

#include <array>

namespace modTellAFriend
{

QString SenderName;
QString SenderEmail;
QString Message;
QString FriendName;
QString FriendEmail;

void showProblem(QWidget *owner, const QString &text)
{
    ui::desktop().showMessage(owner, shell::appTitle(), text, ui::MessageIcon::Error,
                              ui::MessageButtons::Ok);
}

QUrl referralUrl()
{
    const QByteArray site = modHelp::siteRoot().toUtf8();
    QByteArray address = site + "/chirovel/ssd.php?page=norv-refer-a-friend";
    const std::array<const QString *, 5> values{&SenderName, &SenderEmail, &Message, &FriendName,
                                                &FriendEmail};
    for (std::size_t i = 0; i < values.size(); ++i)
        address += "&taf" + QByteArray::number(i + 1) + '=' + QUrl::toPercentEncoding(*values[i]);
    address += "&taf6=" + site + "/chirovel/";
    // Already encoded: parsed strictly so that Qt hands on exactly these bytes.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void SendReferral(QWidget *owner)
{
    if (SenderName.isEmpty() || SenderName == u"Your Name")
        return showProblem(owner, QStringLiteral("Please Enter Your Name"));
    if (Message.isEmpty() || Message == u"Your Message")
        return showProblem(owner, QStringLiteral("Please Enter Your Message"));
    if (FriendName.isEmpty() || FriendName == u"Friend's Name")
        return showProblem(owner, QStringLiteral("Please Enter Your Friend's Name"));
    ui::guarded([] { ui::desktop().openUrl(referralUrl()); });
}

} // namespace modTellAFriend
