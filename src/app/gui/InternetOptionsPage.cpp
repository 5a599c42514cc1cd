/*
 * Builds the options page: a form with the proxy host and port, the results site and the language,
 * then a heading label for each group of link addresses. The links are drawn as rich text in a
 * colour chosen against the window background, and they are redrawn on every palette change.
 * Clicking one emits linkClicked with its address instead of opening it.
 */
#include "InternetOptionsPage.h"

#include "common/gui/Contrast.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lucenta {

InternetOptionsPage::InternetOptionsPage(const LinkAddresses &links, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *proxy = new QFormLayout;
    ProxyHostEdit = new QLineEdit(this);
    ProxyHostEdit->setObjectName(u"ProxyHostEdit"_s);
    ProxyPortEdit = new QLineEdit(this);
    ProxyPortEdit->setObjectName(u"ProxyPortEdit"_s);
    ProxyPortEdit->setMaximumWidth(80);
    proxy->addRow(tr("Proxy-Server"), ProxyHostEdit);
    proxy->addRow(tr("Porxy-Port"), ProxyPortEdit);
    ResultsSiteEdit = new QLineEdit(this);
    ResultsSiteEdit->setObjectName(u"ResultsSiteEdit"_s);
    ResultsSiteEdit->setToolTip(tr("Scheme and host of the site whose monthly pages the update reads"));
    proxy->addRow(tr("Results site"), ResultsSiteEdit);
    languageChoice = new QComboBox(this);
    languageChoice->setObjectName(u"languageChoice"_s);
    // Each language by its own name; only the system's choice is translated.
    languageChoice->addItems({tr("System"), u"English"_s, u"Fran\u00e7ais"_s});
    languageChoice->setToolTip(tr("The language of the window, from the next start of the program"));
    proxy->addRow(tr("Language"), languageChoice);
    layout->addLayout(proxy);

    // Each link label keeps its raw address in the "address" property, and showLinks turns it into
    // the label's text, so the constructor must call showLinks once at the end.
    const auto addLink = [&](const QString &address) {
        auto *label = new QLabel(this);
        // Names run link1, link2 and on, because the size is taken before the label is appended.
        label->setObjectName(u"link%1"_s.arg(linkLabels.size() + 1));
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // External opening is off, so activating the link only emits linkClicked with the address
        // captured here.
        label->setOpenExternalLinks(false);
        label->setCursor(Qt::PointingHandCursor);
        label->setProperty("address", address);
        connect(label, &QLabel::linkActivated, this, [this, address] { Q_EMIT linkClicked(address); });
        linkLabels.append(label);
        layout->addWidget(label);
    };
    layout->addSpacing(16);
    layout->addWidget(new QLabel(tr("For updates and the latest version is available from:"), this));
    addLink(links.productPage);
    layout->addWidget(new QLabel(tr("The current draws and rates from Ontario Daily Keno see:"), this));
    addLink(links.ontarioResults);
    layout->addWidget(new QLabel(tr("The current draws and rates from Atlantic Keno see:"), this));
    addLink(links.atlanticResults);
    layout->addWidget(new QLabel(tr("More programs by Quandor software can be found at:"), this));
    addLink(links.makerHome);
    addLink(links.otherProduct1);
    addLink(links.otherProduct2);
    layout->addStretch(1);
    showLinks();
}

void InternetOptionsPage::showLinks()
{
    // Blue where blue reads on the page; on a dark page the palette's link colour, or failing that
    // a light blue.
    const QColor page = palette().color(QPalette::Window);
    QColor colour(Qt::blue);
    // Tries blue, then the palette's link colour, and stops at the first that meets
    // Contrast::kReadable against the window colour; if neither does, the light blue is taken
    // without a check.
    for (const QColor candidate : {palette().color(QPalette::Link), QColor(0x8a, 0xb4, 0xf8)}) {
        if (Contrast::ratio(colour, page) >= Contrast::kReadable)
            break;
        colour = candidate;
    }
    // Whichever colour was picked still passes through Contrast::readableOn with the page colour.
    colour = Contrast::readableOn(page, colour);
    for (QLabel *label : std::as_const(linkLabels)) {
        // The address is escaped once and used as both the href and the shown text.
        const QString address = label->property("address").toString().toHtmlEscaped();
        label->setText(u"<a href=\"%1\" style=\"color:%3; font-weight:bold;\">%2</a>"_s.arg(address, address,
                                                                                            colour.name()));
    }
}

void InternetOptionsPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A theme or palette switch rewrites every link in a colour picked for the new background.
    if (event->type() == QEvent::PaletteChange)
        showLinks();
}

} // namespace lucenta
