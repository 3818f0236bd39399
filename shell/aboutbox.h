#pragma once

#include <QDialog>

// The About box: the program's name and version, a short description and two links to the
// maker's pages. A new one is made for each showing and it is gone once closed.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *owner = nullptr);

    static constexpr double kClientWidthTwips = 7065;
    static constexpr double kClientHeightTwips = 3165;

    // Shows a new About box modal to the whole program and returns once it is closed.
    // `owner` may be null.
    static void showModal(QWidget *owner);

public slots:
    void okClicked();
    void homePageClicked();
    void offerLinkClicked();
};
