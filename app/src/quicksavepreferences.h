// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;

// Quick save's rows of Preferences: the folder, typed or chosen, and the file name pattern with
// the name it makes now; each change is written at once.
class QuickSavePreferences : public QObject
{
    Q_OBJECT
public:
    QuickSavePreferences(QLineEdit *folder, QPushButton *choose, QLineEdit *pattern,
                         QLabel *preview, QObject *parent);

    // Shows what the settings hold now.
    void load();

private:
    void choose();
    void showPreview();

    QLineEdit *folder_;
    QLineEdit *pattern_;
    QLabel *preview_;
};
