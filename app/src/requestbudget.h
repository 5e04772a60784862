// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// How many snaps one request may still open: the files another floatcap hands over, spread
// over as many frames of its connection as they need, or what one reading of the clipboard
// names. What is left out is told once, when the request is over.
class RequestBudget : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxSnaps = 50;

    // The request is over when the budget goes: with its parent (a connection), or as a
    // variable of the caller's.
    explicit RequestBudget(QObject *parent = nullptr);
    ~RequestBudget() override;
    // The budget of the request a connection brings; null before its first frame.
    static RequestBudget *of(QObject *connection);

    // Whether one more snap may open; when not, it is counted as left out.
    bool take();
    int leftOut() const { return leftOut_; }

Q_SIGNALS:
    // As the budget goes, when anything was left out.
    void over(int leftOut);

private:
    int left_ = kMaxSnaps;
    int leftOut_ = 0;
};
