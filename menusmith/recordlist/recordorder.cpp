#include "recordorder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

QList<int> orderByName(const QList<AppEntry>& records) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    QList<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(records.at(a).name, records.at(b).name) < 0;
    });
    return order;
}

int moveTarget(int from, int before) {
    // Taking the record out first moves everything after it up by one.
    const int to = before > from ? before - 1 : before;
    return to == from ? -1 : to;
}
