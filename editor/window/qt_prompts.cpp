/*
 * Implements the prompts with modal Qt dialogs. Each call opens its dialog, waits until the person
 * closes it, and turns the result into the interface's answer or text. A cancelled input box or
 * file chooser gives an empty text.
 */
#include "qt_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace vantrel {

PromptAnswer QtPrompts::message(QWidget* parent, const QString& text, const QString& title,
                                PromptButtons buttons, PromptIcon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // Exclamation shows the warning icon and Information shows the information icon. Any other
    // value shows no icon.
    box.setIcon(icon == PromptIcon::Exclamation   ? QMessageBox::Warning
                : icon == PromptIcon::Information ? QMessageBox::Information
                                                  : QMessageBox::NoIcon);
    // With two buttons, the accepting one (Ok or Yes) is the default, so Enter accepts.
    switch (buttons) {
        case PromptButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case PromptButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case PromptButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
    }
    // exec returns the standard button that was clicked. Closing the box returns none of the three
    // handled here.
    switch (box.exec()) {
        case QMessageBox::Ok:
            return PromptAnswer::Ok;
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        default:
            // The close box answers like the button that refuses.
            return buttons == PromptButtons::Ok      ? PromptAnswer::Ok
                   : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                                     : PromptAnswer::Cancel;
    }
}

QString QtPrompts::input(QWidget* parent, const QString& prompt, const QString& title,
                         const QString& defaultText) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &accepted);
    // Text typed before Cancel is dropped: only an accepted dialog gives its text.
    return accepted ? text : QString();
}

QString QtPrompts::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter) {
    // QFileDialog gives an empty string when the chooser is cancelled, which is what the interface
    // promises. The same holds for the open and folder choosers below.
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString QtPrompts::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtPrompts::folderName(QWidget* parent, const QString& title, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

}  // namespace vantrel
