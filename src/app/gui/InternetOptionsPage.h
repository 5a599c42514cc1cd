#pragma once

#include "app/LinkAddresses.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace lucenta {

/// The page "Internet-Options": the proxy fields and the link labels.
class InternetOptionsPage final : public QWidget
{
    Q_OBJECT

public:
    InternetOptionsPage(const LinkAddresses &links, QWidget *parent = nullptr);

    QLineEdit *ProxyHostEdit;
    QLineEdit *ProxyPortEdit;
    QLineEdit *ResultsSiteEdit; ///< scheme and host of the results site
    QComboBox *languageChoice;  ///< System, English, Français: the order of LanguageChoice
    QList<QLabel *> linkLabels;

Q_SIGNALS:
    void linkClicked(const QString &address);

protected:
    void changeEvent(QEvent *event) override;

private:
    /// Writes the link labels in a colour that reads on the page's background.
    void showLinks();
};

} // namespace lucenta
