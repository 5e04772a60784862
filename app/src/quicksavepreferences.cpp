// SPDX-License-Identifier: GPL-3.0-or-later
#include "quicksavepreferences.h"

#include <imaging/imagecodec.h>
#include <settings/settings.h>
#include <snap/quicksave.h>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// Ties the folder and pattern fields to the settings and shows the file name the pattern makes. A
// change to the pattern is stored first and the preview redrawn after it, because showPreview()
// asks quicksave::pattern() and not the field. The folder is stored when its editing ends or when
// the dialog returns one. load() goes the other way, from the settings to the fields.
QuickSavePreferences::QuickSavePreferences(QLineEdit *folder, QPushButton *choose,
                                           QLineEdit *pattern, QLabel *preview, QObject *parent)
    : QObject(parent), folder_(folder), pattern_(pattern), preview_(preview)
{
    pattern_->setPlaceholderText(QString::fromLatin1(quicksave::kDefaultPattern));
    connect(folder_, &QLineEdit::editingFinished, this, [this] {
        Settings::setText(Settings::Key::QuickSaveFolder, folder_->text().trimmed());
    });
    connect(choose, &QPushButton::clicked, this, &QuickSavePreferences::choose);
    connect(pattern_, &QLineEdit::textChanged, this, [this](const QString &text) {
        Settings::setText(Settings::Key::QuickSaveName, text);
        showPreview();
    });
    // The window takes its size from what its labels say at first.
    showPreview();
}

void QuickSavePreferences::load()
{
    // Unblocked, setText() on the pattern would emit textChanged and write the value straight
    // back.
    const QSignalBlocker folderBlocker(folder_);
    const QSignalBlocker patternBlocker(pattern_);
    // Empty shows the folder it stands for, greyed.
    folder_->setPlaceholderText(quicksave::folder());
    folder_->setText(Settings::text(Settings::Key::QuickSaveFolder));
    pattern_->setText(Settings::text(Settings::Key::QuickSaveName));
    // With textChanged blocked, nothing else redraws the preview here.
    showPreview();
}

void QuickSavePreferences::choose()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        folder_->window(), tr("Quick Save Folder"), quicksave::folder());
    // A cancelled dialog returns an empty string; the folder then stays as it was.
    if (chosen.isEmpty())
        return;
    folder_->setText(QDir::toNativeSeparators(chosen));
    // Setting the field's text does not emit editingFinished, so the choice is stored here.
    Settings::setText(Settings::Key::QuickSaveFolder, chosen);
}

void QuickSavePreferences::showPreview()
{
    const std::optional<QString> name =
        quicksave::expand(quicksave::pattern(), QDateTime::currentDateTime());
    if (!name) {
        preview_->setText(tr("This pattern makes no file name: it may not hold “/” or “..”, nor "
                             "be empty."));
        return;
    }
    const ImageFormat format = imageFormatAt(Settings::intValue(Settings::Key::ImageFormat));
    preview_->setText(
        tr("Saved as “%1”")
            .arg(quicksave::numbered(*name, imageFormatExtensions(format).value(0), 1)));
}
