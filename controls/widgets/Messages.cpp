/*
 * Shows modal message boxes titled with the title SetMessageTitle stored, else the application
 * display name, and turns model line breaks into line feeds.
 */
#include "Messages.h"

#include <QApplication>

namespace quarlo {

namespace {

QString& messageTitle()
{
    // One title for the whole program, empty until SetMessageTitle is called.
    static QString title;
    return title;
}

QString boxTitle()
{
    return messageTitle().isEmpty() ? QApplication::applicationDisplayName() : messageTitle();
}

}  // namespace

void SetMessageTitle(const QString& title)
{
    messageTitle() = title;
}

QString ScreenText(QString text)
{
    // CR LF goes first, so the pair becomes one line feed, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void ShowInformation(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, boxTitle(), ScreenText(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

void ShowInformation(QWidget* parent, const std::string& text)
{
    ShowInformation(parent, QString::fromStdString(text));
}

QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, boxTitle(), ScreenText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    // Yes is the default, so Enter answers Yes.
    box.setDefaultButton(QMessageBox::Yes);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace quarlo
