#pragma once

#include "ui/twipsrect.h"

#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <optional>
#include <span>

// The fifteen wizard pages as data: every title, text, option, picture, button, the name box
// and the report box, with its place in twips and its style. The window is built from it.
namespace content
{

inline constexpr int kPageCount = 15;        // pages 0 to 14
inline constexpr int kFirstQuestionPage = 1; // pages 1 to 13 each ask one question
inline constexpr int kLastQuestionPage = 13;
inline constexpr int kReportPage = 14;

// Every page is a frame of this size at this place in the window.
inline constexpr ui::TwipsRect kPageRect{60, 0, 10950, 8250};

enum class Kind { Text, Picture, Option, Button, TextBox, ReportBox };

enum class Style {
    PageText,       // green explanatory text, wrapped
    AstrologyLabel, // sun sign or element line, bold, the box fits the text
    WelcomeText,    // light grey texts of the name page, wrapped
    NameLabel,      // black caption beside the name box, the box fits the text
    Option,         // white caption on the page colour, wrapped inside the box
    Button,         // bold push button
    Picture,        // flat, borderless, the image at its natural size
    TextBox,        // single-line text box
    ReportBox,      // rich-text box of the report
};

struct Element {
    int page = 0;
    Kind kind = Kind::Text;
    QStringView array; // the control's name, e.g. u"opt3", u"txtName"
    int index = -1;    // its Index in that control array; -1 for a control of its own
    // Text or caption in English exactly as shown, access-key "&" included; shownText() gives
    // it in the language of the screen.
    QUtf8StringView text;
    ui::TwipsRect rect;
    Style style = Style::PageText;
    QStringView picture;          // the picture's file for content::picture(); pictures only
    bool selectedAtStart = false; // the option selected when the window is created
};

// Rows page by page, and on each page from top to bottom and left to right, which is the
// order the controls are built and tabbed in; page 0's hand choice alone comes after its
// button.
std::span<const Element> catalogue();

// The title in the page's frame border, in English; empty on pages 0 and 14.
QUtf8StringView pageTitle(int page);

// The element's text and the page's title as the screen shows them, in its language.
QString shownText(const Element &e);
QString shownTitle(int page);

// Every text of the pages is translated in this context.
inline constexpr char kPageContext[] = "Page";

// The control's program name: "opt3(1)", "lblLabel(7)", "txtName".
QString controlName(const Element &e);

// The page and Index of the option named `name` ("opt3(1)") among `rows`, or of the page whose
// options are named `name` ("opt3"): what the engine reasons about, found by name so that the
// rows' order cannot change it. None when no option has the name.
struct OptionRef {
    int page = -1;
    int index = -1;
    friend bool operator==(const OptionRef &, const OptionRef &) = default;
};
std::optional<OptionRef> findOption(QStringView name, std::span<const Element> rows = catalogue());
std::optional<int> findPage(QStringView options, std::span<const Element> rows = catalogue());

// How many options page `page` has (0 on pages without options). Page 0's option array, opt0,
// chooses the hand being read: Index 0 the right hand, Index 1 the left.
int optionCount(int page);

} // namespace content
