// SPDX-License-Identifier: GPL-3.0-or-later
#include "requestbudget.h"

// Counts down from kMaxSnaps, then counts the refusals and reports them from the destructor: 53
// calls of take() end in over(3).
RequestBudget::RequestBudget(QObject *parent) : QObject(parent) {}

RequestBudget::~RequestBudget()
{
    if (leftOut_ > 0)
        Q_EMIT over(leftOut_);
}

RequestBudget *RequestBudget::of(QObject *connection)
{
    return connection->findChild<RequestBudget *>(QString(), Qt::FindDirectChildrenOnly);
}

bool RequestBudget::take()
{
    if (left_ > 0) {
        --left_;
        return true;
    }
    ++leftOut_;
    return false;
}
